#pragma once

class QWidget;

namespace brevoria {

// Where the program's windows appear.
class WindowPlacement {
public:
    // Centres the window on the primary screen's available area (no screen:
    // it stays where it is).
    static void centreOnScreen(QWidget* window);
};

} // namespace brevoria
