/*
 * Tests the number, colour and table helpers in func under Qt Test, most of them data-driven so
 * that each row sets the default QLocale and checks one input. The readers are checked by value
 * and by the severe messages a LogCapture counts under the "func" category. The writers are
 * checked for half-away-from-zero rounding to cents and for separators. The colour and grid
 * helpers are driven on real QTextEdit and QTableView widgets. The QLocale default is shared state
 * between rows, and cleanup puts enUS back after each test.
 */
#include "LogCapture.h"
#include "base/DatabaseError.h"
#include "base/NumberFormatError.h"
#include "base/PlainTableModel.h"
#include "base/func.h"

#include <QTableView>
#include <QTextEdit>
#include <QtTest>
#include <clocale>
#include <cmath>
#include <string>

using namespace brevoria;

namespace {
// The two locales are mirror images: enUS writes a decimal point and comma grouping, deDE a
// decimal comma and point grouping, so a wrong separator shows up in either.
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QLocale deDE(QLocale::German, QLocale::Germany);
} // namespace

class tst_func : public QObject {
    Q_OBJECT
private slots:
    // Without this reset a German default left by one test's last row would change how the next
    // test reads and writes numbers.
    void cleanup() { QLocale::setDefault(enUS); }

    // Each _data function fills the rows for the test of the same name, and Qt runs that test once
    // per row with the row's columns fetched by QFETCH.
    void strinToDouble_data();
    void strinToDouble();
    void twoDecimalTexts_data();
    void twoDecimalTexts();
    void vratiFormatDecimal_data();
    void vratiFormatDecimal();
    void strinToInt_data();
    void strinToInt();
    void numberTextsIgnoreCLibraryLocale_data();
    void numberTextsIgnoreCLibraryLocale();
    void floatToString_data();
    void floatToString();
    void htmlColor();
    void setColorPane_data();
    void setColorPane();
    void gridHelpers();
    void gridHelpersFailToCaller();
};

// A severe value of 1 marks a failed read, which returns 0.0 and logs one severe message; 0 means
// the text read without complaint.
void tst_func::strinToDouble_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("severe");
    QTest::newRow("en plain") << enUS << "-3.5" << -3.5 << 0;
    QTest::newRow("en grouping") << enUS << "1,234.5" << 1234.5 << 0;
    // In enUS a comma only groups digits, so "12,50" reads as 1250 rather than 12.5; the deDE row
    // "12.50" shows the same with a point.
    QTest::newRow("en comma is grouping") << enUS << "12,50" << 1250.0 << 0;
    // Text after the number is dropped silently, while a leading blank, like an empty string or
    // letters, is a failed read that logs.
    QTest::newRow("en trailing text") << enUS << "12abc" << 12.0 << 0;
    QTest::newRow("en leading decimal") << enUS << ".5" << 0.5 << 0;
    QTest::newRow("en every digit counts") << enUS << "0.125" << 0.125 << 0;
    QTest::newRow("en empty") << enUS << "" << 0.0 << 1;
    QTest::newRow("en leading blank") << enUS << " 5" << 0.0 << 1;
    QTest::newRow("en letters") << enUS << "abc" << 0.0 << 1;
    QTest::newRow("en lone minus") << enUS << "-" << 0.0 << 1;
    QTest::newRow("de decimal comma") << deDE << "12,50" << 12.5 << 0;
    QTest::newRow("de grouping and comma") << deDE << "1.234,5" << 1234.5 << 0;
    QTest::newRow("de point is grouping") << deDE << "12.50" << 1250.0 << 0;
    QTest::newRow("de negative") << deDE << "-0,75" << -0.75 << 0;
    // A number too large for a double does not read; one too small is 0.
    const QString huge = QString(400, QLatin1Char('9'));
    // 400 nines exceed the largest double (about 1.8e308), so the read fails; a fraction or a
    // minus sign does not save it.
    QTest::newRow("en too large") << enUS << huge << 0.0 << 1;
    QTest::newRow("en too large with fraction") << enUS << huge + ".5" << 0.0 << 1;
    QTest::newRow("de too large negative") << deDE << "-" + huge + ",5" << 0.0 << 1;
    // A 1 in the 401st decimal place underflows to 0.0 and counts as a good read, with no severe
    // message.
    QTest::newRow("en too small") << enUS << "0." + QString(400, QLatin1Char('0')) + "1" << 0.0
                                  << 0;
    // Seventeen digits followed by 292 zeros make 309 digits, i.e. 1.7976931348623157e308, the
    // largest finite double, which must still read exactly.
    QTest::newRow("en largest double")
        << enUS << "17976931348623157" + QString(292, QLatin1Char('0')) << 1.7976931348623157e308
        << 0;
}

