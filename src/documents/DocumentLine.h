#pragma once

#include "base/func.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

namespace brevoria {

// One document line apart from any widget: its arithmetic, and the texts
// it is shown with and stored as.
class DocumentLine {
public:
    // The grid row's cells by index.
    enum Cell {
        ID = 0,
        No = 1,
        IDProduct = 2,
        Product = 3,
        Quantity = 4,
        Price = 5,
        Amount = 6,
        DiscP = 7,
        Disc = 8,
        SubTotal = 9,
        Tax = 10,
        Total = 11,
        TaxP = 12,
        Active = 13,
        CellCount = 14
    };

    struct Amounts {
        double amount = 0;
        double discount = 0;
        double subTotal = 0;
        double tax = 0;
        double total = 0;

        // False once a step has overflowed (an infinite amount, and "not a
        // number" in the steps after it).
        bool finite() const;
        // The amounts as the line shows and stores them, in cents: amount,
        // discount and tax each rounded from their exact values, the
        // subtotal and total made of those, so a line adds up as read
        // (amount - discount = subtotal, subtotal + tax = total).
        Amounts inCents() const;
    };

    // Double precision, nothing rounded between the steps; each product is
    // formed before its division by 100. Nothing is clamped.
    static Amounts compute(double quantity, double price, double discountPercent,
                           double taxPercent);
    // The same over field texts read in the user's locale (unreadable as 0).
    static Amounts compute(const QString& quantity, const QString& price,
                           const QString& discountPercent, const QString& taxPercent);

    // The text of cell index of a grid row ("" past its end). A cell that
    // holds a text is read in place, not copied: saves and sums read every
    // cell of thousands of lines; any other cell is converted into spare.
    static const QString& cellText(const QVector<QVariant>& cells, int index, QString& spare);

    // The stored columns of a line, in the order they are written.
    static const QStringList& columns();
    // The values of those columns for one grid row: the row's number,
    // product ID and name as their cell texts, the numbers as plainNumber
    // of the cell read in the user's locale (Active before TaxP).
    static QStringList values(const QString& headerId, const QVector<QVariant>& cells);
    // The same values handed to sink one by one in that order, each view
    // valid during its call, the numbers read with the user's locale's
    // symbols looked up beforehand: a save binds every line's values without
    // a list of texts and looks the symbols up once.
    static void eachValue(const QString& headerId, const QVector<QVariant>& cells,
                          const func::NumberSymbols& symbols,
                          const std::function<void(QAnyStringView)>& sink);
};

} // namespace brevoria
