#pragma once

#include <QString>
#include <QStringList>

namespace brevoria {

// Statement builder: writes one row with every value bound as text.
class _sql {
public:
    _sql() = default;

    // Runs one update statement (30 s busy time-out); throws DatabaseError.
    void ExecSQL(const QString& statement, const QStringList& values = {});
    // action "INSERT" or "UPDATE" (exact); any other action does nothing.
    // The condition (UPDATE only) is constant text with its own bound values.
    void InesrtUpdateData(const QString& table, const QStringList& columns,
                          const QStringList& values, const QString& action,
                          const QString& condition, const QStringList& conditionValues = {});
};

} // namespace brevoria
