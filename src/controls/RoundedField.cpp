#include "controls/RoundedField.h"

#include "controls/FocusKeys.h"
#include "controls/PlatformColors.h"
#include "controls/UiFont.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <limits>

namespace brevoria {

RoundedField::RoundedField(QWidget* parent) : QLineEdit(parent) {
    setOpaque(false);
    setFrame(false); // the subclasses' empty borders take the frame's place
    setFont(UiFont::resized(font(), 13));
    setMaxLength(std::numeric_limits<int>::max()); // never cut a stored value
}

void RoundedField::setOpaque(bool opaque) {
    m_opaque = opaque;
    QPalette p = palette();
    const QColor base =
        opaque ? QApplication::palette(this).color(QPalette::Base) : transparentBase();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, base);
    setPalette(p);
    update();
}

void RoundedField::paintEvent(QPaintEvent* event) {
    if (!m_opaque) {
        QPainter painter(this);
        PlatformColors::setRenderHint(painter);
        const qreal radius = iRound / 2.0; // iRound is the corner diameter
        painter.setPen(Qt::NoPen);
        painter.setBrush(startColor);
        painter.drawRoundedRect(QRectF(0, 0, width(), height()), radius, radius);
        // Outline on pixel centres, one pixel inside the right and bottom edges.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(PlatformColors::fieldOutline, 1));
        painter.drawRoundedRect(QRectF(0.5, 0.5, width() - 1, height() - 1), radius, radius);
    }
    QLineEdit::paintEvent(event);
}

void RoundedField::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    FocusKeys::apply(event, this, true, [this](bool next) { return focusNextPrevChild(next); });
}

} // namespace brevoria
