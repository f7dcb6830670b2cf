#pragma once

#include <thread>

namespace brevoria {

// Work the main window needs before its first paint that does not depend on
// the database: filling the font database and decoding the pictures it
// shows. It runs on a thread of its own while start-up reads the start file,
// the settings and the theme, so the window does not wait for it in turn.
// The thread ends with the object.
class StartupWarmUp {
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

private:
    std::jthread m_thread;
};

} // namespace brevoria
