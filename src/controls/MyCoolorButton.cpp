/*
 * Paints a push button with its own glossy face in place of the platform's. The face fill, a
 * two-line rounded outline and the style's label are all drawn under one opacity. Hover and press
 * change only the face, while focus changes switch the text colour and font.
 */
#include "controls/MyCoolorButton.h"

#include "controls/PlatformColors.h"
#include "controls/WidgetColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionButton>

namespace brevoria {

MyCoolorButton::MyCoolorButton(QWidget* parent)
    : MyCoolorButton(QStringLiteral("MyButton"), parent) {}

MyCoolorButton::MyCoolorButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setForeground(PlatformColors::initialButtonText);
    // Hover tracking makes entering and leaving the button repaint it, so underMouse() in
    // paintEvent can switch the face.
    setAttribute(Qt::WA_Hover, true);
}

void MyCoolorButton::setForeground(const QColor& color) {
    WidgetColor::set(this, QPalette::ButtonText, color);
}

QColor MyCoolorButton::foreground() const {
    return palette().color(QPalette::ButtonText);
}

void MyCoolorButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    PlatformColors::setRenderHint(painter);
    const int w = width();
    const int h = height();

    QBrush faceBrush;
    // A hovered, enabled button gets the flat roll-over colour; otherwise the face runs from
    // startColor at the top to endColor at the bottom.
    if (isEnabled() && underMouse()) {
        faceBrush = QBrush(rollOverColor);
    } else {
        QLinearGradient face(0, 0, 0, h);
        face.setColorAt(0, startColor);
        face.setColorAt(1, endColor);
        faceBrush = QBrush(face);
    }
    QLinearGradient edge(0, 0, 0, h - 1);
    QLinearGradient inner(0, 1, 0, h - 3);
    const QColor grey(168, 168, 168, 50);
    const QColor light(255, 255, 255, 100);
    // Pressing overrides even the hover face and turns both outline gradients upside down, so the
    // button looks pushed in.
    if (isDown()) {
        faceBrush = QBrush(pressedColor);
        edge.setColorAt(0, QColor(168, 168, 168));
        edge.setColorAt(1, QColor(183, 183, 183));
        inner.setColorAt(0, grey);
        inner.setColorAt(1, light);
    } else {
        edge.setColorAt(0, QColor(183, 183, 183));
        edge.setColorAt(1, QColor(168, 168, 168));
        inner.setColorAt(0, light);
        inner.setColorAt(1, grey);
    }
    // A disabled button shows faded, face and text alike.
    painter.setOpacity(isEnabled() ? pct * 0.9 + 0.1 : 0.4);

    // arc is a diameter: outerRoundRectSize 6 gives corners of radius 3.
    auto rounded = [](double x, double y, double rw, double rh, double arc) {
        QPainterPath path;
        path.addRoundedRect(QRectF(x, y, rw, rh), arc / 2.0, arc / 2.0);
        return path;
    };
    painter.save();
    // The face is clipped to the outer outline so its square corners stay hidden; the restore
    // drops the clip before the strokes.
    painter.setClipPath(rounded(0, 0, w - 1, h - 1, outerRoundRectSize));
    painter.fillRect(QRect(0, 0, w, h), faceBrush);
    painter.restore();
    // The half-pixel offset puts the one-pixel line on pixel centres; the inner line sits one
    // pixel further in, with a width and height two smaller.
    painter.strokePath(rounded(0.5, 0.5, w - 1, h - 1, outerRoundRectSize),
                       QPen(QBrush(edge), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.strokePath(rounded(1.5, 1.5, w - 3, h - 3, innerRoundRectSize),
                       QPen(QBrush(inner), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));

    QStyleOptionButton option;
    initStyleOption(&option);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

void MyCoolorButton::focusInEvent(QFocusEvent* event) {
    setForeground(PlatformColors::glossyFocusText);
    QFont f = font();
    f.setBold(true);
    f.setItalic(true);
    setFont(f);
    QPushButton::focusInEvent(event);
}

// Losing the focus clears bold and italic and sets the blur colour, which is not the colour the
// constructor set.
void MyCoolorButton::focusOutEvent(QFocusEvent* event) {
    QFont f = font();
    f.setBold(false);
    f.setItalic(false);
    setFont(f);
    setForeground(PlatformColors::glossyBlurText);
    QPushButton::focusOutEvent(event);
}

} // namespace brevoria
