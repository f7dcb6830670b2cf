/*
 * Groups writes into one transaction on a private connection. BEGIN IMMEDIATE takes the write lock
 * in the constructor, and only commit() keeps the writes; the destructor rolls back whatever is
 * still open. Statements are cached by their exact text, so exec and prepare on the same text
 * share one prepared statement. After commit(), exec and prepare throw.
 */
#include "db/SqlTransaction.h"

#include "base/DatabaseError.h"
#include "base/_var.h"
#include "db/SqlStatement.h"
#include "db/_sql.h"

#include <sqlite3.h>

namespace brevoria {

// An unset database path becomes an empty path, which makes SqlConnection throw "No database
// path".
SqlTransaction::SqlTransaction() : m_db(_var::psDatabase.value_or(QString())) {
    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_open = true;
}

SqlTransaction::~SqlTransaction() {
    // The cached statements are finalised before ROLLBACK runs and before the connection closes.
    m_prepared.clear();
    if (!m_open)
        return;
    // A failed rollback leaves nothing behind either: closing the
    // connection discards what was not committed.
    sqlite3_exec(m_db.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqlTransaction::exec(const QString& statement, const QStringList& values) {
    SqlStatement& prepared = prepare(statement);
    // A cached statement has already run to its end, so it is reset first. The reset marks every
    // placeholder as unbound, so the values must cover all placeholders or run() throws.
    prepared.reset();
    prepared.bindTexts(values);
    prepared.run();
}

SqlStatement& SqlTransaction::prepare(const QString& statement) {
    if (!m_open)
        throw DatabaseError(QStringLiteral("The transaction has ended"));
    // operator[] inserts an empty pointer for new text. If preparing throws, that empty entry
    // stays, and the next call with the same text tries to prepare again.
    std::unique_ptr<SqlStatement>& prepared = m_prepared[statement];
    if (!prepared)
        prepared = std::make_unique<SqlStatement>(m_db, statement);
    return *prepared;
}

void SqlTransaction::InesrtUpdateData(const QString& table, const QStringList& columns,
                                      const QStringList& values, const QString& action,
                                      const QString& condition,
                                      const QStringList& conditionValues) {
    // Any action other than exactly "INSERT" or "UPDATE" gives nullopt, and nothing runs.
    if (const auto statement =
            _sql::insertUpdate(table, columns, values, action, condition, conditionValues))
        exec(statement->text, statement->values);
}

qint64 SqlTransaction::lastInsertId() const {
    return sqlite3_last_insert_rowid(m_db.handle());
}

void SqlTransaction::commit() {
    if (!m_open)
        throw DatabaseError(QStringLiteral("The transaction has ended"));
    m_db.exec(QStringLiteral("COMMIT"));
    m_open = false;
}

} // namespace brevoria
