#include "controls/KamabokoBorder.h"

#include "controls/PlatformColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace brevoria {

QPainterPath KamabokoBorder::outline(int x, int y, int width, int height) {
    // On pixel centres, so the one-pixel line stays inside the bounds.
    const qreal left = x + 0.5;
    const qreal top = y + 0.5;
    const qreal right = left + width - 1;
    const qreal bottom = top + height - 1;
    const qreal r = Arc / 2.0;
    QPainterPath path;
    // Starting on the top edge, the square bottom corners are inner joins.
    path.moveTo(left + r, top);
    path.lineTo(right - r, top);
    path.quadTo(right, top, right, top + r);
    path.lineTo(right, bottom);
    path.lineTo(left, bottom);
    path.lineTo(left, top + r);
    path.quadTo(left, top, left + r, top);
    path.closeSubpath();
    return path;
}

void KamabokoBorder::paintBorder(const QWidget* component, QPainter& painter, int x, int y,
                                 int width, int height) const {
    painter.save();
    PlatformColors::setRenderHint(painter);
    const QPainterPath shape = outline(x, y, width, height);
    if (component && component->parentWidget()) {
        QPainterPath bounds;
        bounds.addRect(QRectF(x, y, width, height));
        const QWidget* parent = component->parentWidget();
        painter.fillPath(bounds.subtracted(shape),
                         parent->palette().color(parent->backgroundRole()));
    }
    painter.setBrush(Qt::NoBrush);
    // Mitred, so the square bottom corners are whole pixels of the outline.
    painter.setPen(
        QPen(PlatformColors::kamabokoOutline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPath(shape);
    painter.restore();
}

} // namespace brevoria
