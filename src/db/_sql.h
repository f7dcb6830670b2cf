#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace brevoria {

// Statement builder: writes one row with every value bound as text.
class _sql {
public:
    _sql() = default;

    // A statement text with the values to bind to it, in order.
    struct Statement {
        QString text;
        QStringList values;
    };

    // Runs one update statement; throws DatabaseError.
    void ExecSQL(const QString& statement, const QStringList& values = {});
    // action "INSERT" or "UPDATE" (exact); any other action does nothing.
    // The condition (UPDATE only) is constant text with its own bound values.
    void InesrtUpdateData(const QString& table, const QStringList& columns,
                          const QStringList& values, const QString& action,
                          const QString& condition, const QStringList& conditionValues = {});

    // The statement InesrtUpdateData runs; nullopt for any other action.
    // Throws DatabaseError when an UPDATE has fewer values than columns.
    static std::optional<Statement> insertUpdate(const QString& table, const QStringList& columns,
                                                 const QStringList& values, const QString& action,
                                                 const QString& condition,
                                                 const QStringList& conditionValues = {});
};

} // namespace brevoria
