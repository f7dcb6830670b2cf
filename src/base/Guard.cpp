/*
 * Logs an exception's what() text, read as UTF-8 and unquoted, at critical level under the given
 * category.
 */
#include "base/Guard.h"

#include <QString>

namespace brevoria {

void Guard::log(const QLoggingCategory& category, const std::exception& e) {
    qCCritical(category).noquote() << QString::fromUtf8(e.what());
}

} // namespace brevoria