// The default locale decides the separators the reader accepts, so it is set before the call.
void tst_func::strinToDouble() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(int, severe);
    QLocale::setDefault(locale);
    test::LogCapture log;
    QCOMPARE(func::StrinToDouble(text), expected);
    QCOMPARE(log.severe("func"), severe);
}

// twoDecimals gives locale grouping and decimal separator; patternText rounds the same way but
// leaves out grouping, e.g. 1234.5 in deDE gives "1.234,50" and "1234,50".
void tst_func::twoDecimalTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("twoDecimals");
    QTest::addColumn<QString>("pattern");
    // Half away from zero.
    QTest::newRow("tie up") << enUS << 0.125 << "0.13"
                            << "0.13";
    QTest::newRow("tie negative") << enUS << -0.125 << "-0.13"
                                  << "-0.13";
    // 0.375 is held exactly in binary, so this is a true tie and goes up to 0.38.
    QTest::newRow("exact tie 0.375") << enUS << 0.375 << "0.38"
                                     << "0.38";
    QTest::newRow("grouping") << enUS << 1234.5 << "1,234.50"
                              << "1234.50";
    QTest::newRow("millions") << enUS << -1234567.891 << "-1,234,567.89"
                              << "-1234567.89";
    // A negative value that rounds to zero is written "0.00", not "-0.00".
    QTest::newRow("negative rounds to zero") << enUS << -0.001 << "0.00"
                                             << "0.00";
    QTest::newRow("half") << enUS << 0.5 << "0.50"
                          << "0.50";
    QTest::newRow("de grouping") << deDE << 1234.5 << "1.234,50"
                                 << "1234,50";
    QTest::newRow("de tie") << deDE << 0.125 << "0,13"
                            << "0,13";
    QTest::newRow("de negative") << deDE << -2.5 << "-2,50"
                                 << "-2,50";
    // Ties decided on the exact value where a cent is a few bits wide.
    QTest::newRow("tie above 3.5e13") << enUS << 38135535507780.125 << "38,135,535,507,780.13"
                                      << "38135535507780.13";
    // Near 9e13 a double step is about 0.016, so a cent is only a few steps wide and the tie must
    // be decided on the value itself.
    QTest::newRow("tie above 9e13") << enUS << 92097264223129.375 << "92,097,264,223,129.38"
                                    << "92097264223129.38";
    QTest::newRow("de negative tie above 3.5e13")
        << deDE << -38135535507780.125 << "-38.135.535.507.780,13"
        << "-38135535507780,13";
    // 562949953421312 is 2^49, where doubles lie 0.125 apart: .125 is held exactly but .13 cannot
    // be, and the text must still show .13.
    QTest::newRow("tie where the double cannot hold the cent")
        << enUS << 562949953421312.125 << "562,949,953,421,312.13"
        << "562949953421312.13";
    // All 21 integer digits appear in full, grouped, with no exponent form.
    QTest::newRow("1e20") << enUS << 1e20 << "100,000,000,000,000,000,000.00"
                          << "100000000000000000000.00";

    // A typed tie is a tie, on whichever side of it the double lies
    // (0.475 is held as 0.47499999..., 5.985 as 5.98500000...1).
    QTest::newRow("0.475") << enUS << 0.475 << "0.48"
                           << "0.48";
    QTest::newRow("-0.475") << enUS << -0.475 << "-0.48"
                            << "-0.48";
    QTest::newRow("0.285") << enUS << 0.285 << "0.29"
                           << "0.29";
    QTest::newRow("5.985") << enUS << 5.985 << "5.99"
                           << "5.99";
    QTest::newRow("91.485") << enUS << 91.485 << "91.49"
                            << "91.49";
    QTest::newRow("407.385") << enUS << 407.385 << "407.39"
                             << "407.39";
    QTest::newRow("2.675") << enUS << 2.675 << "2.68"
                           << "2.68";
    QTest::newRow("1.005") << enUS << 1.005 << "1.01"
                           << "1.01";
    QTest::newRow("-1.005") << enUS << -1.005 << "-1.01"
                            << "-1.01";
    QTest::newRow("9876543.215") << enUS << 9876543.215 << "9,876,543.22"
                                 << "9876543.22";
    QTest::newRow("-9876543.215") << enUS << -9876543.215 << "-9,876,543.22"
                                  << "-9876543.22";
    QTest::newRow("1234567.125") << enUS << 1234567.125 << "1,234,567.13"
                                 << "1234567.13";
    QTest::newRow("123456789012.345") << enUS << 123456789012.345 << "123,456,789,012.35"
                                      << "123456789012.35";
    // Ties made by the arithmetic of typed figures.
    QTest::newRow("19 % of 25 x 0.10") << enUS << 19 * (25 * 0.1) / 100 << "0.48"
                                       << "0.48";
    // The product stands for 19 % of 1.50, i.e. 0.285 as typed, and must show 0.29 whichever side
    // of the tie the double result falls on.
    QTest::newRow("19 % of 15 x 0.10") << enUS << 19 * (15 * 0.1) / 100 << "0.29"
                                       << "0.29";
    QTest::newRow("0.33 x 1234.50") << enUS << 0.33 * 1234.5 << "407.39"
                                    << "407.39";
    QTest::newRow("7 % of 85.50") << enUS << 7 * 85.5 / 100 << "5.99"
                                  << "5.99";
    QTest::newRow("85.50 and 7 %") << enUS << 7.0 / 100 * 85.5 + 85.5 << "91.49"
                                   << "91.49";
    // 19 % of 0.50 added to 0.50 is 0.595, which shows as 0.60.
    QTest::newRow("0.50 and 19 %") << enUS << 19.0 / 100 * 0.5 + 0.5 << "0.60"
                                   << "0.60";
    // Near ties round to the nearer cent.
    QTest::newRow("0.4749") << enUS << 0.4749 << "0.47"
                            << "0.47";
    QTest::newRow("0.4751") << enUS << 0.4751 << "0.48"
                            << "0.48";
    QTest::newRow("-0.4749") << enUS << -0.4749 << "-0.47"
                             << "-0.47";
    // Eight decimal figures are kept by the double, so this stays below the tie and shows 0.47,
    // unlike the sixteen-figure row below.
    QTest::newRow("0.47499999") << enUS << 0.47499999 << "0.47"
                                << "0.47";
    // Fourteen figures still keep the value below 0.005, so it rounds down to 0.00.
    QTest::newRow("0.00499999999999") << enUS << 0.00499999999999 << "0.00"
                                      << "0.00";
    QTest::newRow("0.005") << enUS << 0.005 << "0.01"
                           << "0.01";
    QTest::newRow("-0.005") << enUS << -0.005 << "-0.01"
                            << "-0.01";
    // Sixteen figures are more than a double keeps: read as 0.005.
    QTest::newRow("0.004999999999999999") << enUS << 0.004999999999999999 << "0.01"
                                          << "0.01";
    // Rounded to zero, without a minus sign.
    QTest::newRow("-0.0049") << enUS << -0.0049 << "0.00"
                             << "0.00";
    // The minus sign goes when the result rounds to zero, in either locale.
    QTest::newRow("-0.00499999999999") << enUS << -0.00499999999999 << "0.00"
                                       << "0.00";
    QTest::newRow("de 0.475") << deDE << 0.475 << "0,48"
                              << "0,48";
    QTest::newRow("de -407.385") << deDE << -407.385 << "-407,39"
                                 << "-407,39";
    QTest::newRow("de 9876543.215") << deDE << 9876543.215 << "9.876.543,22"
                                    << "9876543,22";
    QTest::newRow("de -0.0049") << deDE << -0.0049 << "0,00"
                                << "0,00";
}

