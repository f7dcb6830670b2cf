#pragma once

#include <functional>

class QKeyEvent;
class QWidget;

namespace brevoria {

// The keyboard rule of the program's entry fields: Enter, Down, Page Up,
// Page Down and Tab move the focus forward, Up moves it back. Only the key
// decides; modifiers are not looked at.
//
// A control may name its next control explicitly: the forward keys and Tab
// then go there instead of along the window's tab chain (one chain cannot
// give several controls the same next control).
class FocusKeys {
public:
    enum class Move { None, Next, Previous };

    // withArrows is false for combo boxes, which keep Up and Down for their list.
    static Move moveFor(int key, bool withArrows);

    // Run after the widget has handled the key itself, so the key keeps its
    // ordinary effect there. moveFocus is the widget's focusNextPrevChild,
    // used unless a forward move has an explicit next control to go to.
    // A key that moved the focus is accepted, so it does not travel on to
    // the parent (a dialog would take Enter as its default-button key).
    static void apply(QKeyEvent* event, QWidget* control, bool withArrows,
                      const std::function<bool(bool next)>& moveFocus);

    // Names control's next control (nullptr removes it). Tab follows it for
    // any kind of widget, the forward keys for the program's entry fields.
    static void setNext(QWidget* control, QWidget* next);
    static QWidget* nextOf(const QWidget* control);
    // Gives the focus to control's next control when it has one that can
    // take the focus now; false otherwise.
    static bool focusNext(const QWidget* control);
};

} // namespace brevoria
