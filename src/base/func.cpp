#include "base/func.h"

#include "base/DatabaseError.h"
#include "base/NumberFormatError.h"
#include "base/PlainTableModel.h"

#include <QItemSelectionModel>
#include <QLocale>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTableView>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QVarLengthArray>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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

func::NumberSymbols::NumberSymbols(const QLocale& locale)
    : decimal(locale.decimalPoint()), group(locale.groupSeparator()), minus(locale.negativeSign()) {
}

double func::StrinToDouble(const QString& text) {
    return StrinToDouble(text, NumberSymbols(QLocale()));
}

double func::StrinToDouble(const QString& text, const NumberSymbols& symbols) {
    const QString& decimal = symbols.decimal;
    const QString& group = symbols.group;
    const QString& minus = symbols.minus;
    const QStringView view(text);
    // Whether the symbol stands at i; nearly always a single character.
    const auto symbolAt = [view](qsizetype i, const QString& symbol) {
        if (symbol.size() == 1)
            return i < view.size() && view[i] == symbol[0];
        return view.mid(i).startsWith(symbol);
    };

    // Canonical "-123.45" for an exact parse; on the stack for the usual
    // short cell texts, as a save reads ten of them per line.
    QVarLengthArray<char, 64> number;
    qsizetype i = 0;
    if (!minus.isEmpty() && symbolAt(0, minus)) {
        number.append('-');
        i += minus.size();
    }
    bool digits = false;
    while (i < view.size()) {
        const QChar c = view[i];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            number.append(char(c.unicode()));
            digits = true;
            ++i;
        } else if (digits && !group.isEmpty() && symbolAt(i, group)) {
            i += group.size();
        } else {
            break;
        }
    }
    if (!decimal.isEmpty() && symbolAt(i, decimal)) {
        const qsizetype fractionStart = i + decimal.size();
        qsizetype j = fractionStart;
        while (j < view.size() && view[j] >= QLatin1Char('0') && view[j] <= QLatin1Char('9'))
            ++j;
        if (j > fractionStart) {
            number.append('.');
            for (qsizetype k = fractionStart; k < j; ++k)
                number.append(char(view[k].unicode()));
            digits = true;
        }
    }
    if (!digits) {
        qCCritical(lcFunc).noquote() << QStringLiteral("Unparseable number: \"%1\"").arg(text);
        return 0.0;
    }
    // from_chars reads the canonical text whatever the C library's locale.
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(number.constData(), number.constData() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too small for a double is as good as 0; too large has no value.
        const std::string_view canonical(number.constData(), size_t(number.size()));
        const std::string_view whole = canonical.substr(0, canonical.find('.'));
        if (whole.find_first_not_of("-0") == std::string_view::npos)
            return 0.0;
        value = HUGE_VAL;
    }
    if (error == std::errc::invalid_argument || !std::isfinite(value)) {
        qCCritical(lcFunc).noquote() << QStringLiteral("Number out of range: \"%1\"").arg(text);
        return 0.0;
    }
    return value;
}

namespace {
// The magnitude of a double rounded half away from zero to two decimals, on
// its exact decimal expansion: whole digits, '.', two digits.
std::string exactCentsDigits(double magnitude) {
    // Forty fraction digits are exact enough: no double above 1e-21 comes
    // within 1e-37 of a third-decimal tie without being on it.
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 40);
    if (error != std::errc())
        return "0.00";
    std::string digits(buffer, end);
    const std::size_t point = digits.find('.');
    const bool up = digits.at(point + 3) >= '5';
    digits.resize(point + 3);
    if (up) {
        std::size_t i = digits.size();
        while (i-- > 0) {
            if (digits[i] == '.')
                continue;
            if (digits[i] != '9') {
                ++digits[i];
                break;
            }
            digits[i] = '0';
            if (i == 0)
                digits.insert(digits.begin(), '1');
        }
    }
    return digits;
}

