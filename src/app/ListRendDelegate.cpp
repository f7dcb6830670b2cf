/*
 * Draws each list row by loading one hidden ListRend with the row's data and rendering it into the
 * row's rectangle. Every row is reported as 100x30.
 */
#include "app/ListRendDelegate.h"

#include "app/ListRend.h"

#include <QListView>
#include <QPainter>

namespace brevoria {

ListRendDelegate::ListRendDelegate(QListView* list)
    : QStyledItemDelegate(list), m_list(list), m_renderer(new ListRend(list)) {
    // The renderer is only painted through render(), never shown as a widget inside the list.
    m_renderer->hide();
}

void ListRendDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    ListRend* cell = m_renderer->getListCellRendererComponent(
        m_list, index.data().toString(), index.row(), option.state & QStyle::State_Selected,
        option.state & QStyle::State_HasFocus);
    cell->resize(option.rect.size());
    painter->save();
    // render draws at the origin, so the painter is moved to the row's corner and restored
    // afterwards.
    painter->translate(option.rect.topLeft());
    cell->render(painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter->restore();
}

QSize ListRendDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                                 const QModelIndex& /*index*/) const {
    return {100, 30};
}

} // namespace brevoria
