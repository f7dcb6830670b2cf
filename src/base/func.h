#pragma once

#include <QColor>
#include <QString>
#include <QVariant>
#include <optional>

class QLocale;
class QTableView;
class QTextEdit;
class QWidget;

namespace brevoria {

// Number, colour and grid-cell conversions shared by every window.
//
// Rounding: every two-decimal text of the program rounds half away from
// zero, applied to the decimal the double stands for, its first 15
// significant digits (0.125 -> 0.13, -0.125 -> -0.13, and 2.675, held as
// 2.67499999..., -> 2.68, as typed); from 1e12 on, where those digits stop
// short of the third decimal, to its exact value. A value that rounds to
// zero is written without a minus sign.
class func {
public:
    func() = default;

    // Leading number of the text in the locale's format; 0 (logged) when
    // the text does not begin with a number.
    static double StrinToDouble(const QString& text);
    // A locale's number symbols, looked up once for reading many texts.
    struct NumberSymbols {
        explicit NumberSymbols(const QLocale& locale);
        QString decimal;
        QString group;
        QString minus;
    };
    // The same with the symbols of a locale looked up beforehand.
    static double StrinToDouble(const QString& text, const NumberSymbols& symbols);
    // The number read by StrinToDouble as pattern text ("0.00": no grouping).
    static QString VratiFormatDecimal(const QString& text);
    // Decimal integer with optional sign; an absent text is 0. Throws
    // NumberFormatError for anything else.
    static int StrinToInt(const std::optional<QString>& text);
    static QString IntToString(int value);
    // Shortest text that reads back as the same float, "." as separator.
    static QString FloatToString(float value);
    // "#RRGGBB"; "#000000" for an invalid (absent) colour.
    static QString getHTMLColor(const QColor& color);
    // Colours the selected text of the pane (or the text typed next) with
    // the swatch's background colour.
    static void SetColorPane(QTextEdit* pane, QWidget* swatch);
    // The pane's HTML with every colour of its styles as the colour text
    // ("color:#0779B4"); the pane's own toHtml() writes lower case.
    static QString paneHtml(const QTextEdit* pane);

    // Grid helpers; the grid's model must be the plain table model.
    static void DodajRedUTablicu(QTableView* grid, const QVariantList& values);
    static void UpdateRedUTablicu(QTableView* grid, const QVariantList& values, int row);
    static int VratiTablicaOznacenoInt(QTableView* grid, int column);
    static std::optional<QString> VratiTablicaOznacenoString(QTableView* grid, int column);

    // Two-decimal text in the locale's format with grouping.
    static QString twoDecimals(double value);
    static QString twoDecimals(double value, const QLocale& locale);
    // Pattern text "0.00" in the locale's symbols, without grouping.
    static QString patternText(double value);

    // A number as it is stored: '.' as separator, no grouping, at least one
    // fraction digit, as many as needed to read back the same double (22.5,
    // 100.0, 1.0). Not a number or infinite gives "0.0". Stored so, a value
    // reads the same under every locale.
    static QString plainNumber(double value);
    // The same text written into buffer, which holds 400 characters (the
    // smallest double's digits, the largest one's and ".0"); its end.
    static char* plainNumber(double value, char* buffer);
    // A stored number's text ("10.0", as the database returns a number) with
    // the user's decimal point and minus sign, the same digits in every
    // locale ("10,0" under a decimal comma); an exponent form is written out
    // as plainNumber first. A number stored earlier as a user's own text
    // whose last '.' or ',' is followed by one or two digits ("12,50",
    // "1.234,5", "1,234.56") takes that symbol as its decimal separator,
    // whatever the locale, and is written the same way without grouping
    // ("1234.5"). The result reads back as the stored value in the user's
    // locale. Any other text is returned unchanged and reads as the locale
    // reads it. The one reader of stored number texts.
    static QString storedNumberText(const QString& stored);

    // The value rounded to hundredths by the rule above (non-finite values
    // as they are); what a two-decimal text of it shows.
    static double roundedToCents(double value);
};

} // namespace brevoria
