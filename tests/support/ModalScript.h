#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>
#include <source_location>

class QWidget;

namespace brevoria::test {

// Answers the modal windows that come up while a test waits in exec(), one
// step per window, in order. A step returns false while the window on top
// is not the one it expects; a window still up after its step (a file
// dialog still loading its folder) gets the same step again, until the wait
// is over.
//
// The test fails (at the line that made the script) when an expected window
// does not come within the wait, or when the script goes out of scope
// unfinished; a script without steps fails on any window that comes while
// it lives. A window that blocks the test after such a failure is closed,
// so the run goes on.
class ModalScript : public QObject {
public:
    using Step = std::function<bool(QWidget*)>;

    explicit ModalScript(QList<Step> steps, int waitMs = 10000,
                         std::source_location where = std::source_location::current());
    ~ModalScript() override;

    bool finished() const { return m_steps.isEmpty(); }
    int done() const { return m_done; }
    bool failed() const { return m_failed; }

private:
    void poll();
    void fail(const QString& why);

    QList<Step> m_steps;
    int m_waitMs;
    std::source_location m_where;
    QTimer m_timer;
    QElapsedTimer m_sinceAnswer;
    QPointer<QWidget> m_answered;
    Step m_retry;
    int m_done = 0;
    bool m_failed = false;
    bool m_expectsNone;
};

} // namespace brevoria::test
