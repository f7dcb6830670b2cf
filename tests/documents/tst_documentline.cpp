/*
 * Tests the line arithmetic and number texts behind document lines, without widgets.
 * DocumentLine::compute turns quantity, price, discount percent and tax percent into amount,
 * discount, subtotal, tax and total; inCents and func::twoDecimals give the cents a user sees, and
 * DocumentTotals adds shown texts. func::plainNumber, func::storedNumberText and
 * func::StrinToDouble carry numbers between stored C-format text and the user's locale.
 * DocumentStore::InsertS writes lines inside an SqlTransaction, and DocumentNumber::after proposes
 * the next document number. Cases that change the default locale rely on cleanup to set en_US
 * back.
 */
#include "LogCapture.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/func.h"
#include "db/SqlTransaction.h"
#include "documents/DocumentLine.h"
#include "documents/DocumentNumber.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTotals.h"

#include <QtTest>
#include <limits>

using namespace brevoria;

namespace {
// en_US writes 1,000.00 and de_DE writes 1.000,00, so the pair swaps the roles of '.' and ','.
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QLocale deDE(QLocale::German, QLocale::Germany);
} // namespace

class tst_documentline : public QObject {
    Q_OBJECT
private slots:
    // Runs after every case and every data row, so a locale set by one row does not reach the
    // next.
    void cleanup() { QLocale::setDefault(enUS); }
    void compute_data();
    void compute();
    void shownLineAddsUp_data();
    void shownLineAddsUp();
    void computeFromLocaleTexts_data();
    void computeFromLocaleTexts();
    void totalsAddTheShownTexts();
    void plainNumber_data();
    void plainNumber();
    void fieldTextReadsBack_data();
    void fieldTextReadsBack();
    void storedValues();
    void insertSWritesEveryLineInTheTransaction();
    void nextNumberAfter_data();
    void nextNumberAfter();
};

void tst_documentline::compute_data() {
    QTest::addColumn<QList<double>>("input");    // quantity, price, discount %, tax %
    QTest::addColumn<QList<double>>("expected"); // amount, discount, subtotal, tax, total
    // Worked: 2 × 10 = 20, 10 % of 20 is 2, 20 − 2 = 18, 25 % of 18 is 4.5, and 18 + 4.5 = 22.5.
    QTest::newRow("example") << QList<double>{2, 10, 10, 25} << QList<double>{20, 2, 18, 4.5, 22.5};
    // Nothing rounded between the steps: a stepwise rounding would give 0.26.
    QTest::newRow("no rounding between steps")
        << QList<double>{1, 0.125, 0, 100} << QList<double>{0.125, 0, 0.125, 0.125, 0.25};
    // −3 × 4 = −12, half of it off leaves −6, and 10 % tax of −0.6 gives −6.6: the sign runs
    // through every value.
    QTest::newRow("negative quantity, nothing clamped")
        << QList<double>{-3, 4, 50, 10} << QList<double>{-12, -6, -6, -0.6, -6.6};
    // A 150 % discount of 10 is 15, so the subtotal and total fall to −5 instead of stopping at 0.
    QTest::newRow("discount above 100")
        << QList<double>{1, 10, 150, 0} << QList<double>{10, 15, -5, 0, -5};
    QTest::newRow("all zero") << QList<double>{0, 0, 0, 0} << QList<double>{0, 0, 0, 0, 0};
}

// Each value is compared within 1e-12 rather than exactly, and a failure prints the value with 17
// significant digits so the double itself shows.
void tst_documentline::compute() {
    QFETCH(QList<double>, input);
    QFETCH(QList<double>, expected);
    const DocumentLine::Amounts a = DocumentLine::compute(input[0], input[1], input[2], input[3]);
    const QList<double> got = {a.amount, a.discount, a.subTotal, a.tax, a.total};
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(qAbs(got[i] - expected[i]) < 1e-12,
                 qPrintable(QStringLiteral("value %1: %2").arg(i).arg(got[i], 0, 'g', 17)));
}

