/*
 * Quotes the rejected text: abc becomes: For input string: "abc".
 */
#include "base/NumberFormatError.h"

namespace brevoria {

NumberFormatError::NumberFormatError(const QString& text)
    : AppError(QStringLiteral("For input string: \"%1\"").arg(text)) {}

} // namespace brevoria
