#pragma once

#include <QString>
#include <optional>

namespace brevoria {

// One row of table Settings, addressed by its Parameter.
class SettingsRow {
public:
    // Value of the first row with this Parameter (nullopt for a NULL value);
    // throws DatabaseError when there is no such row or the read fails.
    static std::optional<QString> read(const QString& parameter);
    // Sets Value of the rows with this Parameter through the statement
    // builder; throws DatabaseError.
    static void write(const QString& parameter, const QString& value);
};

} // namespace brevoria
