/*
 * Copies a choice into a combo box and reads one back, with the ID as item data and the name as
 * item text.
 */
#include "db/ItemCB.h"

#include <QComboBox>

namespace brevoria {

void ItemCB::addTo(QComboBox* combo) const {
    combo->addItem(sNaziv, iID);
}

ItemCB ItemCB::at(const QComboBox* combo, int index) {
    if (!combo || index < 0 || index >= combo->count())
        return ItemCB(QString(), QString());
    return ItemCB(combo->itemData(index).toString(), combo->itemText(index));
}

} // namespace brevoria
