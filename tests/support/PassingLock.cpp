#include "PassingLock.h"

#include "db/SqlConnection.h"

#include <chrono>
#include <future>
#include <optional>

namespace brevoria::test {

PassingLock::PassingLock(const QString& path) {
    std::promise<void> taken;
    std::future<void> held = taken.get_future();
    m_holder = std::thread([path, taken = std::move(taken)]() mutable {
        std::optional<SqlConnection> holder;
        try {
            holder.emplace(path);
            holder->exec(QStringLiteral("BEGIN EXCLUSIVE"));
        } catch (...) {
            taken.set_exception(std::current_exception());
            return;
        }
        taken.set_value();
        // Long enough for the reads that follow to start while it is held,
        // far shorter than the wait they are given.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Closing the connection ends the transaction.
    });
    try {
        held.get();
    } catch (...) {
        m_holder.join();
        throw;
    }
}

PassingLock::~PassingLock() {
    m_holder.join();
}

} // namespace brevoria::test
