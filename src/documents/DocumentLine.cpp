/*
 * Computes the money amounts of one document line and turns a grid row into the text values that a
 * save stores. compute works from quantity, price and two percentages. inCents rounds each part
 * and rebuilds the dependent totals from the rounded parts. eachValue streams the header id, three
 * text cells and ten cells rewritten as plain numbers to a sink, and values collects that stream
 * into a list.
 */
#include "documents/DocumentLine.h"

#include "base/func.h"

#include <QLocale>
#include <cmath>

namespace brevoria {

bool DocumentLine::Amounts::finite() const {
    return std::isfinite(amount) && std::isfinite(discount) && std::isfinite(subTotal) &&
           std::isfinite(tax) && std::isfinite(total);
}

// Subtotal and total are rebuilt from parts that are already rounded, not rounded from the raw
// figures. This keeps the shown subtotal equal to the shown amount minus the shown discount, and
// the shown total equal to the shown subtotal plus the shown tax.
DocumentLine::Amounts DocumentLine::Amounts::inCents() const {
    Amounts shown;
    shown.amount = func::roundedToCents(amount);
    shown.discount = func::roundedToCents(discount);
    shown.subTotal = func::roundedToCents(shown.amount - shown.discount);
    shown.tax = func::roundedToCents(tax);
    shown.total = func::roundedToCents(shown.subTotal + shown.tax);
    return shown;
}

// The discount is taken from the amount, and tax from the discounted subtotal. For example,
// quantity 2, price 50, 10% discount and 25% tax give amount 100, discount 10, subtotal 90, tax
// 22.5 and total 112.5.
DocumentLine::Amounts DocumentLine::compute(double quantity, double price, double discountPercent,
                                            double taxPercent) {
    Amounts a;
    a.amount = price * quantity;
    a.discount = (discountPercent * a.amount) / 100;
    a.subTotal = a.amount - a.discount;
    a.tax = (taxPercent * a.subTotal) / 100;
    a.total = a.subTotal + a.tax;
    return a;
}

DocumentLine::Amounts DocumentLine::compute(const QString& quantity, const QString& price,
                                            const QString& discountPercent,
                                            const QString& taxPercent) {
    const double q = func::StrinToDouble(quantity);
    const double p = func::StrinToDouble(price);
    const double d = func::StrinToDouble(discountPercent);
    const double t = func::StrinToDouble(taxPercent);
    return compute(q, p, d, t);
}

// Fourteen names, built once on the first call and shared by every caller after that.
const QStringList& DocumentLine::columns() {
    static const QStringList names = {
        QStringLiteral("IDZ"),      QStringLiteral("No"),       QStringLiteral("IDProduct"),
        QStringLiteral("Product"),  QStringLiteral("Quantity"), QStringLiteral("Price"),
        QStringLiteral("Amount"),   QStringLiteral("DiscP"),    QStringLiteral("Disc"),
        QStringLiteral("SubTotal"), QStringLiteral("Tax"),      QStringLiteral("Total"),
        QStringLiteral("Active"),   QStringLiteral("TaxP")};
    return names;
}

// A string cell is returned by reference, without a copy. Any other cell is converted into spare,
// and an index outside the row leaves spare empty. A returned reference to spare is valid only
// until the next call that uses the same spare.
const QString& DocumentLine::cellText(const QVector<QVariant>& cells, int index, QString& spare) {
    if (index >= 0 && index < cells.size()) {
        const QVariant& cell = cells.at(index);
        if (cell.metaType() == QMetaType::fromType<QString>())
            return *static_cast<const QString*>(cell.constData());
        spare = cell.toString();
    } else {
        spare.clear();
    }
    return spare;
}

QStringList DocumentLine::values(const QString& headerId, const QVector<QVariant>& cells) {
    QStringList values;
    values.reserve(CellCount);
    // Numbers are read with the symbols of the default locale.
    eachValue(headerId, cells, func::NumberSymbols(QLocale()),
              [&values](QAnyStringView value) { values << value.toString(); });
    return values;
}

void DocumentLine::eachValue(const QString& headerId, const QVector<QVariant>& cells,
                             const func::NumberSymbols& symbols,
                             const std::function<void(QAnyStringView)>& sink) {
    // Cells read in place: a save runs this for every line.
    QString spare;
    const auto cell = [&cells, &spare](int index) -> const QString& {
        return cellText(cells, index, spare);
    };
    // Holds one formatted number at a time. Each is handed to sink before the next one overwrites
    // the buffer, so a sink that keeps a value must copy it, as values does through toString.
    char buffer[400];
    const auto number = [&](int index) {
        // Every numeric cell is parsed with the given symbols and rewritten by func::plainNumber,
        // whether it held text or a number.
        const char* end = func::plainNumber(func::StrinToDouble(cell(index), symbols), buffer);
        sink(QLatin1StringView(buffer, end - buffer));
    };
    // Output order is the header id, No, IDProduct and Product, followed by the ten numeric cells
    // in the loop's order: fourteen values in all.
    sink(headerId);
    sink(cell(No));
    sink(cell(IDProduct));
    sink(cell(Product));
    for (const Cell index :
         {Quantity, Price, Amount, DiscP, Disc, SubTotal, Tax, Total, Active, TaxP})
        number(index);
}

} // namespace brevoria
