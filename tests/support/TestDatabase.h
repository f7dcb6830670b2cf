#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace brevoria::test {

// A fresh database made by CreateDB in a temporary folder, which is also the
// working directory while the fixture lives. psDatabase and the connection
// target point at it; the settings cache is cleared. The default locale is
// fixed (en_US unless given) for the fixture's lifetime.
class TestDatabase {
public:
    explicit TestDatabase(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates),
                          bool create = true);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString path() const { return m_path; }
    QString dir() const { return m_dir.path(); }

    // Inserts a row through the statement builder; returns its ID.
    int insert(const QString& table, const QStringList& columns, const QStringList& values);
    // Integer of a single-value query, the values bound, as text, to its
    // placeholders (0 when none).
    qint64 count(const QString& sql, const QStringList& values = {});
    // Runs raw SQL on a direct connection (for arranging broken states).
    void exec(const QString& sql);
    // Runs one statement with the values bound, as text, to its placeholders.
    void exec(const QString& sql, const QStringList& values);

    // Resets every class-wide value the core keeps between calls.
    static void resetCaches();

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_previousDir;
    QLocale m_previousLocale;
};

} // namespace brevoria::test
