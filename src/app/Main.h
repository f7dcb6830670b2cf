#pragma once

#include <QString>
#include <memory>

namespace brevoria {

class start;

// The program's start-up sequence: database, settings, first-start wizard,
// look, theme and the main window.
class Main {
public:
    // Runs the sequence and returns the main window, maximised, titled and
    // shown. Returns null when the program is to end instead, with the exit
    // status in exitCode: 0 when the user declined to create a database,
    // 1 when the native look could not be set.
    static std::unique_ptr<start> startUp(int& exitCode);

    // Switches the application to the platform's own style; false with the
    // reason in *error when that style cannot be made.
    static bool setNativeLook(QString* error);
};

} // namespace brevoria
