/*
 * Builds one-row INSERT and UPDATE texts with placeholders and runs them. insertUpdate only
 * composes the text and the ordered values to bind. InesrtUpdateData passes the result to ExecSQL,
 * which opens a fresh connection for each call. The result is also reused by SqlTransaction.
 * Table, column and condition text are pasted into the SQL as given; only the values are bound.
 */
#include "db/_sql.h"

#include "base/DatabaseError.h"
#include "base/_var.h"
#include "db/SqlConnection.h"
#include "db/SqlStatement.h"

namespace brevoria {

void _sql::ExecSQL(const QString& statement, const QStringList& values) {
    // Each call gets its own connection. Without an explicit BEGIN, the statement commits on its
    // own when it finishes.
    SqlConnection db(_var::psDatabase.value_or(QString()));
    SqlStatement update(db, statement);
    update.bindTexts(values);
    update.run();
}

void _sql::InesrtUpdateData(const QString& table, const QStringList& columns,
                            const QStringList& values, const QString& action,
                            const QString& condition, const QStringList& conditionValues) {
    if (const auto statement =
            insertUpdate(table, columns, values, action, condition, conditionValues))
        ExecSQL(statement->text, statement->values);
}

std::optional<_sql::Statement> _sql::insertUpdate(const QString& table, const QStringList& columns,
                                                  const QStringList& values, const QString& action,
                                                  const QString& condition,
                                                  const QStringList& conditionValues) {
    // The action is compared exactly, so "insert" in lower case matches neither branch. Table
    // "Tax", columns {Name, Value} and values {"VAT", "20"} give "INSERT INTO Tax(Name,Value)
    // VALUES (?,?)", bound to "VAT" and "20".
    if (action == QLatin1String("INSERT")) {
        // One placeholder per value: a count that differs from the columns
        // is the engine's error.
        const QString placeholders =
            QStringList(values.size(), QStringLiteral("?")).join(QLatin1Char(','));
        return Statement{QStringLiteral("INSERT INTO ") + table + QLatin1Char('(') +
                             columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                             placeholders + QLatin1Char(')'),
                         values};
    }
    if (action == QLatin1String("UPDATE")) {
        if (values.size() < columns.size())
            throw DatabaseError(QStringLiteral("Fewer values than columns"));
        // Values beyond the number of columns are dropped. With columns {Name}, values {"CARD",
        // "x"}, condition "WHERE ID = ?" and conditionValues {"2"}, the text is "UPDATE T SET Name
        // = ? WHERE ID = ?", bound to {"CARD", "2"}.
        const QStringList bound = values.mid(0, columns.size());
        QStringList pairs;
        for (const QString& column : columns)
            pairs << column + QStringLiteral(" = ?");
        return Statement{QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") +
                             pairs.join(QLatin1Char(',')) + QLatin1Char(' ') + condition,
                         bound + conditionValues};
    }
    return std::nullopt;
}

} // namespace brevoria
