#pragma once

#include "db/SqlConnection.h"

#include <chrono>

namespace brevoria::test {

// Connections opened while it lives give up on a lock after a short wait
// instead of the program's own: for tests whose lock outlasts any wait.
struct ShortLockWait {
    std::chrono::milliseconds previous = SqlConnection::busyTimeout();
    ShortLockWait() { SqlConnection::setBusyTimeout(std::chrono::milliseconds(20)); }
    ~ShortLockWait() { SqlConnection::setBusyTimeout(previous); }
    ShortLockWait(const ShortLockWait&) = delete;
    ShortLockWait& operator=(const ShortLockWait&) = delete;
};

} // namespace brevoria::test
