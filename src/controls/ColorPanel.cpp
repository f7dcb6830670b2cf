#include "controls/ColorPanel.h"

#include "controls/PlatformColors.h"

#include <QLinearGradient>
#include <QPainter>

namespace brevoria {

ColorPanel::ColorPanel(QWidget* parent) : QWidget(parent) {}

void ColorPanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PlatformColors::setRenderHint(painter);
    const int w = width();
    const int h = height() / 2;
    if (color1 == color2 && color2 == color3) {
        // A gradient between equal stops is that colour throughout; a plain
        // fill gives the same pixels without shading each one.
        painter.fillRect(QRect(0, 0, w, 2 * h), color1);
        return;
    }
    // Two bands of h rows each: with an odd height the last row stays the
    // parent's, as the panel has always been drawn.
    QLinearGradient upper(0, 0, 0, h);
    upper.setColorAt(0, color1);
    upper.setColorAt(1, color2);
    painter.fillRect(QRect(0, 0, w, h), upper);
    QLinearGradient lower(0, h, 0, height());
    lower.setColorAt(0, color2);
    lower.setColorAt(1, color3);
    painter.fillRect(QRect(0, h, w, h), lower);
}

} // namespace brevoria