// The cents of the decimal the magnitude stands for, its first 15
// significant digits, rounded half away from zero. A figure typed with up to
// 15 digits keeps them, and so does a line's arithmetic on such figures while
// its exact result has no more: 0.475, held as 0.47499999..., is the tie it
// was typed as. nullopt from 1e12 on, where 15 digits stop short of the
// third decimal.
std::optional<double> typedCents(double magnitude) {
    // d.dddddddddddddde±dd
    char buffer[32];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14)
            .ptr;
    int exponent = 0;
    std::from_chars(buffer + 18, end, exponent);
    if (buffer[17] == '-')
        exponent = -exponent;
    // The digits before this one are whole cents.
    const int third = exponent + 3;
    if (third > 14)
        return std::nullopt;
    const auto digit = [&buffer](int i) { return buffer[i == 0 ? 0 : i + 1] - '0'; };
    long long cents = 0;
    for (int i = 0; i < third; ++i)
        cents = cents * 10 + digit(i);
    if (third >= 0 && digit(third) >= 5)
        ++cents;
    return double(cents);
}

// Far from a tie the scaled value rounds as typedCents and the exact digits
// do: the 15 digits and the product move it by less than 2^-47 of itself.
// Gives the cents, or nullopt near a tie. It spares the digits for nearly
// every amount a list shows (bench_lists).
std::optional<double> quickCents(double magnitude) {
    const double scaled = magnitude * 100.0;
    if (scaled >= 1e15)
        return std::nullopt;
    const double fraction = scaled - std::floor(scaled);
    if (std::fabs(fraction - 0.5) <= 1e-6 + scaled * 0x1p-47)
        return std::nullopt;
    return std::floor(scaled) + (fraction > 0.5 ? 1.0 : 0.0);
}
} // namespace

double func::roundedToCents(double value) {
    if (!std::isfinite(value))
        return value;
    const double absolute = std::fabs(value);
    double magnitude = 0.0;
    std::optional<double> cents = quickCents(absolute);
    if (!cents)
        cents = typedCents(absolute);
    if (cents) {
        magnitude = *cents / 100.0;
    } else {
        const std::string digits = exactCentsDigits(absolute);
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    }
    if (magnitude == 0.0)
        return 0.0;
    return value < 0 ? -magnitude : magnitude;
}

QString func::twoDecimals(double value) {
    return twoDecimals(value, QLocale());
}

// Qt's own text: hand-written digits gained 4 ms of a 115 ms section switch
// at 10,000 invoices in bench_lists, nothing a user would notice.
QString func::twoDecimals(double value, const QLocale& locale) {
    return locale.toString(roundedToCents(value), 'f', 2);
}

QString func::patternText(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return twoDecimals(value, locale);
}

