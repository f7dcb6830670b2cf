/*
 * Shows a grid cell as two-decimal text. displayText turns the cell into a number, and format
 * writes it without grouping and without the zero before the separator.
 */
#include "documents/DecimalFormatRenderer.h"

#include "base/func.h"

#include <QLocale>

namespace brevoria {

QString DecimalFormatRenderer::displayText(const QVariant& value, const QLocale& locale) const {
    bool ok = false;
    double number = value.toDouble(&ok);
    if (!ok || value.typeId() == QMetaType::QString)
        number = func::StrinToDouble(value.toString());
    return format(number, locale);
}

QString DecimalFormatRenderer::format(double value, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = func::twoDecimals(value, plain);
    // The pattern "#.00" writes no integer digit for a value below one.
    const QString zero = plain.zeroDigit() + plain.decimalPoint();
    // The leading zero is removed for a positive or a negative value: "0.50" becomes ".50" and
    // "-0.50" becomes "-.50", while "10.50" is left unchanged.
    if (text.startsWith(zero))
        text.remove(0, plain.zeroDigit().size());
    else if (text.startsWith(plain.negativeSign() + zero))
        text.remove(plain.negativeSign().size(), plain.zeroDigit().size());
    return text;
}

} // namespace brevoria
