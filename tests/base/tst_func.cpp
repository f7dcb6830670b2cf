#include "LogCapture.h"
#include "base/DatabaseError.h"
#include "base/NumberFormatError.h"
#include "base/PlainTableModel.h"
#include "base/func.h"

#include <QTableView>
#include <QtTest>
#include <cmath>

using namespace brevoria;

namespace {
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QLocale deDE(QLocale::German, QLocale::Germany);
} // namespace

class tst_func : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QLocale::setDefault(enUS); }

    void strinToDouble_data();
    void strinToDouble();
    void twoDecimalTexts_data();
    void twoDecimalTexts();
    void vratiFormatDecimal_data();
    void vratiFormatDecimal();
    void strinToInt_data();
    void strinToInt();
    void floatToString_data();
    void floatToString();
    void htmlColor();
    void gridHelpers();
    void gridHelpersFailToCaller();
};

void tst_func::strinToDouble_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("severe");
    QTest::newRow("en plain") << enUS << "-3.5" << -3.5 << 0;
    QTest::newRow("en grouping") << enUS << "1,234.5" << 1234.5 << 0;
    QTest::newRow("en comma is grouping") << enUS << "12,50" << 1250.0 << 0;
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
}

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

void tst_func::twoDecimalTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("twoDecimals");
    QTest::addColumn<QString>("pattern");
    // Half away from zero on the exact binary value of the double.
    QTest::newRow("tie up") << enUS << 0.125 << "0.13"
                            << "0.13";
    QTest::newRow("tie negative") << enUS << -0.125 << "-0.13"
                                  << "-0.13";
    QTest::newRow("binary below tie") << enUS << 2.675 << "2.67"
                                      << "2.67";
    QTest::newRow("binary above tie") << enUS << 1.005 << "1.00"
                                      << "1.00";
    QTest::newRow("exact tie 0.375") << enUS << 0.375 << "0.38"
                                     << "0.38";
    QTest::newRow("grouping") << enUS << 1234.5 << "1,234.50"
                              << "1234.50";
    QTest::newRow("millions") << enUS << -1234567.891 << "-1,234,567.89"
                              << "-1234567.89";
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
}

void tst_func::twoDecimalTexts() {
    QFETCH(QLocale, locale);
    QFETCH(double, value);
    QFETCH(QString, twoDecimals);
    QFETCH(QString, pattern);
    QLocale::setDefault(locale);
    QCOMPARE(func::twoDecimals(value), twoDecimals);
    QCOMPARE(func::patternText(value), pattern);
}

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
    QTest::newRow("de letters") << deDE << "abc"
                                << "0,00" << 1;
    QTest::newRow("de comma") << deDE << "7,5"
                              << "7,50" << 0;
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
    const std::optional<QString> input = absent ? std::nullopt : std::optional<QString>(text);
    if (fails) {
        QVERIFY_THROWS_EXCEPTION(NumberFormatError, func::StrinToInt(input));
    } else {
        QCOMPARE(func::StrinToInt(input), expected);
    }
}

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

void tst_func::htmlColor() {
    QCOMPARE(func::getHTMLColor(QColor(7, 121, 180)), QStringLiteral("#0779B4"));
    QCOMPARE(func::getHTMLColor(QColor(255, 255, 255)), QStringLiteral("#FFFFFF"));
    QCOMPARE(func::getHTMLColor(QColor(7, 121, 180, 10)), QStringLiteral("#0779B4"));
    QCOMPARE(func::getHTMLColor(QColor()), QStringLiteral("#000000"));
}

void tst_func::gridHelpers() {
    QTableView grid;
    auto* model = new PlainTableModel({"ID", "Name", "Note"}, &grid);
    grid.setModel(model);
    func::DodajRedUTablicu(&grid, {qint64(7), "Seven"});
    func::DodajRedUTablicu(&grid, {qint64(8), "Eight", "x", "dropped"});
    QCOMPARE(model->rowCount(), 2);
    QVERIFY(!model->valueAt(0, 2).isValid());
    QCOMPARE(model->valueAt(1, 2).toString(), QStringLiteral("x"));

    func::UpdateRedUTablicu(&grid, {"A", "B", "1"}, 0);
    QCOMPARE(model->valueAt(0, 0).toString(), QStringLiteral("A"));
    QCOMPARE(model->valueAt(0, 1).toString(), QStringLiteral("B"));
    QVERIFY(!model->valueAt(0, 2).isValid()); // the last value is not written
    func::UpdateRedUTablicu(&grid, {"only"}, 1);
    QCOMPARE(model->valueAt(1, 0), QVariant(qint64(8)));

    grid.selectRow(1);
    QCOMPARE(func::VratiTablicaOznacenoInt(&grid, 0), 8);
    QCOMPARE(func::VratiTablicaOznacenoString(&grid, 1), std::optional<QString>("Eight"));
    model->setValueAt(QVariant(), 1, 1);
    QCOMPARE(func::VratiTablicaOznacenoString(&grid, 1), std::nullopt);
}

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
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, func::DodajRedUTablicu(&bare, {1}));
}

QTEST_MAIN(tst_func)
#include "tst_func.moc"
