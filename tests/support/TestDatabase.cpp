/*
 * Sets up a throwaway database for one test and puts the process back afterwards. The constructor
 * saves the working directory and the default locale, switches both, clears the core's cached
 * values and points psDatabase at test.db before CreateDB runs; the destructor restores them. Each
 * query helper opens its own SqlConnection on the file.
 */
#include "TestDatabase.h"

#include "base/_var.h"
#include "db/SqlConnection.h"
#include "db/SqlStatement.h"
#include "db/_sql.h"
#include "db/conn.h"

#include <QDir>

namespace brevoria::test {

TestDatabase::TestDatabase(const QLocale& locale, bool create)
    : m_previousDir(QDir::currentPath()), m_previousLocale(QLocale()) {
    QLocale::setDefault(locale);
    QDir::setCurrent(m_dir.path());
    m_path = m_dir.filePath(QStringLiteral("test.db"));
    // Caches are cleared before psDatabase is set, because resetCaches also clears psDatabase.
    resetCaches();
    _var::psDatabase = m_path;
    if (create)
        conn::CreateDB();
}

TestDatabase::~TestDatabase() {
    // Restored in the body, before m_dir is destroyed and removes the folder, so the folder is no
    // longer the working directory when it goes.
    QDir::setCurrent(m_previousDir);
    QLocale::setDefault(m_previousLocale);
    resetCaches();
}

void TestDatabase::resetCaches() {
    conn::sBaza.reset();
    conn::ldSubTotalReport = 0;
    conn::ldTaxReport = 0;
    _var::psDatabase.reset();
    for (const _var::Setting& setting : _var::settings)
        setting.value->reset();
}

int TestDatabase::insert(const QString& table, const QStringList& columns,
                         const QStringList& values) {
    _sql().InesrtUpdateData(table, columns, values, QStringLiteral("INSERT"), QString());
    return int(count(QStringLiteral("SELECT MAX(ID) FROM ") + table));
}

qint64 TestDatabase::count(const QString& sql, const QStringList& values) {
    SqlConnection db(m_path);
    SqlStatement statement(db, sql);
    statement.bindTexts(values);
    return statement.next() ? statement.value(0).toLongLong() : 0;
}

void TestDatabase::exec(const QString& sql) {
    SqlConnection db(m_path, SqlConnection::OpenMode::CreateFile);
    db.exec(sql);
}

void TestDatabase::exec(const QString& sql, const QStringList& values) {
    SqlConnection db(m_path);
    SqlStatement statement(db, sql);
    statement.bindTexts(values);
    statement.run();
}

} // namespace brevoria::test
