/*
 * Wraps another item delegate and forwards paint and sizeHint to it; only paint changes the
 * option, and only for row 0.
 */
#include "controls/HighLightRowRenderer.h"

namespace brevoria {

HighLightRowRenderer::HighLightRowRenderer(QAbstractItemDelegate* renderer, QObject* parent)
    : QStyledItemDelegate(parent), delegate(renderer) {}

void HighLightRowRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // When the wrapped renderer has been destroyed, the QPointer reads null and the base delegate
    // draws instead.
    if (!delegate) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem opt(option);
    // Any column of row 0 qualifies, but only for a QStyledItemDelegate; other delegates get the
    // option unchanged.
    if (index.row() == 0 && qobject_cast<QStyledItemDelegate*>(delegate.data())) {
        opt.displayAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
        opt.state &= ~QStyle::State_HasFocus;
    }
    delegate->paint(painter, opt, index);
}

QSize HighLightRowRenderer::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    return delegate ? delegate->sizeHint(option, index)
                    : QStyledItemDelegate::sizeHint(option, index);
}

} // namespace brevoria