// Both writers are checked on the same value and locale, so their rounding always agrees.
void tst_func::twoDecimalTexts() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, twoDecimals);
    QFETCH(QString, pattern);
    QLocale::setDefault(locale);
    QCOMPARE(func::twoDecimals(value), twoDecimals);
    QCOMPARE(func::patternText(value), pattern);
}

// The text is read in the default locale and written back with two decimals and no grouping, e.g.
// "1,234.5" becomes "1234.50"; a failed read writes zero in the locale's form and logs one severe
// message.
void tst_func::vratiFormatDecimal_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("severe");
    QTest::newRow("en grouped") << enUS << "1,234.5"
                                << "1234.50" << 0;
    QTest::newRow("en letters") << enUS << "abc"
                                << "0.00" << 1;
    QTest::newRow("en tie") << enUS << "0.125"
                            << "0.13" << 0;
    QTest::newRow("en typed tie") << enUS << "0.475"
                                  << "0.48" << 0;
    QTest::newRow("de typed tie") << deDE << "-2,675"
                                  << "-2,68" << 0;
    QTest::newRow("de letters") << deDE << "abc"
                                << "0,00" << 1;
    QTest::newRow("de comma") << deDE << "7,5"
                              << "7,50" << 0;
    // The oversized number fails like letters do and gives "0.00" rather than an overflowed value.
    QTest::newRow("en too large") << enUS << QString(400, QLatin1Char('9')) << "0.00" << 1;
}

