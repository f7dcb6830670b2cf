#pragma once

#include <QLabel>
#include <QPixmap>

class QListView;

namespace brevoria {

// Cell renderer of the prototype window's section list: a label with the
// section's icon and text over a soft gradient (blue when selected) and a
// separator line at the bottom.
class ListRend : public QLabel {
    Q_OBJECT
public:
    explicit ListRend(QWidget* parent = nullptr);

    // Prepares the renderer for one cell and returns it.
    ListRend* getListCellRendererComponent(QListView* list, const QString& value, int index,
                                           bool isSelected, bool cellHasFocus);
    // Draws every cell of the list with a renderer of this kind.
    static void installOn(QListView* list);

    bool bSelect = false;
    const QPixmap& icon() const { return m_icon; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_icon;
};

} // namespace brevoria
