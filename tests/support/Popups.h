#pragma once

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace brevoria::test {

// Opens widget's context menu with a right click on its middle, sent to its
// window as the platform sends it, so that the toolkit makes the context-menu
// event itself. The menu that opened, or nullptr.
inline QMenu* openContextMenu(QWidget* widget) {
    QWidget* window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(window, widget->rect().center()));
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        return nullptr;
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The widget that gets the keys while a popup is open: the popup's own
// focus widget (a list's view), else the popup itself.
inline QWidget* popupKeyTarget() {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup)
        return nullptr;
    return popup->focusWidget() ? popup->focusWidget() : popup;
}

} // namespace brevoria::test