void tst_func::vratiFormatDecimal() {
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(int, severe);
    QLocale::setDefault(locale);
    test::LogCapture log;
    QCOMPARE(func::VratiFormatDecimal(text), expected);
    QCOMPARE(log.severe("func"), severe);
}

// An absent value reads as 0 without an error, while an empty string throws; the range ends at
// 2147483647, and one more throws.
void tst_func::strinToInt_data() {
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("expected");
    QTest::newRow("absent") << true << "" << false << 0;
    QTest::newRow("plain") << false << "42" << false << 42;
    QTest::newRow("signs") << false << "-17" << false << -17;
    QTest::newRow("plus") << false << "+8" << false << 8;
    QTest::newRow("max") << false << "2147483647" << false << 2147483647;
    QTest::newRow("empty") << false << "" << true << 0;
    QTest::newRow("decimal") << false << "1.5" << true << 0;
    QTest::newRow("blank") << false << " 1" << true << 0;
    QTest::newRow("overflow") << false << "2147483648" << true << 0;
    QTest::newRow("sign only") << false << "-" << true << 0;
}

void tst_func::strinToInt() {
    QFETCH(bool, absent);
    QFETCH(QString, text);
    QFETCH(bool, fails);
    QFETCH(int, expected);
    // The absent flag turns the row into std::nullopt, so an empty string and no string at all can
    // be checked separately.
    const std::optional<QString> input = absent ? std::nullopt : std::optional<QString>(text);
    if (fails) {
        // Every failing row must throw NumberFormatError rather than return a value.
        QVERIFY_THROWS_EXCEPTION(NumberFormatError, func::StrinToInt(input));
    } else {
        QCOMPARE(func::StrinToInt(input), expected);
    }
}

// For the read rows the input is written in the row's locale; expected reads are printed in C form
// with 17 significant digits, so "12,5" under deDE must come back as "12.5".
void tst_func::numberTextsIgnoreCLibraryLocale_data() {
    QTest::addColumn<QString>("kind"); // read, two, pattern or float
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("input"); // a C-locale number for the writers
    QTest::addColumn<QString>("expected");
    QTest::newRow("en read") << "read" << enUS << "12.5"
                             << "12.5";
    QTest::newRow("de read") << "read" << deDE << "12,5"
                             << "12.5";
    QTest::newRow("de read fraction") << "read" << deDE << "0,125"
                                      << "0.125";
    QTest::newRow("en two-decimal tie") << "two" << enUS << "0.125"
                                        << "0.13";
    QTest::newRow("en two-decimal typed tie") << "two" << enUS << "2.675"
                                              << "2.68";
    QTest::newRow("de two-decimal huge tie") << "two" << deDE << "38135535507780.125"
                                             << "38.135.535.507.780,13";
    QTest::newRow("de pattern") << "pattern" << deDE << "0.125"
                                << "0,13";
    QTest::newRow("float plain") << "float" << enUS << "1.5"
                                 << "1.5";
    // The exponent is written with a capital E and at least one decimal digit.
    QTest::newRow("float scientific") << "float" << enUS << "1.25e10"
                                      << "1.25E10";
}

