/*
 * Turns a key press into a focus move and carries it out. apply asks moveFor for the direction. A
 * forward move first tries focusNext, which reads the FocusLink child that setNext creates or
 * reuses, and falls back to the caller's moveFocus only when that gives nothing.
 */
#include "controls/FocusKeys.h"

#include "controls/FocusLink.h"

#include <QKeyEvent>
#include <QWidget>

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

void FocusKeys::apply(QKeyEvent* event, QWidget* control, bool withArrows,
                      const std::function<bool(bool next)>& moveFocus) {
    if (!event)
        return;
    const Move move = moveFor(event->key(), withArrows);
    if (move == Move::None)
        return;
    // A backward move never uses the explicit link, and the key is accepted even if moveFocus
    // finds no widget to go to.
    if (move != Move::Next || !focusNext(control))
        moveFocus(move == Move::Next);
    event->accept();
}

void FocusKeys::setNext(QWidget* control, QWidget* next) {
    if (!control)
        return;
    FocusLink* link = FocusLink::of(control);
    if (!link)
        link = new FocusLink(control); // a child of the control, gone with it
    link->setNext(next);
}

QWidget* FocusKeys::nextOf(const QWidget* control) {
    const FocusLink* link = control ? FocusLink::of(control) : nullptr;
    return link ? link->next() : nullptr;
}

bool FocusKeys::focusNext(const QWidget* control) {
    QWidget* next = nextOf(control);
    // A hidden, disabled or unfocusable target counts as no link, so apply falls back to the
    // ordinary chain.
    if (!next || !next->isEnabled() || !next->isVisible() || next->focusPolicy() == Qt::NoFocus)
        return false;
    next->setFocus(Qt::TabFocusReason);
    return true;
}

} // namespace brevoria
