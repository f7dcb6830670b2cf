#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

namespace brevoria {

// The document's sums as the editor shows them: the lines' SubTotal, Tax
// and Total cells added as the grid holds them (two-decimal texts), so the
// sums match the lines a reader sees rather than the unrounded amounts.
class DocumentTotals {
public:
    double subTotal = 0;
    double tax = 0;
    double total = 0;

    // False when a sum has overflowed.
    bool finite() const;

    // Adds one line's three cell texts, each read in the user's locale.
    void add(const QString& subTotalText, const QString& taxText, const QString& totalText);
    // Sums over grid rows of the line layout (cells 9, 10 and 11).
    static DocumentTotals over(const QVector<QVector<QVariant>>& rows);
};

} // namespace brevoria
