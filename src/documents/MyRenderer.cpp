/*
 * Draws a cell as left-aligned, vertically centred text over oddRows or evenRows. The painter's
 * state is saved before drawing and restored after.
 */
#include "documents/MyRenderer.h"

#include <QPainter>

namespace brevoria {

void MyRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const {
    painter->save();
    // Row 0 counts as even, so the first row gets evenRows.
    painter->fillRect(option.rect, index.row() % 2 == 1 ? oddRows : evenRows);
    painter->setPen(option.palette.color(QPalette::Active, QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(option.rect.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      text(index.data()));
    painter->restore();
}

QString MyRenderer::text(const QVariant& value) {
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

} // namespace brevoria