// Each row lists the texts after inCents. In every row the shown subtotal plus the shown tax gives
// the shown total, as in 0.13 + 0.13 = 0.26, and the shown amount minus the shown discount gives
// the shown subtotal.
void tst_documentline::shownLineAddsUp_data() {
    QTest::addColumn<QList<double>>("input"); // quantity, price, discount %, tax %
    QTest::addColumn<QStringList>("shown");   // amount, discount, subtotal, tax, total
    QTest::newRow("example") << QList<double>{2, 10, 10, 25}
                             << QStringList{"20.00", "2.00", "18.00", "4.50", "22.50"};
    // The exact total 0.25 would show beside an amount and a tax of 0.13 each.
    QTest::newRow("half-cent tax")
        << QList<double>{1, 0.125, 0, 100} << QStringList{"0.13", "0.00", "0.13", "0.13", "0.26"};
    // Exact: 1.15 + 0.115 = 1.265, shown 1.26 beside a tax of 0.12.
    QTest::newRow("tax rounded up")
        << QList<double>{1, 1.15, 0, 10} << QStringList{"1.15", "0.00", "1.15", "0.12", "1.27"};
    // Exact: 4.70 - 1.175 = 3.525 and 3.8775, shown 3.53 and 3.88.
    QTest::newRow("discount rounded up")
        << QList<double>{2, 2.35, 25, 10} << QStringList{"4.70", "1.18", "3.52", "0.35", "3.87"};
    // The tax is the rate of the exact subtotal 3.525, not of the 3.52 shown.
    QTest::newRow("tax of the exact subtotal")
        << QList<double>{2, 2.35, 25, 100} << QStringList{"4.70", "1.18", "3.52", "3.53", "7.05"};
    // Negative amounts show with a leading minus and keep both cent digits.
    QTest::newRow("negative quantity") << QList<double>{-3, 4, 50, 10}
                                       << QStringList{"-12.00", "-6.00", "-6.00", "-0.60", "-6.60"};
}

void tst_documentline::shownLineAddsUp() {
    QFETCH(QList<double>, input);
    QFETCH(QStringList, shown);
    // inCents is applied to the whole result before any text is made, so all five texts come from
    // the cent values and not from the exact ones.
    const DocumentLine::Amounts a =
        DocumentLine::compute(input[0], input[1], input[2], input[3]).inCents();
    const QStringList got = {func::twoDecimals(a.amount), func::twoDecimals(a.discount),
                             func::twoDecimals(a.subTotal), func::twoDecimals(a.tax),
                             func::twoDecimals(a.total)};
    QCOMPARE(got, shown);
}

void tst_documentline::computeFromLocaleTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("total");
    // 2.5 × 1000 = 2500, less 10 % is 2250, and 25 % tax of 562.5 gives 2812.50; de_DE reads the
    // same figures from its own separators.
    QTest::newRow("en_US") << enUS << QStringList{"2.5", "1,000.00", "10", "25"} << "2,812.50";
    QTest::newRow("de_DE") << deDE << QStringList{"2,5", "1.000,00", "10", "25"} << "2.812,50";
    // Text that does not read counts as 0.
    QTest::newRow("letter as quantity") << enUS << QStringList{"x", "10", "0", "25"} << "0.00";
}

void tst_documentline::computeFromLocaleTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    QFETCH(QString, total);
    // The text overload of compute reads with the default locale, so setting it first decides
    // which separators count.
    QLocale::setDefault(locale);
    test::LogCapture log;
    const auto a = DocumentLine::compute(texts[0], texts[1], texts[2], texts[3]);
    QCOMPARE(func::twoDecimals(a.total), total);
}

