#include "controls/RoundedField.h"

#include "controls/PlatformColors.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>

namespace brevoria {

void RoundedField::setOpaque(QLineEdit* field, bool opaque) {
    QPalette palette = field->palette();
    const QColor base =
        opaque ? QApplication::palette(field).color(QPalette::Base) : transparentBase();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, base);
    field->setPalette(palette);
}

void RoundedField::paintBackground(QWidget* field, const QColor& fill, int arc) {
    QPainter painter(field);
    PlatformColors::setRenderHint(painter);
    const qreal radius = arc / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(0, 0, field->width(), field->height()), radius, radius);
    // Outline on pixel centres, one pixel inside the right and bottom edges.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(PlatformColors::fieldOutline, 1));
    painter.drawRoundedRect(QRectF(0.5, 0.5, field->width() - 1, field->height() - 1), radius,
                            radius);
}

} // namespace brevoria
