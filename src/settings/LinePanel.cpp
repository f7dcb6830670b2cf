/*
 * Paints a frame of lineWidth nested one-pixel rectangles over an opaque background, and emits
 * clicked only for a button that was both pressed and released on the panel.
 */
#include "settings/LinePanel.h"

#include "controls/WidgetColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace brevoria {

LinePanel::LinePanel(const QColor& lineColor, int lineWidth, QWidget* parent)
    : QWidget(parent), lineColor(lineColor), lineWidth(lineWidth) {
    setAutoFillBackground(true);
}

void LinePanel::setColor(const QColor& color) {
    WidgetColor::setBackground(this, color);
}

QColor LinePanel::color() const {
    return palette().color(QPalette::Window);
}

void LinePanel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect all = rect();
    // The line lies inside the panel's bounds, as a border does.
    for (int i = 0; i < lineWidth; ++i) {
        painter.setPen(lineColor);
        // With a one-pixel pen, drawRect covers width + 1 pixels, hence the -1; lineWidth 2 on a
        // 100×50 panel draws (0,0) 99×49 and (1,1) 97×47.
        painter.drawRect(all.adjusted(i, i, -i - 1, -i - 1));
    }
}

void LinePanel::mousePressEvent(QMouseEvent* event) {
    pressed |= event->button();
    event->accept();
}

void LinePanel::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed.testFlag(event->button());
    pressed &= ~event->button();
    event->accept();
    if (wasPressed && rect().contains(event->position().toPoint()))
        emit clicked(event->button());
}

} // namespace brevoria
