#include "controls/FocusLink.h"

#include "controls/FocusKeys.h"

#include <QKeyEvent>

namespace brevoria {

FocusLink::FocusLink(QWidget* control) : QObject(control), m_control(control) {
    setObjectName(QStringLiteral("focusLink"));
    // Tab is taken before the widget sees it: the toolkit would move the
    // focus along the tab chain inside the widget's own event handling.
    control->installEventFilter(this);
}

FocusLink* FocusLink::of(const QWidget* control) {
    return control->findChild<FocusLink*>(QString(), Qt::FindDirectChildrenOnly);
}

bool FocusLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers held =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        if (key->key() == Qt::Key_Tab && held == Qt::NoModifier && FocusKeys::focusNext(m_control))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brevoria
