#include "ModalScript.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

namespace brevoria::test {

namespace {
QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("no window");
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
}

void closeWindow(QWidget* w) {
    if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->done(QDialog::Rejected);
    else
        w->close();
}
} // namespace

ModalScript::ModalScript(QList<Step> steps, int waitMs, std::source_location where)
    : m_steps(std::move(steps)), m_waitMs(waitMs), m_where(where),
      m_expectsNone(m_steps.isEmpty()) {
    connect(&m_timer, &QTimer::timeout, this, &ModalScript::poll);
    m_timer.start(10);
    m_sinceAnswer.start();
}

ModalScript::~ModalScript() {
    if (!m_failed && !m_steps.isEmpty())
        fail(QStringLiteral("window %1 of %2 never came")
                 .arg(m_done + 1)
                 .arg(m_done + m_steps.size()));
}

void ModalScript::fail(const QString& why) {
    m_failed = true;
    // One failure per test is enough; a later one only repeats it.
    if (QTest::currentTestFunction() && !QTest::currentTestFailed())
        QTest::qFail(qPrintable(QStringLiteral("ModalScript: ") + why), m_where.file_name(),
                     int(m_where.line()));
}

void ModalScript::poll() {
    QWidget* w = QApplication::activeModalWidget();
    const bool shown = w && w->isVisible();
    // A test that failed inside a step must not stay blocked in its window.
    if (!m_failed && QTest::currentTestFunction() && QTest::currentTestFailed())
        m_failed = true;
    if (m_failed) {
        if (shown)
            closeWindow(w);
        return;
    }
    if (shown && w == m_answered && m_retry) {
        // Its answer did not close it within the wait (a file chooser that
        // went into a folder instead of choosing a file).
        if (m_sinceAnswer.elapsed() > m_waitMs) {
            fail(QStringLiteral("window %1 of %2 (%3) still up %4 ms after its answer")
                     .arg(m_done)
                     .arg(m_done + m_steps.size())
                     .arg(describe(w))
                     .arg(m_waitMs));
            closeWindow(w);
            return;
        }
        m_retry(w);
        return;
    }
    if (m_steps.isEmpty()) {
        // Done; windows after the last answer belong to whoever expects them.
        if (shown && m_expectsNone) {
            fail(QStringLiteral("no window expected, but %1 came").arg(describe(w)));
            closeWindow(w);
        }
        return;
    }
    if (shown && m_steps.first()(w)) {
        m_answered = w;
        m_retry = m_steps.takeFirst();
        ++m_done;
        m_sinceAnswer.restart();
        return;
    }
    if (m_sinceAnswer.elapsed() > m_waitMs) {
        fail(QStringLiteral("window %1 of %2 never came within %3 ms (on top: %4)")
                 .arg(m_done + 1)
                 .arg(m_done + m_steps.size())
                 .arg(m_waitMs)
                 .arg(describe(shown ? w : nullptr)));
        if (shown)
            closeWindow(w);
    }
}

} // namespace brevoria::test
