#pragma once

#include <QStyledItemDelegate>

class QListView;

namespace brevoria {

class ListRend;

// Lets a list view draw its cells through a ListRend.
class ListRendDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ListRendDelegate(QListView* list);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QListView* m_list;
    ListRend* m_renderer; // kept hidden, a child of the list
};

} // namespace brevoria
