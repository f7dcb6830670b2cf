#include "documents/DocumentTotals.h"

#include "base/func.h"
#include "documents/DocumentLine.h"

namespace brevoria {

void DocumentTotals::add(const QString& subTotalText, const QString& taxText,
                         const QString& totalText) {
    subTotal += func::StrinToDouble(subTotalText);
    tax += func::StrinToDouble(taxText);
    total += func::StrinToDouble(totalText);
}

DocumentTotals DocumentTotals::over(const QVector<QVector<QVariant>>& rows) {
    DocumentTotals totals;
    for (const QVector<QVariant>& row : rows)
        totals.add(row.value(DocumentLine::SubTotal).toString(),
                   row.value(DocumentLine::Tax).toString(),
                   row.value(DocumentLine::Total).toString());
    return totals;
}

} // namespace brevoria
