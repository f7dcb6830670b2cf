/*
 * Wraps one SQLite connection: the constructor opens the file or throws, the destructor closes it,
 * and exec runs statement text that returns no rows. The busy time-out is a process-wide value
 * that is read only when a connection opens, so a change to it affects only connections opened
 * afterwards. Extended result codes are turned on for every connection.
 */
#include "db/SqlConnection.h"

#include "base/DatabaseError.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace brevoria {

namespace {
// Process-wide wait for another connection's lock, in milliseconds, applied to each connection in
// its constructor.
std::chrono::milliseconds g_busyTimeout = std::chrono::seconds(30);
} // namespace

std::chrono::milliseconds SqlConnection::busyTimeout() {
    return g_busyTimeout;
}

void SqlConnection::setBusyTimeout(std::chrono::milliseconds timeout) {
    g_busyTimeout = timeout;
}

SqlConnection::SqlConnection(const QString& path, OpenMode mode) {
    if (path.isEmpty())
        throw DatabaseError(QStringLiteral("No database path"));
    if (QFileInfo(path).isDir())
        throw DatabaseError(QStringLiteral("Database path is a directory: %1").arg(path));
    const QByteArray utf8 = path.toUtf8();
    const int flags =
        SQLITE_OPEN_READWRITE | (mode == OpenMode::CreateFile ? SQLITE_OPEN_CREATE : 0);
    // A failed open can still allocate a handle. The handle's own message is used when one exists;
    // otherwise the message comes from the bare result code.
    const int rc = sqlite3_open_v2(utf8.constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        QString message =
            m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
        // For a missing file in ExistingFile mode, a plain "does not exist" message replaces the
        // engine's.
        if (mode == OpenMode::ExistingFile && !QFileInfo::exists(path))
            message = QStringLiteral("Database file does not exist: %1").arg(path);
        // The handle is closed even after a failed open so that it is not leaked; closing a null
        // handle does nothing.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError(message);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, int(g_busyTimeout.count()));
}

SqlConnection::~SqlConnection() {
    // Statements are finalised by their own owners before this runs.
    sqlite3_close(m_db);
}

void SqlConnection::exec(const QString& sql) {
    char* err = nullptr;
    // sqlite3_exec runs every statement in the text in turn and stops at the first error; the
    // message it allocates is freed before the throw.
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        const QString message = err ? QString::fromUtf8(err) : lastError();
        sqlite3_free(err);
        throw DatabaseError(message);
    }
}

QString SqlConnection::lastError() const {
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

} // namespace brevoria