namespace {
// The text of a value that is the double nearest to a whole number of
// hundredths (what two-decimal fields hold), written from that number:
// below 1e13 it has at most 15 digits, so no shorter text reads back as
// the same double and it is the shortest text. nullptr for other values.
char* plainCentsText(double value, char* out) {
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
} // namespace

char* func::plainNumber(double value, char* buffer) {
    if (!std::isfinite(value))
        value = 0;
    if (value == 0)
        value = 0; // no "-0.0"
    if (char* end = plainCentsText(value, buffer))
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

QString func::plainNumber(double value) {
    char buffer[400];
    return QString::fromLatin1(buffer, plainNumber(value, buffer) - buffer);
}

namespace {
// A number stored earlier as a user's own text ("12,50", "1.234,56",
// "1,234.5"): where the last '.' or ',' is followed by one or two digits
// only, it is the decimal separator, as a group separator is always
// followed by three. Before it an optional minus sign and whole digits,
// grouped by one other symbol. Gives the number as "-1234.56"; nullopt for
// any other text.
std::optional<QString> decimalSeparatorNumber(const QString& stored) {
    static const QRegularExpression form(QStringLiteral(
        "^([-\\x{2212}]?)((?:[0-9]{1,3}(?:([.,'\\x{2019}\\x{00A0}\\x{202F} ])[0-9]{3})"
        "(?:\\3[0-9]{3})*|[0-9]*))([.,])([0-9]{1,2})$"));
    const QRegularExpressionMatch match = form.match(stored);
    if (!match.hasMatch() || match.captured(3) == match.captured(4))
        return std::nullopt;
    QString whole = match.captured(2);
    if (match.capturedLength(3) > 0)
        whole.remove(match.captured(3));
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    return (match.capturedLength(1) > 0 ? QStringLiteral("-") : QString()) + whole +
           QLatin1Char('.') + match.captured(5);
}
} // namespace

QString func::storedNumberText(const QString& stored) {
    static const QRegularExpression plain(
        QStringLiteral("^-?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?$"));
    const QRegularExpressionMatch match = plain.match(stored);
    QString digits;
    if (!match.hasMatch()) {
        const std::optional<QString> own = decimalSeparatorNumber(stored);
        if (!own)
            return stored;
        digits = *own;
    } else if (match.capturedLength(2) > 0) {
        // An exponent does not read in the user's locale: the same value
        // written as a plain number first.
        bool ok = false;
        const double value = QLocale::c().toDouble(stored, &ok);
        if (!ok || !std::isfinite(value))
            return stored;
        digits = plainNumber(value);
    } else {
        digits = stored;
    }
    // The stored digits as they are, so "20.0" shows the same digits in
    // every locale; only the symbols are the user's.
    const QLocale locale;
    return digits.replace(QLatin1Char('-'), locale.negativeSign())
        .replace(QLatin1Char('.'), locale.decimalPoint());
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
    // to_chars gives the fewest digits that read back as the same float,
    // with '.' whatever the C library's locale.
    char buffer[64];
    const float magnitude = std::fabs(value);
    if (magnitude >= 1e-3f && magnitude < 1e7f) {
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        QString plain = QString::fromLatin1(buffer, result.ptr - buffer);
        if (!plain.contains(QLatin1Char('.')))
            plain += QStringLiteral(".0");
        return plain;
    }
    // Scientific form as d.dddE±n
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const QString sci = QString::fromLatin1(buffer, result.ptr - buffer);
    const qsizetype e = sci.indexOf(QLatin1Char('e'));
    QString mantissa = sci.left(e);
    if (!mantissa.contains(QLatin1Char('.')))
        mantissa += QStringLiteral(".0");
    QString exponent = sci.mid(e + 1);
    const bool negative = exponent.startsWith(QLatin1Char('-'));
    exponent.remove(0, 1);
    while (exponent.size() > 1 && exponent.startsWith(QLatin1Char('0')))
        exponent.remove(0, 1);
    return mantissa + QStringLiteral("E") + (negative ? QStringLiteral("-") : QString()) + exponent;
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
    // The inline element's style text travels with the run, for writers of
    // the pane's HTML that carry it.
    format.setProperty(QTextFormat::UserProperty, QStringLiteral("color:") + getHTMLColor(color));
    pane->mergeCurrentCharFormat(format);
}

QString func::paneHtml(const QTextEdit* pane) {
    if (!pane)
        return QString();
    // The pane writes its colours in lower case; the program's colour text
    // is upper case. Only style attributes are touched, never the text.
    const QString html = pane->toHtml();
    static const QRegularExpression style(QStringLiteral("style=\"[^\"]*\""));
    static const QRegularExpression hex(QStringLiteral("#[0-9a-fA-F]{6}\\b"));
    QString out;
    out.reserve(html.size());
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : style.globalMatch(html)) {
        out += QStringView(html).mid(done, m.capturedStart() - done);
        QString attribute = m.captured();
        for (const QRegularExpressionMatch& colour : hex.globalMatch(m.captured()))
            attribute.replace(colour.capturedStart(), colour.capturedLength(),
                              colour.captured().toUpper());
        out += attribute;
        done = m.capturedEnd();
    }
    out += QStringView(html).mid(done);
    return out;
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