void tst_documentline::totalsAddTheShownTexts() {
    // Three lines of 0.1 at 0.16 with 25 % tax: each tax is 0.004, shown
    // 0.00, so the tax total is 0.00 and not 0.01.
    DocumentTotals totals;
    // Each of the three lines is 0.1 × 0.16 = 0.016, shown as 0.02. The shown subtotals and totals
    // therefore add to 0.06, while each tax text adds nothing.
    for (int i = 0; i < 3; ++i) {
        const auto a = DocumentLine::compute(0.1, 0.16, 0, 25);
        totals.add(func::twoDecimals(a.subTotal), func::twoDecimals(a.tax),
                   func::twoDecimals(a.total));
    }
    QCOMPARE(func::twoDecimals(totals.tax), QStringLiteral("0.00"));
    QCOMPARE(func::twoDecimals(totals.subTotal), QStringLiteral("0.06"));
    QCOMPARE(func::twoDecimals(totals.total), QStringLiteral("0.06"));
    // Over grid rows: cells 9, 10 and 11.
    QVector<QVariant> row(DocumentLine::CellCount);
    row[DocumentLine::SubTotal] = "1,000.50";
    row[DocumentLine::Tax] = "250.13";
    row[DocumentLine::Total] = "1,250.63";
    // over reads the SubTotal, Tax and Total cells of each row as grouped locale texts. Two rows
    // of 1,250.63 give 2,501.26, and an empty list gives 0.
    const DocumentTotals sum = DocumentTotals::over({row, row});
    QCOMPARE(func::twoDecimals(sum.total), QStringLiteral("2,501.26"));
    QCOMPARE(DocumentTotals::over({}).total, 0.0);
}

// Every expected text has a '.' and at least one digit after it, with no grouping and no exponent;
// minus zero and infinity both give 0.0.
void tst_documentline::plainNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("22.5") << 22.5 << "22.5";
    QTest::newRow("whole") << 100.0 << "100.0";
    QTest::newRow("flag") << 1.0 << "1.0";
    QTest::newRow("zero") << 0.0 << "0.0";
    QTest::newRow("minus zero") << -0.0 << "0.0";
    QTest::newRow("negative") << -2.75 << "-2.75";
    QTest::newRow("tenth") << 0.1 << "0.1";
    QTest::newRow("small, no exponent") << 0.0001 << "0.0001";
    QTest::newRow("large, no exponent") << 1e16 << "10000000000000000.0";
    QTest::newRow("every digit") << 1234567.125 << "1234567.125";
    QTest::newRow("cents") << 0.07 << "0.07";
    QTest::newRow("negative cents") << -0.05 << "-0.05";
    QTest::newRow("large amount") << 99999999999.99 << "99999999999.99";
    // 0.1 + 0.2 is not the double nearest 0.3, so all 17 significant digits are needed for the
    // text to read back as the same value.
    QTest::newRow("computed sum") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("near a cent") << 2.0000000001 << "2.0000000001";
    QTest::newRow("below 1e15") << 999999999999999.9 << "999999999999999.9";
    // Above 1e15 the text takes the shortest digits that read back as the same double and pads the
    // rest of the whole part with zeros.
    QTest::newRow("above 1e15, shortest digits")
        << 1.8194699620045245e18 << "1819469962004524500.0";
    // denorm_min, about 4.9e-324, has 5e-324 as its shortest round-trip form, written out as 323
    // zeros after the point and then 5.
    QTest::newRow("smallest") << std::numeric_limits<double>::denorm_min()
                              << "0." + QString(323, QLatin1Char('0')) + "5";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "0.0";
}

void tst_documentline::plainNumber() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(deDE); // never the user's separators
    QCOMPARE(func::plainNumber(value), text);
    // Finite texts must read back with the C locale as the same value. Infinity is left out, since
    // its 0.0 does not read back as infinity.
    if (std::isfinite(value))
        QCOMPARE(QLocale::c().toDouble(text), value);
}

