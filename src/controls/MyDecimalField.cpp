#include "controls/MyDecimalField.h"

#include "base/func.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

namespace brevoria {

MyDecimalField::MyDecimalField(QWidget* parent) : RoundedField(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextMargins(1, 1, 5, 1); // an empty border of 1, 1, 1, 5 in place of the frame
    setText(QStringLiteral("0"));
}

void MyDecimalField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    m_select.focusIn(this, event);
}

void MyDecimalField::mousePressEvent(QMouseEvent* event) {
    if (!m_select.takesPress(event))
        QLineEdit::mousePressEvent(event);
}

void MyDecimalField::keyPressEvent(QKeyEvent* event) {
    const QScopedValueRollback<bool> handling(m_handlingKeyPress, true);
    RoundedField::keyPressEvent(event);
}

void MyDecimalField::focusOutEvent(QFocusEvent* event) {
    m_select.reset();
    // The field's own context menu does not take the focus to another control.
    const bool rewrite = event->reason() != Qt::PopupFocusReason;
    if (rewrite)
        setText(func::twoDecimals(func::StrinToDouble(text())));
    QLineEdit::focusOutEvent(event);
    if (rewrite)
        emit reformatted();
}

} // namespace brevoria
