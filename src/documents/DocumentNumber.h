#pragma once

#include <QString>

namespace brevoria {

// The number proposed for a new document of one kind: one more than the
// greatest number among that kind's active documents, each read as a whole
// number by the database ("7/2024" as 7, "INV-7" as 0), in 64 bits.
class DocumentNumber {
public:
    // Reads the greatest number; "1" when there is none or the read fails
    // (the failure is logged by the data layer).
    static QString next(int kind);
    // The proposal after a greatest number as the database gives it (an
    // absent or unreadable one counts as 0).
    static QString after(const QString& greatest);
};

} // namespace brevoria