// Each row gives a stored text, what the field shows for it under the row's locale, and the number
// that shown text reads back as.
void tst_documentline::fieldTextReadsBack_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::newRow("en_US real") << enUS << "10.0"
                                << "10.0" << 10.0;
    QTest::newRow("en_US exponent") << enUS << "1e-04"
                                    << "0.0001" << 0.0001;
    QTest::newRow("de_DE real") << deDE << "10.0"
                                << "10,0" << 10.0;
    // The stored digits in every locale, only the decimal point and minus
    // sign are the user's; no grouping.
    QTest::newRow("en_US tax rate") << enUS << "20.0"
                                    << "20.0" << 20.0;
    QTest::newRow("de_DE tax rate") << deDE << "20.0"
                                    << "20,0" << 20.0;
    QTest::newRow("C tax rate") << QLocale::c() << "20.0"
                                << "20.0" << 20.0;
    QTest::newRow("de_DE negative") << deDE << "-3.25"
                                    << "-3,25" << -3.25;
    // Qt's Swedish locale writes U+2212 as its minus sign, and the shown text carries it in place
    // of '-'.
    QTest::newRow("sv_SE negative") << QLocale(QLocale::Swedish, QLocale::Sweden) << "-3.25"
                                    << QString(QChar(0x2212)) + "3,25" << -3.25;
    QTest::newRow("de_DE million") << deDE << "1234567.0"
                                   << "1234567,0" << 1234567.0;
    QTest::newRow("en_US million") << enUS << "1234567.0"
                                   << "1234567.0" << 1234567.0;
    // The stored digits are kept as they are, trailing zero included; only the decimal separator
    // changes.
    QTest::newRow("de_DE trailing zero kept") << deDE << "12.50"
                                              << "12,50" << 12.5;
    QTest::newRow("de_DE exponent") << deDE << "1e-04"
                                    << "0,0001" << 0.0001;
    QTest::newRow("en_US exponent, whole") << enUS << "2.5E3"
                                           << "2500.0" << 2500.0;
    QTest::newRow("de_DE exponent, whole") << deDE << "2.5E3"
                                           << "2500,0" << 2500.0;
    QTest::newRow("de_DE fraction") << deDE << "12.5"
                                    << "12,5" << 12.5;
    QTest::newRow("de_DE thousands") << deDE << "1234.5"
                                     << "1234,5" << 1234.5;
    QTest::newRow("de_DE whole") << deDE << "25"
                                 << "25" << 25.0;
    // A price stored earlier as a user's own text: a last '.' or ','
    // followed by one or two digits is the decimal separator in every
    // locale; the number is shown with the user's symbols, ungrouped.
    QTest::newRow("de_DE own text") << deDE << "12,50"
                                    << "12,50" << 12.5;
    // The last separator, '.', has two digits after it and is the decimal point; the ',' before it
    // is dropped as grouping.
    QTest::newRow("en_US own text") << enUS << "1,234.50"
                                    << "1234.50" << 1234.5;
    QTest::newRow("en_US comma text") << enUS << "12,50"
                                      << "12.50" << 12.5;
    QTest::newRow("C comma text") << QLocale::c() << "12,50"
                                  << "12.50" << 12.5;
    QTest::newRow("en_US one comma digit") << enUS << "19,5"
                                           << "19.5" << 19.5;
    QTest::newRow("de_DE one comma digit") << deDE << "19,5"
                                           << "19,5" << 19.5;
    // The same rule the other way round: in 1.234,56 the last separator is ',' with two digits
    // after it, so even under en_US it is the decimal point.
    QTest::newRow("en_US German grouping") << enUS << "1.234,56"
                                           << "1234.56" << 1234.56;
    QTest::newRow("de_DE German grouping") << deDE << "1.234,56"
                                           << "1234,56" << 1234.56;
    QTest::newRow("de_DE English grouping") << deDE << "1,234.56"
                                            << "1234,56" << 1234.56;
    QTest::newRow("de_DE millions") << deDE << "1,234,567.8"
                                    << "1234567,8" << 1234567.8;
    QTest::newRow("en_US negative comma") << enUS << "-12,5"
                                          << "-12.5" << -12.5;
    QTest::newRow("de_DE negative comma") << deDE << "-12,5"
                                          << "-12,5" << -12.5;
    // A narrow no-break space, U+202F, used as grouping is dropped like '.' and ','.
    QTest::newRow("en_US French grouping") << enUS << "1" + QString(QChar(0x202F)) + "234,56"
                                           << "1234.56" << 1234.56;
    QTest::newRow("en_US Swedish minus") << enUS << QString(QChar(0x2212)) + "3,25"
                                         << "-3.25" << -3.25;
    // With no digits before the separator, a 0 is shown in front of it.
    QTest::newRow("en_US no whole digits") << enUS << ",5"
                                           << "0.5" << 0.5;
    // Any other text reads as the user's locale reads it.
    QTest::newRow("en_US three digits") << enUS << "1,234"
                                        << "1,234" << 1234.0;
    // Three digits after ',' fall outside the one-or-two-digit rule. de_DE therefore reads the ','
    // as its decimal point, giving 1.234, where en_US took it as grouping for 1234.
    QTest::newRow("de_DE three digits") << deDE << "1,234"
                                        << "1,234" << 1.234;
    // A stored '.' with three digits after it still gives 1.234 under de_DE, shown with the
    // locale's ','.
    QTest::newRow("de_DE stored number, three digits") << deDE << "1.234"
                                                       << "1,234" << 1.234;
    // A separator with no digits after it stays in the shown text, and the text reads as the whole
    // number.
    QTest::newRow("en_US separator last") << enUS << "12,"
                                          << "12," << 12.0;
    QTest::newRow("de_DE separator last") << deDE << "12,"
                                          << "12," << 12.0;
    // The same symbol twice, with two digits last, is not taken as a decimal point; en_US reads
    // both commas as grouping, giving 123456.
    QTest::newRow("en_US one symbol twice") << enUS << "1,234,56"
                                            << "1,234,56" << 123456.0;
    // Trailing text leaves the stored text shown as it is. Reading it back under de_DE treats the
    // '.' as grouping, so it gives 1250.
    QTest::newRow("de_DE trailing text") << deDE << "12.50 EUR"
                                         << "12.50 EUR" << 1250.0;
    QTest::newRow("de_DE empty") << deDE << ""
                                 << "" << 0.0;
    // An exponent is written out as plain digits with a trailing .0.
    QTest::newRow("en_US exponent, large") << enUS << "1.0e+20"
                                           << "100000000000000000000.0" << 1e20;
}

