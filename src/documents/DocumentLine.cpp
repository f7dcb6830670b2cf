#include "documents/DocumentLine.h"

#include "base/func.h"

#include <QLocale>
#include <QRegularExpression>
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

QString DocumentLine::plainNumber(double value) {
    if (!std::isfinite(value))
        return QStringLiteral("0.0");
    if (value == 0)
        value = 0; // no "-0.0"
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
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

QStringList DocumentLine::values(const QString& headerId, const QVector<QVariant>& cells) {
    const auto cell = [&cells](int index) { return cells.value(index).toString(); };
    const auto number = [&cell](int index) {
        return plainNumber(func::StrinToDouble(cell(index)));
    };
    return {headerId,      cell(No),       cell(IDProduct), cell(Product), number(Quantity),
            number(Price), number(Amount), number(DiscP),   number(Disc),  number(SubTotal),
            number(Tax),   number(Total),  number(Active),  number(TaxP)};
}

} // namespace brevoria
