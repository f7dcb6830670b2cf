#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace brevoria {

class SqlTransaction;

// Writes one document, its header and every line, in one transaction: a
// failure on any statement leaves the database exactly as it was.
class DocumentStore {
public:
    struct Header {
        QString no;
        QString date;
        QString date2;
        QString customerId;
        QString paymentMethodId;
        QString signatureId;
        int kind = 1;
    };

    // action "INSERT" adds the header and takes the ID its insert gave;
    // "UPDATE" overwrites header id. Each line is inserted when its ID cell
    // is "0" and overwritten by that ID otherwise. Returns the header's ID.
    // Throws DatabaseError (nothing is then kept).
    static qint64 save(const QString& action, qint64 id, const Header& header,
                       const QVector<QVector<QVariant>>& lines);

    // Writes every line under header headerId inside transaction, in grid
    // order: inserted when its ID cell is "0", overwritten by that ID
    // otherwise. False, and nothing written, when there are no lines.
    // Throws DatabaseError.
    static bool InsertS(SqlTransaction& transaction, qint64 headerId,
                        const QVector<QVector<QVariant>>& lines);

    static const QStringList& headerColumns();
    static QStringList headerValues(const Header& header);
};

} // namespace brevoria
