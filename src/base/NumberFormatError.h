#pragma once

#include "base/AppError.h"

namespace brevoria {

// A text that had to be a whole number but is not.
class NumberFormatError : public AppError {
public:
    explicit NumberFormatError(const QString& text);
};

} // namespace brevoria
