/*
 * Paints the button face itself with a vertical gradient. While the enabled button is under the
 * pointer it uses the roll-over pair, and while held down a flat pressed colour. A grey edge
 * gradient flips direction when pressed, and the style then draws the text and icon inside the
 * margins. Focus changes recolour the text through the palette, and pointer entry and exit repaint
 * so the roll-over face shows at once.
 */
#include "controls/jtButton.h"

#include "controls/PlatformColors.h"
#include "controls/WidgetColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

namespace brevoria {

jtButton::jtButton(QWidget* parent) : jtButton(QStringLiteral("MyButton"), parent) {}

jtButton::jtButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setForeground(PlatformColors::initialButtonText);
    setAttribute(Qt::WA_Hover, true);
}

void jtButton::setForeground(const QColor& color) {
    WidgetColor::set(this, QPalette::ButtonText, color);
}

QColor jtButton::foreground() const {
    return palette().color(QPalette::ButtonText);
}

void jtButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PlatformColors::setRenderHint(painter);
    const int w = width();
    const int h = height();
    const int r = iRound;

    QLinearGradient face(0, 0, 0, h);
    if (isEnabled() && underMouse()) {
        face.setColorAt(0, startRollOverColor);
        face.setColorAt(1, endRollOverColor);
    } else {
        face.setColorAt(0, startColor);
        face.setColorAt(1, endColor);
    }
    QBrush faceBrush(face);
    QLinearGradient edge(0, 0, 0, h - 1);
    if (isDown()) {
        faceBrush = QBrush(pressedColor);
        edge.setColorAt(0, QColor(168, 168, 168));
        edge.setColorAt(1, QColor(183, 183, 183));
    } else {
        edge.setColorAt(0, QColor(183, 183, 183));
        edge.setColorAt(1, QColor(168, 168, 168));
    }
    // With pct at 1 the opacity is 1.0; even pct 0 would leave 0.1, so the face never vanishes
    // entirely.
    painter.setOpacity(pct * 0.9 + 0.1);
    const QPen edgePen(QBrush(edge), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);

    // Outlines sit on pixel centres so that the one-pixel edge stays sharp.
    auto rounded = [](double x, double y, double rw, double rh, double arc) {
        QPainterPath path;
        // The arc value is treated as a diameter, so the default iRound of 20 curves each corner
        // over 10 pixels.
        path.addRoundedRect(QRectF(x, y, rw, rh), arc / 2.0, arc / 2.0);
        return path;
    };
    if (iStyle == QLatin1String("1")) {
        painter.fillPath(rounded(0, 0, w, h, r), faceBrush);
        painter.strokePath(rounded(0.5, 0.5, w - 1, h - 1, r), edgePen);
    } else if (iStyle == QLatin1String("2")) {
        // Style 2 draws 19 pixels past the right edge, so the widget's bounds cut off the right
        // corners and only the left end shows rounded.
        painter.fillPath(rounded(0, 0, w + 19, h - 1, r), faceBrush);
        painter.strokePath(rounded(0.5, 0.5, w + 19, h - 1, r), edgePen);
    } else if (iStyle == QLatin1String("3")) {
        // The middle piece is square, and its edge runs past the right side, so only the left edge
        // line shows.
        painter.fillRect(QRect(0, 0, w + 19, h - 1), faceBrush);
        painter.strokePath(rounded(0.5, 0.5, w + 19, h - 1, 0), edgePen);
    } else if (iStyle == QLatin1String("4")) {
        // The right end starts 20 pixels left of the widget, hiding its left corners; the vertical
        // line at x 0.5 closes the left side.
        painter.fillPath(rounded(-20, 0, w + 19, h - 1, r), faceBrush);
        painter.strokePath(rounded(-19.5, 0.5, w + 19, h - 1, r), edgePen);
        painter.setPen(edgePen);
        painter.drawLine(QPointF(0.5, 0), QPointF(0.5, h));
    }

    paintLabel(painter, rect().marginsRemoved(margin));
}

void jtButton::paintLabel(QPainter& painter, const QRect& area) {
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = area;
    // Clearing HasMenu keeps the style from drawing a menu indicator into the label area.
    option.features &= ~QStyleOptionButton::HasMenu;
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

void jtButton::focusInEvent(QFocusEvent* event) {
    setForeground(PlatformColors::buttonFocusText);
    QPushButton::focusInEvent(event);
}

void jtButton::focusOutEvent(QFocusEvent* event) {
    // Losing focus sets the section button text colour, not the initial colour given at
    // construction.
    setForeground(PlatformColors::sectionButtonText);
    QPushButton::focusOutEvent(event);
}

void jtButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    update();
}

void jtButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    update();
}

void jtButton::setColors(const ButtonColors& colors) {
    startColor = colors.top;
    endColor = colors.bottom;
    startRollOverColor = colors.rollOverTop;
    endRollOverColor = colors.rollOverBottom;
    setForeground(colors.text);
}

ButtonColors jtButton::colors() const {
    return {startColor, endColor, startRollOverColor, endRollOverColor, foreground()};
}

} // namespace brevoria
