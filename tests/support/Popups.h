#pragma once

#include <QAction>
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

// Chooses the entry of widget's context menu that reads entry ("Paste",
// "Undo", without its mnemonic and shortcut) by a click on it, as a user
// does. False when no menu opens or it has no such entry enabled.
inline bool chooseFromContextMenu(QWidget* widget, const QString& entry) {
    QMenu* menu = openContextMenu(widget);
    if (!menu)
        return false;
    QAction* action = nullptr;
    for (QAction* candidate : menu->actions())
        if (candidate->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0) == entry)
            action = candidate;
    if (!action || !action->isEnabled()) {
        menu->close();
        return false;
    }
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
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
