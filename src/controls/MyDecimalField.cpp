#include "controls/MyDecimalField.h"

#include "controls/FocusKeys.h"
#include "controls/RoundedField.h"
#include "controls/UiFont.h"
#include "core/func.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace brevoria {

MyDecimalField::MyDecimalField(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setOpaque(false);
    setFont(UiFont::resized(font(), 13));
    setFrame(false); // an empty border of 1, 1, 1, 5 in place of the frame
    setTextMargins(1, 1, 5, 1);
    setText(QStringLiteral("0"));
}

void MyDecimalField::setOpaque(bool opaque) {
    m_opaque = opaque;
    RoundedField::setOpaque(this, opaque);
    update();
}

void MyDecimalField::paintEvent(QPaintEvent* event) {
    if (!m_opaque)
        RoundedField::paintBackground(this, startColor, iRound);
    QLineEdit::paintEvent(event);
}

void MyDecimalField::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    FocusKeys::apply(event, true, [this](bool next) { return focusNextPrevChild(next); });
}

void MyDecimalField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click that brings the focus would otherwise drop the selection again.
    m_keepSelectionOnPress = event->reason() == Qt::MouseFocusReason;
}

void MyDecimalField::mousePressEvent(QMouseEvent* event) {
    if (m_keepSelectionOnPress && event->button() == Qt::LeftButton) {
        m_keepSelectionOnPress = false;
        event->accept();
        return;
    }
    m_keepSelectionOnPress = false;
    QLineEdit::mousePressEvent(event);
}

void MyDecimalField::focusOutEvent(QFocusEvent* event) {
    m_keepSelectionOnPress = false;
    // The field's own context menu does not take the focus to another control.
    if (event->reason() != Qt::PopupFocusReason)
        setText(func::twoDecimals(func::StrinToDouble(text())));
    QLineEdit::focusOutEvent(event);
}

} // namespace brevoria
