/*
 * Paints the combo box outline as a rounded rectangle and fills the four corners outside it with
 * the parent's background colour. Both insets overloads give the same fixed margins.
 */
#include "controls/RoundedCornerBorder.h"

#include "controls/PlatformColors.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace brevoria {

QMargins RoundedCornerBorder::getBorderInsets(const QWidget*) const {
    return {8, 4, 8, 4};
}

// Writes the margins into the caller's object and returns that same object.
QMargins& RoundedCornerBorder::getBorderInsets(const QWidget*, QMargins& insets) const {
    insets = QMargins(8, 4, 8, 4);
    return insets;
}

void RoundedCornerBorder::paintBorder(const QWidget* component, QPainter& painter, int x, int y,
                                      int width, int height) const {
    // save and restore keep the caller's pen, brush and hints for whatever paints after the
    // border.
    painter.save();
    PlatformColors::setRenderHint(painter);
    // Arc is the corner diameter, so the radius is 6.
    const qreal radius = Arc / 2.0;
    QPainterPath round;
    round.addRoundedRect(QRectF(x + 0.5, y + 0.5, width - 1, height - 1), radius, radius);
    // Without a parent the corners are not filled and keep whatever was painted under them.
    if (component && component->parentWidget()) {
        QPainterPath corners;
        corners.addRect(QRectF(x, y, width, height));
        painter.fillPath(corners.subtracted(round),
                         component->parentWidget()->palette().color(
                             component->parentWidget()->backgroundRole()));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(PlatformColors::comboOutline, 1));
    painter.drawPath(round);
    painter.restore();
}

} // namespace brevoria
