#pragma once

#include <QLoggingCategory>
#include <exception>
#include <utility>

namespace brevoria {

// The boundary between an event handler and code that may throw: an
// exception escaping a Qt slot would end the program, so it is logged at
// SEVERE under the handler's class category instead.
class Guard {
public:
    // Runs work; returns false when it threw (the failure is then logged).
    template <class Work> static bool run(const QLoggingCategory& category, Work&& work) {
        try {
            std::forward<Work>(work)();
            return true;
        } catch (const std::exception& e) {
            log(category, e);
            return false;
        }
    }

    // Writes the failure's own text, nothing more.
    static void log(const QLoggingCategory& category, const std::exception& e);
};

} // namespace brevoria
