#pragma once

#include <QString>

class QComboBox;

namespace brevoria {

// A choice of a combo box: the row's ID as text and the name it shows.
// In a QComboBox the item text is the name and the item data the ID.
class ItemCB {
public:
    ItemCB(const QString& id, const QString& name) : iID(id), sNaziv(name) {}

    QString getId() const { return iID; }
    QString getName() const { return sNaziv; }
    void setId(const QString& id) { iID = id; }
    void setName(const QString& name) { sNaziv = name; }
    QString toString() const { return sNaziv; }

    // Appends the item to a combo box.
    void addTo(QComboBox* combo) const;
    // The item at a combo box index (an empty item for an invalid index).
    static ItemCB at(const QComboBox* combo, int index);

private:
    QString iID;
    QString sNaziv;
};

} // namespace brevoria
