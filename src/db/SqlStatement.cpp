#include "db/SqlStatement.h"

#include "base/DatabaseError.h"
#include "db/SqlConnection.h"

#include <charconv>
#include <cmath>
#include <sqlite3.h>

namespace brevoria {

SqlStatement::SqlStatement(SqlConnection& connection, const QString& sql)
    : m_connection(connection) {
    const QByteArray utf8 = sql.toUtf8();
    const char* const end = utf8.constData() + utf8.size();
    const char* tail = nullptr;
    const int rc =
        sqlite3_prepare_v2(connection.handle(), utf8.constData(), int(utf8.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        throw DatabaseError(connection.lastError());
    }
    if (!m_stmt)
        throw DatabaseError(QStringLiteral("Empty statement"));
    // Only blanks, comments and semicolons may follow: a second statement
    // would otherwise be dropped without a word.
    while (tail && tail < end) {
        sqlite3_stmt* extra = nullptr;
        const char* next = nullptr;
        const int extraRc =
            sqlite3_prepare_v2(connection.handle(), tail, int(end - tail), &extra, &next);
        sqlite3_finalize(extra);
        if (extraRc != SQLITE_OK || extra || next == tail) {
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            throw DatabaseError(QStringLiteral("Text after the statement: %1")
                                    .arg(QString::fromUtf8(tail, end - tail).trimmed()));
        }
        tail = next;
    }
    m_parameters = sqlite3_bind_parameter_count(m_stmt);
    m_bound.fill(false, m_parameters);
    m_unbound = m_parameters;
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(m_stmt);
}

void SqlStatement::bindTexts(const QStringList& values, int firstIndex) {
    for (int i = 0; i < values.size(); ++i)
        bindText(firstIndex + i, values[i]);
}

void SqlStatement::bindText(int index, QAnyStringView value) {
    if (index > m_parameters)
        throw DatabaseError(
            QStringLiteral("Parameter index out of range (%1 > number of parameters, which is %2).")
                .arg(index)
                .arg(m_parameters));
    // One plain conversion: binding ASCII in place saved a few ms of a
    // 10,000-line save in bench_documents, nothing a user would notice.
    const QByteArray utf8 = value.toString().toUtf8();
    // Never NULL: an empty value is stored as an empty text.
    const int rc =
        sqlite3_bind_text(m_stmt, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK)
        throw DatabaseError(m_connection.lastError());
    if (!m_bound[index - 1]) { // index >= 1: the engine refused any other
        m_bound[index - 1] = true;
        --m_unbound;
    }
}

bool SqlStatement::next() {
    // A placeholder left without a value would silently be NULL, or after
    // a reset the previous row's value.
    if (!m_stepped) {
        if (m_unbound > 0)
            throw DatabaseError(
                QStringLiteral("Missing parameter values (%1 given, the statement has %2).")
                    .arg(m_parameters - m_unbound)
                    .arg(m_parameters));
        m_stepped = true;
    }
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw DatabaseError(m_connection.lastError());
}

void SqlStatement::run() {
    while (next()) {
    }
}

void SqlStatement::reset() {
    sqlite3_reset(m_stmt);
    // The bindings stay: clearing them would free every value's buffer
    // only for the next row's binding to allocate it again.
    m_bound.fill(false);
    m_unbound = m_parameters;
    m_stepped = false;
}

int SqlStatement::columnCount() const {
    return sqlite3_column_count(m_stmt);
}

QString SqlStatement::columnName(int index) const {
    return QString::fromUtf8(sqlite3_column_name(m_stmt, index));
}

int SqlStatement::columnIndex(const QString& name) const {
    const QString wanted = name.trimmed();
    for (int i = 0; i < columnCount(); ++i)
        if (columnName(i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant SqlStatement::value(int index) const {
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_TEXT: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        return QVariant(QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, index)));
    }
    case SQLITE_BLOB: {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_stmt, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, index)));
    }
    default:
        return QVariant();
    }
}

bool SqlStatement::isFloat(int index) const {
    return sqlite3_column_type(m_stmt, index) == SQLITE_FLOAT;
}

bool SqlStatement::isNull(int index) const {
    return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}

QString SqlStatement::text(int index) const {
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_column_int64(m_stmt, index));
    case SQLITE_FLOAT: {
        // Plain decimal text (never exponent form) with the fewest digits
        // that read back as the same double; whole values keep a ".0" so a
        // stored price still reads as a decimal number.
        const double v = sqlite3_column_double(m_stmt, index);
        char buffer[400];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
        QString plain = QString::fromLatin1(buffer, result.ptr - buffer);
        if (std::isfinite(v) && !plain.contains(QLatin1Char('.')))
            plain += QStringLiteral(".0");
        return plain;
    }
    default: {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
        QString s = QString::fromUtf8(data, sqlite3_column_bytes(m_stmt, index));
        if (s.isNull())
            s = QLatin1String("");
        return s;
    }
    }
}

} // namespace brevoria
