/*
 * Proposes the next document number for a kind. next asks the database for the greatest
 * integer-cast number among the active headers of that kind, and after turns that text into the
 * proposal.
 */
#include "documents/DocumentNumber.h"

#include "db/conn.h"

#include <limits>

namespace brevoria {

QString DocumentNumber::next(int kind) {
    const QString greatest = conn::VratiStringPolje(
        QStringLiteral("MaxNo"),
        QStringLiteral("SELECT MAX(CAST(No AS INTEGER)) AS MaxNo FROM InvoicesZ "
                       "WHERE Active = 1 AND Dok = ?"),
        {QString::number(kind)});
    return after(greatest);
}

QString DocumentNumber::after(const QString& greatest) {
    bool ok = false;
    // Surrounding spaces are dropped before converting. A missing maximum, or any text that does
    // not convert to a whole number, proposes "1".
    const qint64 value = greatest.trimmed().toLongLong(&ok);
    if (!ok)
        return QStringLiteral("1");
    // The database caps the conversion at the largest 64-bit number.
    if (value == std::numeric_limits<qint64>::max())
        return QString::number(value);
    // For example, a greatest number of 41 proposes 42.
    return QString::number(value + 1);
}

} // namespace brevoria
