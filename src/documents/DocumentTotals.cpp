/*
 * Adds up the SubTotal, Tax and Total of document lines as doubles. It reads either three texts
 * per call through add or whole grid rows through over, and finite reports whether any sum
 * overflowed.
 */
#include "documents/DocumentTotals.h"

#include "base/func.h"
#include "documents/DocumentLine.h"

#include <QLocale>
#include <cmath>

namespace brevoria {

bool DocumentTotals::finite() const {
    return std::isfinite(subTotal) && std::isfinite(tax) && std::isfinite(total);
}

void DocumentTotals::add(const QString& subTotalText, const QString& taxText,
                         const QString& totalText) {
    // Each text is read with its own locale look-up, unlike over, which looks the symbols up once
    // for all rows.
    subTotal += func::StrinToDouble(subTotalText);
    tax += func::StrinToDouble(taxText);
    total += func::StrinToDouble(totalText);
}

DocumentTotals DocumentTotals::over(const QVector<QVector<QVariant>>& rows) {
    DocumentTotals totals;
    // The symbols looked up once for every row: the grid may hold thousands.
    const func::NumberSymbols symbols{QLocale()};
    // One buffer is shared by every cell read. cellText may write a non-text cell into it, and
    // each returned text is converted to a number before the next read.
    QString spare;
    const auto number = [&symbols, &spare](const QVector<QVariant>& row, int index) {
        return func::StrinToDouble(DocumentLine::cellText(row, index, spare), symbols);
    };
    for (const QVector<QVariant>& row : rows) {
        totals.subTotal += number(row, DocumentLine::SubTotal);
        totals.tax += number(row, DocumentLine::Tax);
        totals.total += number(row, DocumentLine::Total);
    }
    return totals;
}

} // namespace brevoria