void tst_documentline::fieldTextReadsBack() {
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QLocale::setDefault(locale);
    // Both directions are checked on one row: stored text to shown text, then shown text to the
    // number.
    QCOMPARE(func::storedNumberText(stored), shown);
    QCOMPARE(func::StrinToDouble(shown), value);
}

void tst_documentline::storedValues() {
    QLocale::setDefault(deDE);
    // The cells hold what a grid row shows under de_DE: the line ID as a number in cell 0, grouped
    // amounts with ',' decimals, the tax percent in cell 12 and the active flag in cell 13.
    const QVector<QVariant> cells = {qint64(5),  "3",        "7",     "Chair",  "2,50",
                                     "1.000,00", "2.500,00", "10,00", "250,00", "2.250,00",
                                     "562,50",   "2.812,50", "25",    "1"};
    // values puts the header ID in place of cell 0 and turns each amount into C-format plainNumber
    // text. It writes cell 13 before cell 12 to match columns(), where Active precedes TaxP, so
    // "1" and "25" come out as 1.0 and 25.0.
    QCOMPARE(DocumentLine::values("9", cells),
             QStringList({"9", "3", "7", "Chair", "2.5", "1000.0", "2500.0", "10.0", "250.0",
                          "2250.0", "562.5", "2812.5", "1.0", "25.0"}));
    // A stored line read back holds numbers, not texts, in some cells.
    QVector<QVariant> loaded = cells;
    loaded[DocumentLine::No] = qint64(3);
    loaded[DocumentLine::IDProduct] = qint64(7);
    loaded[DocumentLine::Product] = QString::fromUtf8("Bürostuhl");
    QStringList bound;
    // eachValue hands each value to the callback as a QAnyStringView, with the current locale's
    // separators passed in. Integer cells and a non-ASCII product name must come out as values
    // gives them.
    DocumentLine::eachValue("9", loaded, func::NumberSymbols(QLocale()),
                            [&bound](QAnyStringView v) { bound << v.toString(); });
    QCOMPARE(bound,
             QStringList({"9", "3", "7", QString::fromUtf8("Bürostuhl"), "2.5", "1000.0", "2500.0",
                          "10.0", "250.0", "2250.0", "562.5", "2812.5", "1.0", "25.0"}));
    QCOMPARE(DocumentLine::columns(),
             QStringList({"IDZ", "No", "IDProduct", "Product", "Quantity", "Price", "Amount",
                          "DiscP", "Disc", "SubTotal", "Tax", "Total", "Active", "TaxP"}));
}

