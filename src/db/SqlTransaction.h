#pragma once

#include "db/SqlConnection.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

namespace brevoria {

class SqlStatement;

// Several writes that stand or fall together: one connection to the
// statement builder's database, one transaction begun at construction.
// Nothing is kept unless commit() runs; leaving the scope without it (an
// error thrown half-way) rolls everything back. Values are bound as text,
// as the statement builder binds them.
class SqlTransaction {
public:
    // Connects and takes the write lock at once, so a second writer cannot
    // slip in between the statements. Throws DatabaseError.
    SqlTransaction();
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    // Runs one statement without result rows; throws DatabaseError. A
    // statement text met again reuses its prepared statement.
    void exec(const QString& statement, const QStringList& values = {});
    // The statement prepared for this text on the transaction's connection,
    // prepared on first use, valid until the transaction object goes: for
    // running one statement over many rows (reset, bind, run) without
    // looking it up each time. Throws DatabaseError.
    SqlStatement& prepare(const QString& statement);
    // The statement builder's INSERT or UPDATE of one row (see _sql).
    void InesrtUpdateData(const QString& table, const QStringList& columns,
                          const QStringList& values, const QString& action,
                          const QString& condition, const QStringList& conditionValues = {});
    // Row ID given by this connection's last successful INSERT.
    qint64 lastInsertId() const;
    // Keeps every write; throws DatabaseError (everything is then rolled back).
    void commit();

private:
    SqlConnection m_db;
    bool m_open = false;
    // Declared after the connection: finalised before it closes.
    std::map<QString, std::unique_ptr<SqlStatement>> m_prepared;
};

} // namespace brevoria
