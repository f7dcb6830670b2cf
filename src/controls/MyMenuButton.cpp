/*
 * Paints a section button in three steps: a two-band vertical gradient face, an optional rounded
 * badge holding a status text near the right edge, and a label. The label is either left-aligned
 * at an indent or drawn as the platform's frame and label. Pressing, releasing, entering and
 * leaving switch between a standard and a focus font, and the painting only reads the current
 * font.
 */
#include "controls/MyMenuButton.h"

#include "controls/PlatformColors.h"
#include "controls/UiFont.h"
#include "controls/WidgetColor.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace brevoria {

MyMenuButton::MyMenuButton(QWidget* parent)
    : MyMenuButton(QStringLiteral("Gradient Button"), parent) {}

MyMenuButton::MyMenuButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setForeground(PlatformColors::sectionButtonText);
    setFont(FontStandard);
    setAttribute(Qt::WA_Hover, true);
    // Pressing and hovering choose the font; the painting only reads it.
    connect(this, &QAbstractButton::pressed, this, &MyMenuButton::applyStateFont);
    // Both signals, like the enter and leave handlers, end in applyStateFont, which reads isDown()
    // and underMouse() afresh.
    connect(this, &QAbstractButton::released, this, &MyMenuButton::applyStateFont);
}

QFont MyMenuButton::sansSerif13() {
    return UiFont::make(QStringLiteral("SansSerif"), 13);
}

void MyMenuButton::setForeground(const QColor& color) {
    WidgetColor::set(this, QPalette::ButtonText, color);
}

QColor MyMenuButton::foreground() const {
    return palette().color(QPalette::ButtonText);
}

void MyMenuButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    applyStateFont();
}

void MyMenuButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    applyStateFont();
}

void MyMenuButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    // The button owns its font: whatever a window sets is replaced at once.
    if (event->type() == QEvent::FontChange)
        applyStateFont();
}

void MyMenuButton::applyStateFont() {
    const QFont& wanted = isDown() || underMouse() ? FontFocus : FontStandard;
    // Setting the font only when it differs ends a loop: setFont sends a FontChange, changeEvent
    // calls back here, and the second call finds the font already set.
    if (font() != wanted)
        setFont(wanted);
}

void MyMenuButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    paintFace(painter);
    if (!StatusText.isEmpty())
        paintBadge(painter);
    paintLabel(painter);
}

void MyMenuButton::paintFace(QPainter& painter) const {
    const int w = width();
    const int hh = height();
    // The face splits at half the height. The top band runs from color1 to color2 and the bottom
    // band from color2 to color3, so they meet in color2. The top rectangle reaches 8 pixels past
    // the middle, and the bottom band, painted after it, covers that overlap.
    const int h = hh / 2;
    // A pressed button is flat color2 over both bands.
    if (isDown()) {
        const QBrush flat(color2);
        painter.fillRect(QRect(0, 0, w, h + 8), flat);
        painter.fillRect(QRect(0, h, w, h), flat);
        return;
    }
    QLinearGradient top(0, 0, 0, h);
    top.setColorAt(0, color1);
    top.setColorAt(1, color2);
    QLinearGradient bottom(0, h, 0, hh);
    bottom.setColorAt(0, color2);
    bottom.setColorAt(1, color3);
    painter.fillRect(QRect(0, 0, w, h + 8), QBrush(top));
    painter.fillRect(QRect(0, h, w, h), QBrush(bottom));
}

void MyMenuButton::paintBadge(QPainter& painter) const {
    const int w = width();
    PlatformColors::setRenderHint(painter);
    painter.setOpacity(1.0);
    QLinearGradient edge(0, 0, 0, 19);
    edge.setColorAt(0, PlatformColors::badgeEdge);
    edge.setColorAt(1, QColor(183, 183, 183));
    painter.setPen(QPen(QBrush(edge), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // The 26 by 16 outline ends 6 pixels from the right edge; the half-pixel offset keeps its
    // one-pixel line on pixel centres.
    painter.drawRoundedRect(QRectF(w - 32 + 0.5, 3.5, 26, 16), 2.0, 6.0);
    painter.setPen(PlatformColors::sectionButtonText);
    // A count too wide for the badge (four digits and more) gets a
    // smaller font, so that it ends inside the outline.
    painter.save();
    QFont badge = painter.font();
    const int room = 23;
    int pixels = QFontInfo(badge).pixelSize();
    // The pixel size drops one at a time until the text is at most 23 pixels wide or the size
    // reaches 6. For example, a 13-pixel font whose text is 30 wide keeps shrinking until the
    // width is 23 or less. The restore gives the label its own font back.
    while (pixels > 6 && QFontMetrics(badge).horizontalAdvance(StatusText) > room)
        badge.setPixelSize(--pixels);
    painter.setFont(badge);
    painter.drawText(QPoint(w - 29, 16), StatusText);
    painter.restore();
}

void MyMenuButton::paintLabel(QPainter& painter) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    if (TextIndent >= 0) {
        // Drawn here rather than through a style sheet, which would give every
        // button a style of its own and polish it again.
        QRect textRect = rect().adjusted(TextIndent, 0, 0, 0);
        // A checked or pressed button moves its text by the style's button shift.
        if (option.state & (QStyle::State_On | QStyle::State_Sunken))
            textRect.translate(
                style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
        // When the style does not underline shortcuts, the mnemonic is hidden rather than drawn.
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
            flags |= Qt::TextHideMnemonic;
        style()->drawItemText(&painter, textRect, flags, option.palette,
                              option.state & QStyle::State_Enabled, text(), QPalette::ButtonText);
        return;
    }

    // The platform's text and border go on top of the face.
    QStyleOptionFrame frame;
    // With no indent, a raised one-pixel frame and the platform's label go over the face.
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

} // namespace brevoria
