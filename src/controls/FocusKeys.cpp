#include "controls/FocusKeys.h"

#include <QKeyEvent>

namespace brevoria {

FocusKeys::Move FocusKeys::moveFor(int key, bool withArrows) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Tab: // only reaches a widget when the toolkit did not move on it already
        return Move::Next;
    case Qt::Key_Down:
        return withArrows ? Move::Next : Move::None;
    case Qt::Key_Up:
        return withArrows ? Move::Previous : Move::None;
    default:
        return Move::None;
    }
}

void FocusKeys::apply(QKeyEvent* event, bool withArrows,
                      const std::function<bool(bool next)>& moveFocus) {
    if (!event)
        return;
    const Move move = moveFor(event->key(), withArrows);
    if (move == Move::None)
        return;
    moveFocus(move == Move::Next);
    event->accept();
}

} // namespace brevoria
