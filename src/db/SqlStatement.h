#pragma once

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct sqlite3_stmt;

namespace brevoria {

class SqlConnection;

// A prepared statement on an open connection, finalised on every path.
// Values are bound as text; the engine's column affinity decides how they
// are stored.
class SqlStatement {
public:
    // Prepares one statement; throws DatabaseError (also for empty text and
    // for a further statement after it).
    SqlStatement(SqlConnection& connection, const QString& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Binds the values in order to the placeholders, always as text.
    void bindTexts(const QStringList& values, int firstIndex = 1);
    // Binds one value as text to placeholder index (from 1); an empty view
    // is an empty text, never NULL.
    void bindText(int index, QAnyStringView value);
    // Steps once; true while a row is available. Throws DatabaseError, also
    // before the first step when a placeholder has no value.
    bool next();
    // Runs a statement without result rows to its end.
    void run();
    // Makes the statement ready to run again: not stepped, and every
    // placeholder must be given a value again before the next step (the
    // earlier values are kept by the engine for reuse, never run again).
    void reset();

    int columnCount() const;
    QString columnName(int index) const;
    // Index of the result column with this name (case-insensitive), or -1.
    int columnIndex(const QString& name) const;
    // Value of the current row as stored: qint64, double, QString, QByteArray
    // or a null QVariant for NULL.
    QVariant value(int index) const;
    bool isFloat(int index) const;
    bool isNull(int index) const;
    // Text form of a value: numbers as their decimal text; null for NULL.
    QString text(int index) const;

private:
    SqlConnection& m_connection;
    sqlite3_stmt* m_stmt = nullptr;
    int m_parameters = 0; // placeholders in the statement
    QList<bool> m_bound;  // given a value since preparing or the last reset
    int m_unbound = 0;    // placeholders still without a value
    bool m_stepped = false;
};

} // namespace brevoria