void tst_func::numberTextsIgnoreCLibraryLocale() {
    QFETCH(QString, kind);
    QFETCH(QLocale, locale);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // The C library's numeric locale as a decimal-comma desktop sets it.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // With no German C locale installed the test cannot create the decimal-comma setting it exists
    // to check.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("de_DE.UTF-8 is not generated on this machine");
    // The destructor puts the saved LC_NUMERIC back when the function returns, including when a
    // QCOMPARE fails and returns early.
    struct Restore {
        std::string name;
        ~Restore() { std::setlocale(LC_NUMERIC, name.c_str()); }
    } restore{previous};
    QLocale::setDefault(locale);
    // The writer rows need a number that depends on neither the C nor the Qt default locale.
    const double number = input.toDouble(); // QString reads C-locale text itself
    QString actual;
    // Read prints the parsed double with 17 digits; pattern first writes the number in the row's
    // locale with three decimals, e.g. 0.125 in deDE as "0,125", then reads and rounds it to
    // "0,13".
    if (kind == QLatin1String("read"))
        actual = QString::number(func::StrinToDouble(input), 'g', 17);
    else if (kind == QLatin1String("two"))
        actual = func::twoDecimals(number);
    else if (kind == QLatin1String("pattern"))
        actual = func::VratiFormatDecimal(locale.toString(number, 'f', 3));
    else
        actual = func::FloatToString(float(number));
    QCOMPARE(actual, expected);
}

// Whole floats keep ".0", and large or small ones switch to E notation: 1e10 gives "1.0E10" and
// 1e-4 gives "1.0E-4"; 0.1f comes out as "0.1", not the digits of its widened double.
void tst_func::floatToString_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.1") << 1.1f << "1.1";
    QTest::newRow("whole") << 100.0f << "100.0";
    QTest::newRow("negative") << -0.5f << "-0.5";
    QTest::newRow("large") << 1.0e10f << "1.0E10";
    QTest::newRow("small") << 1.0e-4f << "1.0E-4";
    QTest::newRow("0.1") << 0.1f << "0.1";
}

void tst_func::floatToString() {
    QFETCH(float, value);
    QFETCH(QString, expected);
    QLocale::setDefault(deDE); // never the locale's separator
    QCOMPARE(func::FloatToString(value), expected);
}

// Hex digits are uppercase, the alpha channel is ignored, and an invalid QColor writes as black.
void tst_func::htmlColor() {
    QCOMPARE(func::getHTMLColor(QColor(7, 121, 180)), QStringLiteral("#0779B4"));
    QCOMPARE(func::getHTMLColor(QColor(255, 255, 255)), QStringLiteral("#FFFFFF"));
    QCOMPARE(func::getHTMLColor(QColor(7, 121, 180, 10)), QStringLiteral("#0779B4"));
    QCOMPARE(func::getHTMLColor(QColor()), QStringLiteral("#000000"));
}

// The letters-only colour checks that hex letters come out in uppercase in the style text.
void tst_func::setColorPane_data() {
    QTest::addColumn<QColor>("swatch"); // invalid: no swatch
    QTest::addColumn<QString>("style");
    QTest::newRow("blue") << QColor(7, 121, 180) << "color:#0779B4";
    QTest::newRow("letters only") << QColor(255, 175, 170) << "color:#FFAFAA";
    QTest::newRow("no swatch") << QColor() << "color:#000000";
}

