/*
 * Centres a window by moving it to the centre of the primary screen's available area, less half
 * the window's width and height.
 */
#include "controls/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace brevoria {

void WindowPlacement::centreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() -
                     QPoint(window->width() / 2, window->height() / 2));
}

} // namespace brevoria
