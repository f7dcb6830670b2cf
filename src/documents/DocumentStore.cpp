/*
 * Saves one document in a single SqlTransaction. save checks the action, writes the header through
 * InesrtUpdateData with headerColumns and headerValues, and takes the header's ID. It then hands
 * the lines to InsertS, which prepares at most one insert and one update statement and rebinds
 * them for each line. Commit is the last step, so it is reached only after every statement has run
 * without throwing.
 */
#include "documents/DocumentStore.h"

#include "base/DatabaseError.h"
#include "base/func.h"
#include "db/SqlStatement.h"
#include "db/SqlTransaction.h"
#include "db/_sql.h"
#include "documents/DocumentLine.h"

#include <QLocale>

namespace brevoria {

namespace {
// Shared by the header's update and the lines' updates. Its one parameter is the row's ID, bound
// after the columns' values.
const QString kCondition = QStringLiteral(" WHERE ID = ?");
}

const QStringList& DocumentStore::headerColumns() {
    static const QStringList names = {QStringLiteral("No"),          QStringLiteral("Date"),
                                      QStringLiteral("Date2"),       QStringLiteral("IDCustomer"),
                                      QStringLiteral("IDPMethod"),   QStringLiteral("Active"),
                                      QStringLiteral("IDSignature"), QStringLiteral("Dok")};
    return names;
}

QStringList DocumentStore::headerValues(const Header& header) {
    // Must stay in the order of headerColumns. Active is always written as "1", and the kind as
    // its decimal text.
    return {header.no,
            header.date,
            header.date2,
            header.customerId,
            header.paymentMethodId,
            QStringLiteral("1"),
            header.signatureId,
            QString::number(header.kind)};
}

qint64 DocumentStore::save(const QString& action, qint64 id, const Header& header,
                           const QVector<QVector<QVariant>>& lines) {
    const bool insert = action == QLatin1String("INSERT");
    // The action is matched exactly and case-sensitively. Any other action throws before a
    // transaction is opened.
    if (!insert && action != QLatin1String("UPDATE"))
        throw DatabaseError(QStringLiteral("Unknown action: %1").arg(action));
    SqlTransaction transaction;
    transaction.InesrtUpdateData(QStringLiteral("InvoicesZ"), headerColumns(), headerValues(header),
                                 action, kCondition, {QString::number(id)});
    const qint64 headerId = insert ? transaction.lastInsertId() : id;
    InsertS(transaction, headerId, lines);
    transaction.commit();
    return headerId;
}

bool DocumentStore::InsertS(SqlTransaction& transaction, qint64 headerId,
                            const QVector<QVector<QVariant>>& lines) {
    if (lines.isEmpty())
        return false;
    const QString headerText = QString::number(headerId);
    // Each of the two line statements is built and prepared once per save;
    // every line then only binds its values, as the builder binds them:
    // the columns' values, then the condition's.
    const func::NumberSymbols symbols{QLocale()};
    SqlStatement* insertLine = nullptr;
    SqlStatement* updateLine = nullptr;
    for (const QVector<QVariant>& line : lines) {
        const QString lineId = line.value(DocumentLine::ID).toString();
        const bool newLine = lineId == QLatin1String("0");
        // This is a reference to one of the two pointers. The statement is prepared on the first
        // line that needs it and reused for every later line of the same kind, so a save of only
        // new lines never prepares the update.
        SqlStatement*& statement = newLine ? insertLine : updateLine;
        if (!statement) {
            // The builder is asked only for the statement text. The values it receives are this
            // first line's, but every line, this one included, binds its own values below.
            const auto built =
                _sql::insertUpdate(QStringLiteral("InvoicesS"), DocumentLine::columns(),
                                   DocumentLine::values(headerText, line),
                                   newLine ? QStringLiteral("INSERT") : QStringLiteral("UPDATE"),
                                   kCondition, {lineId});
            statement = &transaction.prepare(built->text);
        }
        statement->reset();
        int index = 0;
        // Parameters are counted from 1, so the pre-increment binds the first value at 1. For an
        // update, the line ID follows the last column's value.
        DocumentLine::eachValue(
            headerText, line, symbols,
            [statement, &index](QAnyStringView value) { statement->bindText(++index, value); });
        if (!newLine)
            statement->bindText(++index, lineId);
        statement->run();
    }
    return true;
}

} // namespace brevoria
