#include "base/func.h"

#include "base/DatabaseError.h"
#include "base/NumberFormatError.h"
#include "base/PlainTableModel.h"

#include <QItemSelectionModel>
#include <QLocale>
#include <QLoggingCategory>
#include <QTableView>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcFunc, "func")

PlainTableModel* plainModel(QTableView* grid) {
    auto* model = grid ? qobject_cast<PlainTableModel*>(grid->model()) : nullptr;
    if (!model)
        throw std::invalid_argument("grid without a plain table model");
    return model;
}

int selectedModelRow(QTableView* grid) {
    const QItemSelectionModel* selection = grid->selectionModel();
    int row = -1;
    if (selection) {
        for (const QItemSelectionRange& range : selection->selection())
            if (row < 0 || range.top() < row)
                row = range.top();
    }
    if (row < 0)
        throw std::out_of_range("no selected row");
    return row;
}
} // namespace

double func::StrinToDouble(const QString& text) {
    const QLocale locale;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString minus = locale.negativeSign();

    QByteArray number; // canonical "-123.45" for an exact parse
    qsizetype i = 0;
    if (!minus.isEmpty() && text.startsWith(minus)) {
        number += '-';
        i += minus.size();
    }
    bool digits = false;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number += char(c.unicode());
            digits = true;
            ++i;
        } else if (digits && !group.isEmpty() && QStringView(text).mid(i).startsWith(group)) {
            i += group.size();
        } else {
            break;
        }
    }
    if (!decimal.isEmpty() && QStringView(text).mid(i).startsWith(decimal)) {
        const qsizetype fractionStart = i + decimal.size();
        qsizetype j = fractionStart;
        while (j < text.size() && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9'))
            ++j;
        if (j > fractionStart) {
            number += '.';
            number += text.mid(fractionStart, j - fractionStart).toLatin1();
            digits = true;
        }
    }
    if (!digits) {
        qCCritical(lcFunc).noquote() << QStringLiteral("Unparseable number: \"%1\"").arg(text);
        return 0.0;
    }
    return std::strtod(number.constData(), nullptr);
}

double func::roundedToCents(double value) {
    if (!std::isfinite(value))
        return value;
    // Far from a tie the scaled value rounds the same either way; only
    // near-ties need the exact digits.
    const double scaled = std::fabs(value) * 100.0;
    if (scaled < 1e15) {
        const double fraction = scaled - std::floor(scaled);
        if (std::fabs(fraction - 0.5) > 1e-6) {
            const double cents = std::floor(scaled) + (fraction > 0.5 ? 1.0 : 0.0);
            if (cents == 0.0)
                return 0.0;
            const double magnitude = cents / 100.0;
            return value < 0 ? -magnitude : magnitude;
        }
    }
    // Decide the tie on the exact binary value: printf gives the correctly
    // rounded digits, so look at them rather than at value * 100.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.40f", std::fabs(value));
    QByteArray exact(buffer);
    const qsizetype dot = exact.indexOf('.');
    const QByteArray kept = exact.left(dot + 3);
    const QByteArray rest = exact.mid(dot + 3);
    double magnitude = std::strtod(kept.constData(), nullptr);
    if (!rest.isEmpty() && rest.at(0) >= '5')
        magnitude = std::strtod(kept.constData(), nullptr) + 0.01;
    // Re-read through text so the result is the double nearest to the cents.
    std::snprintf(buffer, sizeof buffer, "%.2f", magnitude);
    magnitude = std::strtod(buffer, nullptr);
    if (magnitude == 0.0)
        return 0.0;
    return value < 0 ? -magnitude : magnitude;
}

QString func::twoDecimals(double value) {
    return twoDecimals(value, QLocale());
}

