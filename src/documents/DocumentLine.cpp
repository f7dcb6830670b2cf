#include "documents/DocumentLine.h"

#include "base/func.h"

#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace brevoria {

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

namespace {
// The text of a value that is the double nearest to a whole number of
// hundredths (what two-decimal fields hold), written from that number:
// below 1e13 it has at most 15 digits, so no shorter text reads back as
// the same double and it is the shortest text. nullptr for other values.
char* centsText(double value, char* out) {
    const double scaled = value * 100;
    if (!(std::fabs(scaled) < 1e15))
        return nullptr;
    const long long cents = std::llround(scaled);
    if (double(cents) / 100 != value)
        return nullptr;
    if (cents < 0)
        *out++ = '-';
    const unsigned long long magnitude = cents < 0 ? 0ULL - cents : cents;
    out = std::to_chars(out, out + 20, magnitude / 100).ptr;
    *out++ = '.';
    const unsigned fraction = unsigned(magnitude % 100);
    *out++ = char('0' + fraction / 10);
    if (fraction % 10 != 0)
        *out++ = char('0' + fraction % 10);
    return out;
}

// plainNumber's text written into buffer, which holds 400 characters:
// the smallest double's digits, the largest one's and ".0". Its end.
char* writePlainNumber(double value, char* buffer) {
    if (!std::isfinite(value))
        value = 0;
    if (value == 0)
        value = 0; // no "-0.0"
    if (char* end = centsText(value, buffer))
        return end;
    char* end = nullptr;
    if (std::fabs(value) < 1e15) {
        // Below 1e15 the shortest fixed text is the same as Qt's; above it
        // the two pad their digits differently.
        const auto result = std::to_chars(buffer, buffer + 398, value, std::chars_format::fixed);
        if (result.ec == std::errc())
            end = result.ptr;
    }
    if (!end) {
        const QByteArray text =
            QString::number(value, 'f', QLocale::FloatingPointShortest).toLatin1();
        end = std::copy_n(text.constData(), std::min<qsizetype>(text.size(), 398), buffer);
    }
    if (std::find(buffer, end, '.') == end) {
        *end++ = '.';
        *end++ = '0';
    }
    return end;
}
} // namespace

QString DocumentLine::plainNumber(double value) {
    char buffer[400];
    return QString::fromLatin1(buffer, writePlainNumber(value, buffer) - buffer);
}

QString DocumentLine::fieldText(const QString& stored) {
    static const QRegularExpression plain(
        QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    const QLocale locale;
    if (locale.decimalPoint() == QLatin1String(".") && !stored.contains(QLatin1Char('e')) &&
        !stored.contains(QLatin1Char('E')))
        return stored; // already reads back in this locale
    if (!plain.match(stored).hasMatch())
        return stored;
    bool ok = false;
    const double value = QLocale::c().toDouble(stored, &ok);
    if (!ok || !std::isfinite(value))
        return stored;
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown.toString(value, 'f', QLocale::FloatingPointShortest);
}

const QStringList& DocumentLine::columns() {
    static const QStringList names = {
        QStringLiteral("IDZ"),      QStringLiteral("No"),       QStringLiteral("IDProduct"),
        QStringLiteral("Product"),  QStringLiteral("Quantity"), QStringLiteral("Price"),
        QStringLiteral("Amount"),   QStringLiteral("DiscP"),    QStringLiteral("Disc"),
        QStringLiteral("SubTotal"), QStringLiteral("Tax"),      QStringLiteral("Total"),
        QStringLiteral("Active"),   QStringLiteral("TaxP")};
    return names;
}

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
    char buffer[400];
    const auto number = [&](int index) {
        const char* end = writePlainNumber(func::StrinToDouble(cell(index), symbols), buffer);
        sink(QLatin1StringView(buffer, end - buffer));
    };
    sink(headerId);
    sink(cell(No));
    sink(cell(IDProduct));
    sink(cell(Product));
    for (const Cell index :
         {Quantity, Price, Amount, DiscP, Disc, SubTotal, Tax, Total, Active, TaxP})
        number(index);
}

} // namespace brevoria
