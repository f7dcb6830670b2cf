/*
 * Reads and writes the Value column of table Settings, picking rows by a bound Parameter
 * placeholder.
 */
#include "config/SettingsRow.h"

#include "db/_sql.h"
#include "db/conn.h"

namespace brevoria {

std::optional<QString> SettingsRow::read(const QString& parameter) {
    return conn::VratiPoljeBaza(QStringLiteral("Settings"), QStringLiteral("Value"),
                                QStringLiteral("WHERE Parameter = ?"), {parameter});
}

void SettingsRow::write(const QString& parameter, const QString& value) {
    // Every row whose Parameter matches is updated; the WHERE text keeps its leading space.
    _sql().InesrtUpdateData(QStringLiteral("Settings"), {QStringLiteral("Value")}, {value},
                            QStringLiteral("UPDATE"), QStringLiteral(" WHERE Parameter = ?"),
                            {parameter});
}

} // namespace brevoria
