/*
 * focusIn selects everything and notes whether a mouse click brought the focus; takesPress
 * consumes that one left press and clears the note on every call.
 */
#include "controls/SelectOnEntry.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace brevoria {

void SelectOnEntry::focusIn(QLineEdit* field, const QFocusEvent* event) {
    field->selectAll();
    m_keepSelectionOnPress = event->reason() == Qt::MouseFocusReason;
}

bool SelectOnEntry::takesPress(QMouseEvent* event) {
    const bool take = m_keepSelectionOnPress && event->button() == Qt::LeftButton;
    m_keepSelectionOnPress = false;
    if (take)
        event->accept();
    return take;
}

} // namespace brevoria