void tst_documentline::insertSWritesEveryLineInTheTransaction() {
    test::TestDatabase db;
    const int stored = test::insertLine(db, 5, {.no = "1", .quantity = "9"});
    // Builds the 14 cells of a grid row whose first cell is the line's ID. As the checks after the
    // commit show, the stored ID updates that row and "0" adds a new one.
    const auto line = [](const QString& id, const QString& no, const QString& quantity) {
        return QVector<QVariant>{id,     no,     "7",     "Chair", quantity, "10.00", "20.00",
                                 "0.00", "0.00", "20.00", "5.00",  "25.00",  "25",    "1"};
    };
    {
        // The transaction is destroyed at the end of this block without a commit, and the checks
        // below find neither write kept.
        SqlTransaction transaction;
        // No lines: nothing to write.
        QVERIFY(!DocumentStore::InsertS(transaction, 5, {}));
        QVERIFY(DocumentStore::InsertS(
            transaction, 5, {line(QString::number(stored), "1", "2.00"), line("0", "2", "3.00")}));
        // Not kept until the transaction commits.
    }
    // db.count reads the first column of the query as a number, here a quantity rather than a
    // count.
    QCOMPARE(db.count("SELECT Quantity FROM InvoicesS WHERE ID = " + QString::number(stored)), 9);
    QCOMPARE(db.count("SELECT COUNT(*) FROM InvoicesS"), 1);
    SqlTransaction transaction;
    QVERIFY(DocumentStore::InsertS(
        transaction, 5, {line(QString::number(stored), "1", "2.00"), line("0", "2", "3.00")}));
    transaction.commit();
    QCOMPARE(db.count("SELECT Quantity FROM InvoicesS WHERE ID = " + QString::number(stored)), 2);
    // The new row takes IDZ from the header argument, and TaxP and Active from grid cells 12 and
    // 13.
    QCOMPARE(db.count("SELECT COUNT(*) FROM InvoicesS WHERE IDZ = 5 AND No = 2 AND Quantity = 3 "
                      "AND TaxP = 25 AND Active = 1"),
             1);
}

// after returns one more than the greatest number, and "1" for an empty text.
void tst_documentline::nextNumberAfter_data() {
    QTest::addColumn<QString>("greatest");
    QTest::addColumn<QString>("next");
    QTest::newRow("none") << ""
                          << "1";
    QTest::newRow("9") << "9"
                       << "10";
    // 99999999999 lies past the 32-bit range, so the next number needs 64-bit arithmetic.
    QTest::newRow("beyond 32 bits") << "99999999999"
                                    << "100000000000";
    // 9223372036854775807 is the largest qint64; the next number stays at it instead of wrapping
    // to a negative value.
    QTest::newRow("64-bit cap stays") << "9223372036854775807"
                                      << "9223372036854775807";
}

void tst_documentline::nextNumberAfter() {
    QFETCH(QString, greatest);
    QFETCH(QString, next);
    QCOMPARE(DocumentNumber::after(greatest), next);
}

QTEST_MAIN(tst_documentline)
#include "tst_documentline.moc"
