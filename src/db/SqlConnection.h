#pragma once

#include <QString>

struct sqlite3;

namespace brevoria {

// One open SQLite connection; closed when the object goes out of scope, on
// every path. Opening never creates directories and fails on anything that
// is not a SQLite file.
class SqlConnection {
public:
    // Only the schema's creation may make a new file: every other access
    // on a file that was moved away fails instead of leaving an empty one.
    enum class OpenMode { ExistingFile, CreateFile };

    // Opens the database file; throws DatabaseError.
    explicit SqlConnection(const QString& path, int busyTimeoutMs = 0,
                           OpenMode mode = OpenMode::ExistingFile);
    ~SqlConnection();
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;

    sqlite3* handle() const { return m_db; }
    // Runs statements without results; throws DatabaseError.
    void exec(const QString& sql);
    QString lastError() const;

private:
    sqlite3* m_db = nullptr;
};

} // namespace brevoria
