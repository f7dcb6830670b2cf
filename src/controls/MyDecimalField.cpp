#include "controls/MyDecimalField.h"

#include "base/func.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace brevoria {

MyDecimalField::MyDecimalField(QWidget* parent) : RoundedField(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(1, 1, 5, 1); // an empty border of 1, 1, 1, 5 in place of the frame
    setText(QStringLiteral("0"));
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
    const bool rewrite = event->reason() != Qt::PopupFocusReason;
    if (rewrite)
        setText(func::twoDecimals(func::StrinToDouble(text())));
    QLineEdit::focusOutEvent(event);
    if (rewrite)
        emit reformatted();
}

} // namespace brevoria
