#include "ModalScript.h"

#include <QApplication>
#include <QWidget>

namespace brevoria::test {

ModalScript::ModalScript(QList<Step> steps) : m_steps(std::move(steps)) {
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start(10);
}

void ModalScript::poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible())
        return;
    if (w == m_answered && m_retry) {
        m_retry(w);
        return;
    }
    if (!m_steps.isEmpty() && m_steps.first()(w)) {
        m_answered = w;
        m_retry = m_steps.takeFirst();
        ++m_done;
    }
}

} // namespace brevoria::test
