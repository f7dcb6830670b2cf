#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

namespace brevoria::test {

// Answers the modal windows that come up while a test waits in exec(), one
// step per window, in order. A step returns false while the window on top
// is not the one it expects; a window still up after its step (a file
// dialog still loading its folder) gets the same step again.
class ModalScript : public QObject {
public:
    using Step = std::function<bool(QWidget*)>;

    explicit ModalScript(QList<Step> steps);

    bool finished() const { return m_steps.isEmpty(); }
    int done() const { return m_done; }

private:
    void poll();

    QList<Step> m_steps;
    QTimer m_timer;
    QPointer<QWidget> m_answered;
    Step m_retry;
    int m_done = 0;
};

} // namespace brevoria::test
