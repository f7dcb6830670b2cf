#pragma once

#include <QString>
#include <stdexcept>

namespace brevoria {

// Base of the program's own failures (database, unreadable numbers): the
// caller decides whether to log them; a Guard logs them at the event-handler
// boundary.
class AppError : public std::runtime_error {
public:
    explicit AppError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace brevoria
