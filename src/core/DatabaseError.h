#pragma once

#include <QString>
#include <stdexcept>

namespace brevoria {

// A failed database operation, passed to the caller where the caller decides
// whether to log it.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// A text that had to be a whole number but is not.
class NumberFormatError : public std::runtime_error {
public:
    explicit NumberFormatError(const QString& text);
};

} // namespace brevoria