void tst_func::setColorPane() {
    QFETCH(QColor, swatch);
    QFETCH(QString, style);
    // "typed color:#abcdef and " is 24 characters long, so positions 24 to 28 select "more".
    QTextEdit pane;
    pane.setPlainText(QStringLiteral("typed color:#abcdef and more"));
    // The swatch reaches SetColorPane as the background colour of a widget's palette; with no
    // valid swatch the widget is replaced by nullptr.
    QWidget colour;
    QPalette palette = colour.palette();
    palette.setColor(colour.backgroundRole(), swatch);
    colour.setPalette(palette);
    QTextCursor cursor = pane.textCursor();
    cursor.setPosition(24);
    cursor.setPosition(28, QTextCursor::KeepAnchor); // "more"
    pane.setTextCursor(cursor);
    func::SetColorPane(&pane, swatch.isValid() ? &colour : nullptr);

    // The selected text must take the swatch colour, or black when there is no widget, and carry
    // the matching style string as its user property.
    QCOMPARE(cursor.charFormat().foreground().color(),
             swatch.isValid() ? swatch : QColor(Qt::black));
    QCOMPARE(cursor.charFormat().stringProperty(QTextFormat::UserProperty), style);
    const QString html = func::paneHtml(&pane);
    QVERIFY2(html.contains(style), qPrintable(html));
    // A lowercase copy of the style may appear only if the style is already lowercase, as with
    // "color:#000000".
    QVERIFY(!html.contains(style.toLower()) || style == style.toLower());
    QVERIFY(html.contains(QStringLiteral("typed color:#abcdef and "))); // the text stays as typed
}

// A short row leaves its missing cells invalid, and a row longer than the header drops its extra
// values ("dropped" has no fourth column).
void tst_func::gridHelpers() {
    QTableView grid;
    auto* model = new PlainTableModel({"ID", "Name", "Note"}, &grid);
    grid.setModel(model);
    func::DodajRedUTablicu(&grid, {qint64(7), "Seven"});
    func::DodajRedUTablicu(&grid, {qint64(8), "Eight", "x", "dropped"});
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(!model->valueAt(0, 2).isValid());
    QCOMPARE(model->valueAt(1, 2).toString(), QStringLiteral("x"));

    // The update writes every value but the last, so {"A", "B", "1"} changes only columns 0 and 1,
    // and {"only"} leaves row 1 unchanged.
    func::UpdateRedUTablicu(&grid, {"A", "B", "1"}, 0);
    QCOMPARE(model->valueAt(0, 0).toString(), QStringLiteral("A"));
    QCOMPARE(model->valueAt(0, 1).toString(), QStringLiteral("B"));
    QVERIFY(!model->valueAt(0, 2).isValid()); // the last value is not written
    func::UpdateRedUTablicu(&grid, {"only"}, 1);
    QCOMPARE(model->valueAt(1, 0), QVariant(qint64(8)));

    // The selected-row readers take the current row; a null cell reads as std::nullopt rather than
    // an empty string.
    grid.selectRow(1);
    QCOMPARE(func::VratiTablicaOznacenoInt(&grid, 0), 8);
    QCOMPARE(func::VratiTablicaOznacenoString(&grid, 1), std::optional<QString>("Eight"));
    model->setValueAt(QVariant(), 1, 1);
    QCOMPARE(func::VratiTablicaOznacenoString(&grid, 1), std::nullopt);
}

// Failures reach the caller as exceptions: no selection and a row past the end give
// std::out_of_range, a cell of the wrong type gives std::invalid_argument.
void tst_func::gridHelpersFailToCaller() {
    QTableView grid;
    auto* model = new PlainTableModel({"ID", "Name"}, &grid);
    grid.setModel(model);
    func::DodajRedUTablicu(&grid, {"text id", qint64(3)});
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             func::VratiTablicaOznacenoInt(&grid, 0)); // no selection
    grid.selectRow(0);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, func::VratiTablicaOznacenoInt(&grid, 0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, func::VratiTablicaOznacenoString(&grid, 1));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, func::UpdateRedUTablicu(&grid, {"a", "b"}, 5));
    QTableView bare;
    // A view with no model set cannot take a row, which gives std::invalid_argument.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, func::DodajRedUTablicu(&bare, {1}));
}

QTEST_MAIN(tst_func)
#include "tst_func.moc"
