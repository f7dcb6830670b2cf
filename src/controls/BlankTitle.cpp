/*
 * Installs at most one filter helper per window, owned by the window, which gives the platform
 * window a blank title whenever the window shows, gets a new platform handle or changes its title.
 */
#include "controls/BlankTitle.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace brevoria {

BlankTitle::BlankTitle(QWidget* window) : QObject(window) {}

void BlankTitle::install(QWidget* window) {
    // A null window, or one that already owns a helper, is left alone.
    if (!window || window->findChild<BlankTitle*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* helper = new BlankTitle(window);
    window->installEventFilter(helper);
    helper->apply(window);
}

bool BlankTitle::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show: // the platform window exists by now and is not mapped yet
    case QEvent::WinIdChange:
    case QEvent::WindowTitleChange:
        apply(static_cast<QWidget*>(watched));
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void BlankTitle::apply(QWidget* window) const {
    QWindow* handle = window->windowHandle();
    // Only an empty widget title is replaced; a title already blank is not set again.
    if (handle && window->windowTitle().isEmpty() && handle->title() != QLatin1String(" "))
        handle->setTitle(QStringLiteral(" "));
}

} // namespace brevoria
