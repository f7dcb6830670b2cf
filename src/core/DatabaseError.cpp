/*
 * Converts the Qt message texts to the standard string that std::runtime_error keeps and what()
 * returns.
 */
#include "core/DatabaseError.h"

namespace brevoria {

DatabaseError::DatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}

NumberFormatError::NumberFormatError(const QString& text)
    : std::runtime_error(QStringLiteral("For input string: \"%1\"").arg(text).toStdString()) {}

} // namespace brevoria
