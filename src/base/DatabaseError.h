#pragma once

#include "base/AppError.h"

namespace brevoria {

// A failed database operation, passed to the caller where the caller decides
// whether to log it.
class DatabaseError : public AppError {
public:
    using AppError::AppError;
};

} // namespace brevoria
