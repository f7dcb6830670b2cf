#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace brevoria::test {

// Records log entries while it lives (nested captures are not supported).
class LogCapture {
public:
    struct Entry {
        QtMsgType type;
        QString category;
        QString message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const QList<Entry>& entries() const;
    // Number of critical (SEVERE) entries under a category.
    int severe(const QString& category) const;
    int severeTotal() const;
    void clear();

private:
    QtMessageHandler m_previous;
};

} // namespace brevoria::test
