#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace brevoria::test {

// Runs the event loop as the program's own does, waiting for events (so that
// it goes idle in between), until the condition holds or the time is up.
template <typename Condition> bool runEventLoopUntil(Condition condition, int ms = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return condition();
}

} // namespace brevoria::test
