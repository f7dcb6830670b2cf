#pragma once

#include <QString>
#include <thread>

namespace brevoria::test {

// Another connection holds the database exclusively from construction until
// a moment later, when a thread of its own lets go: whatever runs meanwhile
// meets a database that is locked and frees itself while the program waits.
// The destructor waits until the lock is gone.
class PassingLock {
public:
    // Returns once the lock is held; throws DatabaseError when it cannot be.
    explicit PassingLock(const QString& path);
    ~PassingLock();
    PassingLock(const PassingLock&) = delete;
    PassingLock& operator=(const PassingLock&) = delete;

private:
    std::thread m_holder;
};

} // namespace brevoria::test
