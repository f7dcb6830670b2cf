#pragma once

#include <QString>
#include <chrono>

struct sqlite3;

namespace brevoria {

// One open SQLite connection; closed when the object goes out of scope, on
// every path. Opening never creates directories and fails on anything that
// is not a SQLite file. Every statement, a read as much as a write, waits
// for another connection's lock up to the busy time-out before it fails, so
// a database held for a moment changes nothing a user sees.
class SqlConnection {
public:
    // Only the schema's creation may make a new file: every other access
    // on a file that was moved away fails instead of leaving an empty one.
    enum class OpenMode { ExistingFile, CreateFile };

    // Opens the database file; throws DatabaseError.
    explicit SqlConnection(const QString& path, OpenMode mode = OpenMode::ExistingFile);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    sqlite3* handle() const { return m_db; }
    // Runs statements without results; throws DatabaseError.
    void exec(const QString& sql);
    QString lastError() const;

    // The wait for a lock of connections opened from now on: 30 s unless
    // changed (tests whose lock outlasts any wait shorten it).
    static std::chrono::milliseconds busyTimeout();
    static void setBusyTimeout(std::chrono::milliseconds timeout);

private:
    sqlite3* m_db = nullptr;
};

} // namespace brevoria