namespace {
// Two-decimal texts are written for every real cell of every list, so the
// common case is built by hand: ASCII digits, a sign and separators taken
// from the locale, groups of three. A locale whose own text differs from
// that (other digits, other grouping) keeps QLocale's formatting.
struct CentsFormat {
    bool usable = false;
    bool grouping = true;
    QString group;
    QString point;
    QString minus;
};

QString centsText(qint64 cents, const CentsFormat& format) {
    const bool negative = cents < 0;
    quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    char digits[24];
    int count = 0;
    quint64 whole = magnitude / 100;
    do {
        digits[count++] = char('0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    QString text;
    text.reserve(count + count / 3 + 6);
    if (negative)
        text += format.minus;
    for (int i = count - 1; i >= 0; --i) {
        text += QLatin1Char(digits[i]);
        if (format.grouping && i > 0 && i % 3 == 0)
            text += format.group;
    }
    text += format.point;
    const int fraction = int(magnitude % 100);
    text += QLatin1Char(char('0' + fraction / 10));
    text += QLatin1Char(char('0' + fraction % 10));
    return text;
}

const CentsFormat& centsFormat(const QLocale& locale) {
    thread_local QLocale cachedLocale;
    thread_local CentsFormat cached;
    thread_local bool known = false;
    if (known && cachedLocale == locale)
        return cached;
    CentsFormat format;
    format.grouping = !(locale.numberOptions() & QLocale::OmitGroupSeparator);
    format.group = locale.groupSeparator();
    format.point = locale.decimalPoint();
    format.minus = locale.negativeSign();
    format.usable = locale.zeroDigit() == QLatin1String("0");
    const qint64 probes[] = {
        0,       1,         5,           150, 1234,       99999,  100000,
        1234567, 123456789, 12345678901, -1,  -123456789, -99999, 123456789012345};
    for (const qint64 cents : probes) {
        if (!format.usable)
            break;
        format.usable = centsText(cents, format) == locale.toString(double(cents) / 100.0, 'f', 2);
    }
    cachedLocale = locale;
    cached = format;
    known = true;
    return cached;
}
} // namespace

QString func::twoDecimals(double value, const QLocale& locale) {
    const double rounded = roundedToCents(value);
    if (std::isfinite(rounded) && std::fabs(rounded) < 1e13) {
        const CentsFormat& format = centsFormat(locale);
        if (format.usable)
            return centsText(qint64(std::llround(rounded * 100.0)), format);
    }
    return locale.toString(rounded, 'f', 2);
}

QString func::patternText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(roundedToCents(value), 'f', 2);
}

QString func::VratiFormatDecimal(const QString& text) {
    return patternText(StrinToDouble(text));
}

int func::StrinToInt(const std::optional<QString>& text) {
    const QString t = text.value_or(QStringLiteral("0"));
    qsizetype i = 0;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        i = 1;
    if (i >= t.size())
        throw NumberFormatError(t);
    for (qsizetype j = i; j < t.size(); ++j)
        if (t.at(j) < QLatin1Char('0') || t.at(j) > QLatin1Char('9'))
            throw NumberFormatError(t);
    bool ok = false;
    const int value = t.toInt(&ok, 10);
    if (!ok)
        throw NumberFormatError(t);
    return value;
}

QString func::IntToString(int value) {
    return QString::number(value);
}

QString func::FloatToString(float value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0.0f)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");
    // Fewest significant digits that read back as the same float.
    char buffer[64];
    int precision = 1;
    for (; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, double(value));
        if (std::strtof(buffer, nullptr) == value)
            break;
    }
    const float magnitude = std::fabs(value);
    if (magnitude >= 1e-3f && magnitude < 1e7f) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, double(value));
        QString plain = QString::fromLatin1(buffer);
        if (plain.contains(QLatin1Char('e'))) // %g may still pick exponent form
            plain = QString::number(double(value), 'f', qMax(0, precision - 1));
        if (!plain.contains(QLatin1Char('.')))
            plain += QStringLiteral(".0");
        return plain;
    }
    // Scientific form as d.dddE±n
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, double(value));
    QString sci = QString::fromLatin1(buffer);
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString mantissa = sci.left(e);
    if (!mantissa.contains(QLatin1Char('.')))
        mantissa += QStringLiteral(".0");
    const int exponent = sci.mid(e + 1).toInt();
    return mantissa + QStringLiteral("E") + QString::number(exponent);
}

QString func::getHTMLColor(const QColor& color) {
    if (!color.isValid())
        return QStringLiteral("#000000");
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void func::SetColorPane(QTextEdit* pane, QWidget* swatch) {
    if (!pane)
        return;
    const QColor color = swatch ? swatch->palette().color(swatch->backgroundRole()) : QColor();
    QTextCharFormat format;
    format.setForeground(color.isValid() ? color : QColor(Qt::black));
    // The style text travels with the span so the stored HTML carries it.
    format.setProperty(QTextFormat::UserProperty, QStringLiteral("color:") + getHTMLColor(color));
    pane->mergeCurrentCharFormat(format);
}

void func::DodajRedUTablicu(QTableView* grid, const QVariantList& values) {
    PlainTableModel* model = plainModel(grid);
    model->addRow(PlainTableModel::Row(values.begin(), values.end()));
}

void func::UpdateRedUTablicu(QTableView* grid, const QVariantList& values, int row) {
    PlainTableModel* model = plainModel(grid);
    for (int i = 0; i + 1 < values.size(); ++i)
        model->setValueAt(values[i], row, i);
}

int func::VratiTablicaOznacenoInt(QTableView* grid, int column) {
    PlainTableModel* model = plainModel(grid);
    const QVariant v = model->valueAt(selectedModelRow(grid), column);
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return int(v.toLongLong());
    default:
        throw std::invalid_argument("cell does not hold an integer");
    }
}

std::optional<QString> func::VratiTablicaOznacenoString(QTableView* grid, int column) {
    PlainTableModel* model = plainModel(grid);
    const QVariant v = model->valueAt(selectedModelRow(grid), column);
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    if (v.typeId() != QMetaType::QString)
        throw std::invalid_argument("cell does not hold a text");
    return v.toString();
}

} // namespace brevoria
