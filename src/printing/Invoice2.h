#pragma once

#include <QString>

namespace brevoria {

// A second sample invoice layout that no control of the program opens.
class Invoice2 {
public:
    Invoice2() = delete;

    // Set to 0 before the lines are read and never added to, so the sample's
    // three amounts always show zero.
    static inline double ldSubTotalReport = 0.0;
    static inline double ldTaxReport = 0.0;

    // Throws DatabaseError when a read finds no row or fails.
    static QString html(int documentId);
    static void PreviewInvoice2(int documentId);
};

} // namespace brevoria
