#pragma once

#include <functional>

class QKeyEvent;

namespace brevoria {

// The keyboard rule of the program's entry fields: Enter, Down, Page Up,
// Page Down and Tab move the focus forward, Up moves it back. Only the key
// decides; modifiers are not looked at.
class FocusKeys {
public:
    enum class Move { None, Next, Previous };

    // withArrows is false for combo boxes, which keep Up and Down for their list.
    static Move moveFor(int key, bool withArrows);

    // Run after the widget has handled the key itself, so the key keeps its
    // ordinary effect there. moveFocus is the widget's focusNextPrevChild.
    // A key that moved the focus is accepted, so it does not travel on to
    // the parent (a dialog would take Enter as its default-button key).
    static void apply(QKeyEvent* event, bool withArrows,
                      const std::function<bool(bool next)>& moveFocus);
};

} // namespace brevoria
