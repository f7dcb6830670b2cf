#include "dialogs/PopupEscape.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace brevoria {

PopupEscape::PopupEscape(QWidget* window) : QObject(window), m_window(window) {
    // A popup is a window of its own: its keys never pass through the window
    // it was opened from, so only the application sees them first.
    QCoreApplication::instance()->installEventFilter(this);
}

bool PopupEscape::eventFilter(QObject* watched, QEvent* event) {
    // The shortcut map asks with ShortcutOverride before it fires a shortcut;
    // by the time the shortcut runs, the popup has already closed.
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        const QWidget* popup = QApplication::activePopupWidget();
        if (popup && openedFrom(popup)) {
            // Claimed for the popup: the key press then goes to it alone.
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PopupEscape::openedFrom(const QWidget* popup) const {
    const QWidget* opener = popup;
    while (opener && opener->windowType() == Qt::Popup)
        opener = opener->parentWidget() ? opener->parentWidget()->window() : nullptr;
    return opener == m_window;
}

} // namespace brevoria
