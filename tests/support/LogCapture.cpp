/*
 * Routes Qt's log messages into one static list while a LogCapture lives. The constructor installs
 * handler, keeping the handler it replaced, and clears the list; the destructor puts the old
 * handler back. Every instance shares that one list.
 */
#include "LogCapture.h"

namespace brevoria::test {

namespace {
QList<LogCapture::Entry>& store() {
    static QList<LogCapture::Entry> entries;
    return entries;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A message with no category is stored under the empty string.
    store().append({type, QString::fromUtf8(context.category ? context.category : ""), message});
}
} // namespace

LogCapture::LogCapture() : m_previous(qInstallMessageHandler(handler)) {
    store().clear();
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(m_previous);
}

const QList<LogCapture::Entry>& LogCapture::entries() const {
    return store();
}

int LogCapture::severe(const QString& category) const {
    int n = 0;
    for (const Entry& e : store())
        n += e.type == QtCriticalMsg && e.category == category;
    return n;
}

int LogCapture::severeTotal() const {
    int n = 0;
    for (const Entry& e : store())
        n += e.type == QtCriticalMsg;
    return n;
}

void LogCapture::clear() {
    store().clear();
}

} // namespace brevoria::test
