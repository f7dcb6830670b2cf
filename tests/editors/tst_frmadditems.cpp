// The product editor's price arithmetic, typed into the real fields, and
// what it loads and stores beyond the shared editor pattern.
#include "ClassWideValues.h"
#include "LocaleScope.h"
#include "LogCapture.h"
#include "Popups.h"
#include "TestDatabase.h"

#include "base/_var.h"
#include "controls/MyDecimalField.h"
#include "db/SqlConnection.h"
#include "db/SqlStatement.h"
#include "editors/frmAddItems.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace brevoria;
using brevoria::test::LogCapture;
using brevoria::test::TestDatabase;

namespace {

// Every field in the tests below is reached by its object name through this lookup, so these names
// must match the dialog's.
QLineEdit* edit(QDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

// Replaces the field's text the way a user does: clear it, then type.
void retype(QLineEdit* field, const QString& text) {
    // clear() sends no key events, so only the typed characters trigger the editor's key-release
    // arithmetic, once per character. Focus is set first so the field behaves as it does for a
    // user.
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, text);
}

// Opens its own connection and reads the eight columns as text, so reals come back in the engine's
// form, such as "10.0". If no row has that ID, the list is empty and comparisons against an
// expected row fail.
QStringList storedRow(const TestDatabase& db, int id) {
    SqlConnection c(db.path());
    SqlStatement s(c, QStringLiteral("SELECT Code, Name, NetPrice, Tax, GrossPrice, Currency, "
                                     "Description, Active FROM items WHERE ID = ") +
                          QString::number(id));
    QStringList row;
    if (s.next())
        for (int i = 0; i < 8; ++i)
            row << s.text(i);
    return row;
}

// Stores product P1 with its net price, tax and gross price as given, and
// has the next editor open it for update; the product's ID.
int storeForUpdate(TestDatabase& db, const QStringList& prices) {
    // The three prices are inserted exactly as the given texts, which lets callers store plain
    // numbers or locale texts such as "12,50".
    const int id = db.insert(
        "items",
        {"Code", "Name", "NetPrice", "Tax", "GrossPrice", "Currency", "Description", "Active"},
        {"P1", "Widget", prices[0], prices[1], prices[2], "EUR", "", "1"});
    // The editor reads these class-wide values when it is built, so they must be set before the
    // dialog is constructed. bOK is cleared so a later check can see that OK set it.
    frmAddItems::psActionSQL = QStringLiteral("UPDATE");
    frmAddItems::piID = id;
    frmAddItems::bOK = false;
    return id;
}

} // namespace

class tst_frmAddItems : public QObject {
    Q_OBJECT

private slots:
    // The ClassWideValues held in kept is emplaced before init's assignments and destroyed after
    // each test.
    void cleanup() { kept.reset(); }
    // Every test starts in insert mode with ID 0 unless it switches to UPDATE itself.
    void init() {
        kept.emplace();
        frmAddItems::psActionSQL = QStringLiteral("INSERT");
        frmAddItems::piID = 0;
    }

    // The first field and the tax are typed, then the third field is read;
    // the field typed in keeps its text as typed.
    void priceArithmetic_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("source"); // "net" or "gross"
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("result");
        // A count of 0 demands no SEVERE entry from func. Any other count demands at least one
        // entry per typed price character.
        QTest::addColumn<int>("parseFailures"); // SEVERE entries of func

        // Gross is net times (1 + tax/100), shown with two fraction digits: 100 × 1.25 = 125.00.
        QTest::newRow("en net 100, 25") << "en_US"
                                        << "net"
                                        << "100"
                                        << "25"
                                        << "125.00" << 0;
        // The reverse divides: 125 / 1.25 = 100.00.
        QTest::newRow("en gross 125, 25") << "en_US"
                                          << "gross"
                                          << "125"
                                          << "25"
                                          << "100.00" << 0;
        // 10 × 1.075 = 10.75 exactly, so no rounding is involved.
        QTest::newRow("en net 10, 7.5") << "en_US"
                                        << "net"
                                        << "10"
                                        << "7.5"
                                        << "10.75" << 0;
        QTest::newRow("en gross 10.75, 7.5") << "en_US"
                                             << "gross"
                                             << "10.75"
                                             << "7.5"
                                             << "10.00" << 0;
        // 19.99 × 1.2 = 23.988, which shows as 23.99. The gross row below divides back to 19.991…,
        // which shows as 19.99.
        QTest::newRow("en net 19.99, 20") << "en_US"
                                          << "net"
                                          << "19.99"
                                          << "20"
                                          << "23.99" << 0;
        QTest::newRow("en gross 23.99, 20") << "en_US"
                                            << "gross"
                                            << "23.99"
                                            << "20"
                                            << "19.99" << 0;
        // The steps give 0.82499999..., the exact net 0.825 is a tie.
        QTest::newRow("en gross 0.99, 20") << "en_US"
                                           << "gross"
                                           << "0.99"
                                           << "20"
                                           << "0.83" << 0;
        // Half-cent ties round up: 91.485 and 0.595.
        QTest::newRow("en net 85.50, 7") << "en_US"
                                         << "net"
                                         << "85.50"
                                         << "7"
                                         << "91.49" << 0;
        // 0.50 × 1.19 = 0.595, a half-cent tie, which rounds up to 0.60.
        QTest::newRow("en net 0.50, 19") << "en_US"
                                         << "net"
                                         << "0.50"
                                         << "19"
                                         << "0.60" << 0;
        // Unlike DecimalFormatRenderer, the computed field groups thousands: 1234.5 becomes
        // "1,234.50".
        QTest::newRow("en grouping") << "en_US"
                                     << "net"
                                     << "1234.5"
                                     << "0"
                                     << "1,234.50" << 0;
        // An empty tax fails to parse and is logged, yet the arithmetic goes on as with tax 0,
        // giving 10.00.
        QTest::newRow("en empty tax") << "en_US"
                                      << "net"
                                      << "10"
                                      << ""
                                      << "10.00" << 1;
        // An unparsable net is logged and counts as 0, so the gross price shows 0.00.
        QTest::newRow("en abc net") << "en_US"
                                    << "net"
                                    << "abc"
                                    << "25"
                                    << "0.00" << 1;
        // A tax of -100 makes the divisor 1 + (-100/100) = 0, so no net is computed and the net
        // field keeps its text. netFromGross returns an empty optional here.
        QTest::newRow("en gross -100 keeps net") << "en_US"
                                                 << "gross"
                                                 << "50"
                                                 << "-100"
                                                 << "<unchanged>" << 0;
        // With gross 0 the division is 0/0, which is likewise left undone.
        QTest::newRow("en gross 0, -100 keeps net") << "en_US"
                                                    << "gross"
                                                    << "0"
                                                    << "-100"
                                                    << "<unchanged>" << 0;
        // The forward direction multiplies by 0 instead of dividing, so 50 gives 0.00.
        QTest::newRow("en net, -100") << "en_US"
                                      << "net"
                                      << "50"
                                      << "-100"
                                      << "0.00" << 0;

        // The German rows repeat the English arithmetic, read and shown with a comma as decimal
        // sign.
        QTest::newRow("de net 100, 25") << "de_DE"
                                        << "net"
                                        << "100"
                                        << "25"
                                        << "125,00" << 0;
        QTest::newRow("de gross 125, 25") << "de_DE"
                                          << "gross"
                                          << "125"
                                          << "25"
                                          << "100,00" << 0;
        QTest::newRow("de net 10, 7,5") << "de_DE"
                                        << "net"
                                        << "10"
                                        << "7,5"
                                        << "10,75" << 0;
        QTest::newRow("de net 19,99, 20") << "de_DE"
                                          << "net"
                                          << "19,99"
                                          << "20"
                                          << "23,99" << 0;
        QTest::newRow("de gross 23,99, 20") << "de_DE"
                                            << "gross"
                                            << "23,99"
                                            << "20"
                                            << "19,99" << 0;
        QTest::newRow("de net 85,50, 7") << "de_DE"
                                         << "net"
                                         << "85,50"
                                         << "7"
                                         << "91,49" << 0;
        // German groups with a point: 1234.5 becomes "1.234,50".
        QTest::newRow("de grouping") << "de_DE"
                                     << "net"
                                     << "1234,5"
                                     << "0"
                                     << "1.234,50" << 0;
        QTest::newRow("de empty tax") << "de_DE"
                                      << "net"
                                      << "10"
                                      << ""
                                      << "10,00" << 1;
        QTest::newRow("de abc net") << "de_DE"
                                    << "net"
                                    << "abc"
                                    << "25"
                                    << "0,00" << 1;
        // A point is no decimal sign here: 7.5 reads as 75.
        QTest::newRow("de point in tax") << "de_DE"
                                         << "net"
                                         << "10"
                                         << "7.5"
                                         << "17,50" << 0;
    }
    // Each row types the tax, then the price, reads the third field, counts logged parse failures,
    // and checks that the pure functions give the same text.
    void priceArithmetic() {
        QFETCH(QString, locale);
        QFETCH(QString, source);
        QFETCH(QString, price);
        QFETCH(QString, tax);
        QFETCH(QString, result);
        QFETCH(int, parseFailures);
        // The database helper takes the row's locale. The German rows only pass if that locale
        // reaches the dialog's parsing and formatting.
        TestDatabase db{QLocale(locale)};
        frmAddItems dialog(nullptr, true);
        dialog.show();
        QLineEdit* net = edit(dialog, "tbNetPrice");
        QLineEdit* taxField = edit(dialog, "tbTax");
        QLineEdit* gross = edit(dialog, "tbGrossPrice");
        // Typing into net computes gross, and typing into gross computes net.
        QLineEdit* typedIn = source == QLatin1String("net") ? net : gross;
        QLineEdit* target = source == QLatin1String("net") ? gross : net;

        // Tax first, then the price, so the last key release computes from
        // both final texts.
        retype(taxField, tax);
        // setText sends no key event. The "<unchanged>" rows can then tell a skipped computation
        // from one that wrote a value.
        target->setText(QStringLiteral("untouched"));
        // The capture starts after the tax is typed, so only failures logged while the price is
        // typed are counted.
        LogCapture log;
        retype(typedIn, price);
        // The field typed into is never reformatted: "85.50" stays "85.50" although gross is shown
        // with two fixed digits.
        QCOMPARE(typedIn->text(), price);
        QCOMPARE(taxField->text(), tax);
        QCOMPARE(target->text(),
                 result == QLatin1String("<unchanged>") ? QStringLiteral("untouched") : result);
        // Every key release reads both texts: failures are logged each time.
        if (parseFailures == 0)
            QCOMPARE(log.severe(QStringLiteral("func")), 0);
        else
            QVERIFY(log.severe(QStringLiteral("func")) >= price.size());

        // The same numbers through the pure functions.
        const auto computed = source == QLatin1String("net")
                                  ? frmAddItems::grossFromNet(price, tax)
                                  : frmAddItems::netFromGross(price, tax);
        // An empty optional means nothing is computed. It is mapped to "<unchanged>" so the widget
        // path and the pure path compare against the same column.
        QCOMPARE(computed.value_or(QStringLiteral("<unchanged>")), result);
    }

    // Typing in Tax keeps the net price and moves the gross price; a key
    // that changes nothing (an arrow) recomputes all the same.
    void taxAndArrowKeysRecompute() {
        TestDatabase db;
        frmAddItems dialog(nullptr, true);
        dialog.show();
        QLineEdit* net = edit(dialog, "tbNetPrice");
        QLineEdit* tax = edit(dialog, "tbTax");
        QLineEdit* gross = edit(dialog, "tbGrossPrice");
        retype(net, QStringLiteral("200"));
        // Before any tax is typed, the gross price equals the typed net price.
        QCOMPARE(gross->text(), QStringLiteral("200.00"));
        retype(tax, QStringLiteral("10"));
        QCOMPARE(net->text(), QStringLiteral("200"));
        // Typing in Tax computes from the net price: 200 × 1.10 = 220.00. The net text stays as
        // typed.
        QCOMPARE(gross->text(), QStringLiteral("220.00"));

        // Set without a key, so only the arrow key below can restore the computed value.
        gross->setText(QStringLiteral("stale"));
        net->setFocus();
        // Left changes no text, but its key release still recomputes gross from net and tax.
        QTest::keyClick(net, Qt::Key_Left);
        QCOMPARE(gross->text(), QStringLiteral("220.00"));
        QCOMPARE(net->text(), QStringLiteral("200"));
    }

    // Loading sets texts without arithmetic; the currency is today's
    // setting, read-only, and is what OK stores.
    void loadsAsStoredAndStoresTodaysCurrency() {
        TestDatabase db;
        const int id = db.insert(
            "items",
            {"Code", "Name", "NetPrice", "Tax", "GrossPrice", "Currency", "Description", "Active"},
            {"P1", "Widget", "10", "25", "99", "EUR", "line one\nline two", "1"});
        // The currency shown and stored comes from this setting, not from the row, whose currency
        // is EUR.
        _var::psCurrency = QStringLiteral("HRK");
        frmAddItems::psActionSQL = QStringLiteral("UPDATE");
        frmAddItems::piID = id;
        frmAddItems::bOK = false;
        frmAddItems dialog(nullptr, true);
        dialog.show();
        // Plain numbers come back as the engine's text of the stored double.
        QCOMPARE(edit(dialog, "tbNetPrice")->text(), QStringLiteral("10.0"));
        QCOMPARE(edit(dialog, "tbGrossPrice")->text(), QStringLiteral("99.0"));
        QCOMPARE(edit(dialog, "tbTax")->text(), QStringLiteral("25.0"));
        QLineEdit* currency = edit(dialog, "tbCurrency");
        QCOMPARE(currency->text(), QStringLiteral("HRK"));
        QVERIFY(currency->isReadOnly());
        // The field is read-only, so typed keys leave "HRK" in place.
        QTest::keyClicks(currency, QStringLiteral("X"));
        QCOMPARE(currency->text(), QStringLiteral("HRK"));

        // OK writes the loaded texts back. The currency becomes HRK and the two-line description
        // is kept intact.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        QVERIFY(frmAddItems::bOK);
        QCOMPARE(storedRow(db, id), (QStringList{"P1", "Widget", "10.0", "25.0", "99.0", "HRK",
                                                 "line one\nline two", "1"}));
    }

    // Prices and the tax are stored as plain numbers whatever the locale
    // they were typed in, so the database read under another locale shows
    // the same values.
    void numbersReadTheSameUnderAnotherLocale_data() {
        // stored holds the texts SQLite returns for the REAL columns. shown holds what a second
        // editor shows under the reading locale.
        QTest::addColumn<QLocale>("typing");
        QTest::addColumn<QLocale>("reading");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("net");        // typed unless empty
        QTest::addColumn<QString>("gross");      // typed unless empty
        QTest::addColumn<QStringList>("stored"); // net, tax, gross
        QTest::addColumn<QStringList>("shown");  // under the reading locale
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // 2.5 × 1.19 = 2.975, a half-cent tie, stored rounded up as 2.98. The tax 19 reads back as
        // "19.0".
        QTest::newRow("de typed, en reads")
            << de << en << "19"
            << "2,5"
            << "" << QStringList{"2.5", "19.0", "2.98"} << QStringList{"2.5", "19.0", "2.98"};
        // The German grouping point is dropped on parsing: 1234.5 × 1.075 = 1327.0875, stored as
        // 1327.09.
        QTest::newRow("de grouping and fraction") << de << en << "7,5"
                                                  << "1.234,5"
                                                  << "" << QStringList{"1234.5", "7.5", "1327.09"}
                                                  << QStringList{"1234.5", "7.5", "1327.09"};
        // Typing gross computes net: 119 / 1.19 = 100, stored as 100.0.
        QTest::newRow("de gross typed") << de << en << "19"
                                        << ""
                                        << "119" << QStringList{"100.0", "19.0", "119.0"}
                                        << QStringList{"100.0", "19.0", "119.0"};
        // Under German the loaded texts swap the point for a comma but keep the stored digits:
        // "102,6", not "102,60".
        QTest::newRow("en typed, de reads")
            << en << de << "20"
            << "85.50"
            << "" << QStringList{"85.5", "20.0", "102.6"} << QStringList{"85,5", "20,0", "102,6"};
        // English grouping parses to 1234.5, and 1234.5 × 1.1 = 1357.95.
        QTest::newRow("en grouping") << en << de << "10"
                                     << "1,234.5"
                                     << "" << QStringList{"1234.5", "10.0", "1357.95"}
                                     << QStringList{"1234,5", "10,0", "1357,95"};
        // The gross price of a half-cent tie is stored as shown, rounded up.
        QTest::newRow("en half cent, de reads")
            << en << de << "7"
            << "85.50"
            << "" << QStringList{"85.5", "7.0", "91.49"} << QStringList{"85,5", "7,0", "91,49"};
        // 0.5 × 1.19 = 0.595, shown as 0.60 and stored as 0.6.
        QTest::newRow("de half cent, en reads")
            << de << en << "19"
            << "0,50"
            << "" << QStringList{"0.5", "19.0", "0.6"} << QStringList{"0.5", "19.0", "0.6"};
    }
    void numbersReadTheSameUnderAnotherLocale() {
        QFETCH(QLocale, typing);
        QFETCH(QLocale, reading);
        QFETCH(QString, tax);
        QFETCH(QString, net);
        QFETCH(QString, gross);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, shown);
        TestDatabase db{typing};
        // This value is what OK writes into the Currency column.
        _var::psCurrency = QStringLiteral("€");
        {
            // The typing dialog lives only in this block, so it is gone before the row is read and
            // the second editor opens.
            frmAddItems dialog(nullptr, true);
            dialog.show();
            retype(edit(dialog, "tbCode"), QStringLiteral("B1"));
            retype(edit(dialog, "tbName"), QStringLiteral("Bier"));
            retype(edit(dialog, "tbTax"), tax);
            if (!net.isEmpty())
                retype(edit(dialog, "tbNetPrice"), net);
            if (!gross.isEmpty())
                retype(edit(dialog, "tbGrossPrice"), gross);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")),
                              Qt::LeftButton);
            QVERIFY(frmAddItems::bOK);
        }
        // Only one item is inserted, so the highest ID is the new row.
        const int id = int(db.count(QStringLiteral("SELECT MAX(ID) FROM items")));
        QCOMPARE(storedRow(db, id), (QStringList{"B1", "Bier", stored[0], stored[1], stored[2],
                                                 QStringLiteral("€"), "", "1"}));
        // All three numbers must be stored as SQLite reals, not as locale text, for this one row.
        QCOMPARE(db.count("SELECT COUNT(*) FROM items WHERE typeof(NetPrice) = 'real' AND "
                          "typeof(Tax) = 'real' AND typeof(GrossPrice) = 'real'"),
                 1);

        // From here until the end of the test the reading locale is current, and the second editor
        // loads under it.
        test::LocaleScope other(reading);
        frmAddItems::psActionSQL = QStringLiteral("UPDATE");
        frmAddItems::piID = id;
        frmAddItems dialog(nullptr, true);
        dialog.show();
        QCOMPARE((QStringList{edit(dialog, "tbNetPrice")->text(), edit(dialog, "tbTax")->text(),
                              edit(dialog, "tbGrossPrice")->text()}),
                 shown);
        // OK unchanged stores the same numbers again.
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        // Pressing OK with nothing changed rewrites the same three stored numbers.
        QCOMPARE(storedRow(db, id).mid(2, 3), stored);
    }

    // Prices and a tax stored earlier as the user's locale texts show as the
    // numbers they were written as, also after the focus passed through the
    // form (Tab releases its key in the price fields, which recompute) or a
    // click went into each price field. OK stores the texts the user left
    // unchanged as they were stored, a typed price and the price computed
    // from it as plain numbers, and a price that the arithmetic moved to
    // another value as that value.
    void storedPriceTextsThroughTheForm_data() {
        // stored holds texts inserted as the user's locale wrote them. written holds what OK
        // leaves in the database.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("stored"); // net, tax, gross
        QTest::addColumn<QString>("walk");       // "tab" or "mouse"
        QTest::addColumn<QString>("typed");      // into Net price afterwards
        QTest::addColumn<QStringList>("shown");  // at OK
        QTest::addColumn<QStringList>("written");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // 12.50 × 1.19 = 14.875, which rounds up to 14.88, so these stored texts agree with each
        // other.
        const QStringList comma{"12,50", "19,00", "14,88"};
        for (const QString walk : {"tab", "mouse"}) {
            QTest::addRow("en, %s", qPrintable(walk))
                << en << comma << walk << "" << QStringList{"12.50", "19.00", "14.88"} << comma;
            QTest::addRow("de, %s", qPrintable(walk))
                << de << comma << walk << "" << QStringList{"12,50", "19,00", "14,88"} << comma;
            // The display pads to two digits ("12,50"), but the stored "12,5" is written back
            // untouched. 12.5 × 1.195 = 14.9375, which gives 14,94.
            QTest::addRow("de, one fraction digit, %s", qPrintable(walk))
                << de << QStringList{"12,5", "19,5", "14,94"} << walk << ""
                << QStringList{"12,50", "19,50", "14,94"} << QStringList{"12,5", "19,5", "14,94"};
            // "1.234,56" reads as 1234.56. 1234.56 × 1.195 = 1475.299…, which shows as 1,475.30,
            // the same value as stored.
            QTest::addRow("en, German grouping, %s", qPrintable(walk))
                << en << QStringList{"1.234,56", "19,5", "1.475,30"} << walk << ""
                << QStringList{"1,234.56", "19.50", "1,475.30"}
                << QStringList{"1.234,56", "19,5", "1.475,30"};
            // 1234.56 × 1.075 = 1327.152, which gives 1.327,15, matching the stored gross price.
            QTest::addRow("de, English grouping, %s", qPrintable(walk))
                << de << QStringList{"1,234.56", "7.5", "1,327.15"} << walk << ""
                << QStringList{"1.234,56", "7,50", "1.327,15"}
                << QStringList{"1,234.56", "7.5", "1,327.15"};
            // -12.5 × 1.19 = -14.875, which rounds to -14.88. The plain tax "19" is a number in
            // the database, so it reads and is written back as "19.0".
            QTest::addRow("en, negative, %s", qPrintable(walk))
                << en << QStringList{"-12,5", "19", "-14,88"} << walk << ""
                << QStringList{"-12.50", "19.00", "-14.88"}
                << QStringList{"-12,5", "19.0", "-14,88"};
        }
        // Stored net and gross disagree: Tab recomputes the gross price,
        // which is then stored as shown; clicks compute nothing.
        QTest::newRow("en, gross moved by tab")
            << en << QStringList{"12,50", "19,00", "99,00"} << "tab"
            << "" << QStringList{"12.50", "19.00", "14.88"}
            << QStringList{"12,50", "19,00", "14.88"};
        // Mouse clicks send no key release, so the disagreeing gross price 99,00 stays as stored.
        QTest::newRow("en, gross kept by mouse")
            << en << QStringList{"12,50", "19,00", "99,00"} << "mouse"
            << "" << QStringList{"12.50", "19.00", "99.00"}
            << QStringList{"12,50", "19,00", "99,00"};
        // 20 × 1.19 = 23.80. The typed net and the computed gross are written as plain numbers,
        // while the untouched tax keeps its stored text.
        QTest::newRow("en, net typed")
            << en << comma << "mouse"
            << "20" << QStringList{"20", "19.00", "23.80"} << QStringList{"20.0", "19,00", "23.8"};
        QTest::newRow("de, net typed after tab")
            << de << comma << "tab"
            << "20" << QStringList{"20", "19,00", "23,80"} << QStringList{"20.0", "19,00", "23.8"};
    }
    // The test loads a stored row, walks the focus through the form by Tab or by mouse, optionally
    // types a net price, then checks the shown texts and the texts OK writes.
    void storedPriceTextsThroughTheForm() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, stored);
        QFETCH(QString, walk);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, written);
        TestDatabase db{locale};
        _var::psCurrency = QStringLiteral("EUR");
        const int id = storeForUpdate(db, stored);
        frmAddItems dialog(nullptr, true);
        dialog.show();
        // The dialog must be the active window for Tab and clicks to move keyboard focus within
        // it.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* net = edit(dialog, "tbNetPrice");
        QLineEdit* tax = edit(dialog, "tbTax");
        QLineEdit* gross = edit(dialog, "tbGrossPrice");
        if (walk == QLatin1String("tab")) {
            // Each key goes where the focus is, as in a window.
            edit(dialog, "tbCode")->setFocus(Qt::OtherFocusReason);
            // Five Tabs from Code pass through Name, Net, Tax and Gross to Currency. The order is
            // checked in focusOrder. The releases in the price fields trigger the arithmetic.
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(dialog.windowHandle(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), edit(dialog, "tbCurrency"));
        } else {
            // Clicks move the focus through each price field and Currency without any key event.
            for (QLineEdit* field : {net, tax, gross, edit(dialog, "tbCurrency")}) {
                QTest::mouseClick(field, Qt::LeftButton);
                QCOMPARE(QApplication::focusWidget(), field);
            }
        }
        if (!typed.isEmpty()) {
            // Clicking into the field moves the focus there, so the typed characters replace
            // nothing that was selected. "20" stays "20".
            QTest::mouseClick(net, Qt::LeftButton);
            QTest::keyClicks(net, typed);
        }
        QCOMPARE((QStringList{net->text(), tax->text(), gross->text()}), shown);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        QVERIFY(frmAddItems::bOK);
        QCOMPARE(storedRow(db, id).mid(2, 3), written);
    }

    // A price changed without a key, through the field's context menu,
    // recomputes as a typed one does, and OK stores what is shown. Loading
    // computes nothing: a stored gross price that disagrees shows as stored.
    void priceChangedFromTheMenu_data() {
        // loaded, shown and written list net then gross. The tax stays 19 throughout.
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("loaded"); // net, gross
        QTest::addColumn<QString>("pasted");     // into Net price
        QTest::addColumn<bool>("undo");          // then Undo from the menu
        QTest::addColumn<QStringList>("shown");  // net, gross
        QTest::addColumn<QStringList>("written");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // 42 × 1.19 = 49.98, and OK writes both as plain numbers.
        QTest::newRow("en paste") << en << QStringList{"85.5", "99.0"} << "42" << false
                                  << QStringList{"42", "49.98"} << QStringList{"42.0", "49.98"};
        // Undo restores 85.5, and the change recomputes gross: 85.5 × 1.19 = 101.745, which rounds
        // up to 101.75, not the stored 99.0.
        QTest::newRow("en paste, undo")
            << en << QStringList{"85.5", "99.0"} << "42" << true << QStringList{"85.5", "101.75"}
            << QStringList{"85.5", "101.75"};
        // 42.1 × 1.19 = 50.099, shown as 50,10 and written as 50.1.
        QTest::newRow("de paste") << de << QStringList{"85,5", "99,0"} << "42,1" << false
                                  << QStringList{"42,1", "50,10"} << QStringList{"42.1", "50.1"};
    }
    void priceChangedFromTheMenu() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, loaded);
        QFETCH(QString, pasted);
        QFETCH(bool, undo);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, written);
        TestDatabase db{locale};
        // Plain numbers are inserted, so they load as reals shown with the locale's decimal sign:
        // "85,5" and "99,0" under German.
        const int id = storeForUpdate(db, {"85.5", "19", "99"});
        frmAddItems dialog(nullptr, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QLineEdit* net = edit(dialog, "tbNetPrice");
        QLineEdit* gross = edit(dialog, "tbGrossPrice");
        QCOMPARE((QStringList{net->text(), gross->text()}), loaded);

        // Pasting sends no key event, so any recomputation must come from the text change itself.
        QGuiApplication::clipboard()->setText(pasted);
        QVERIFY(test::chooseFromContextMenu(net, QStringLiteral("Paste")));
        QCOMPARE(net->text(), pasted);
        if (undo)
            QVERIFY(test::chooseFromContextMenu(net, QStringLiteral("Undo")));
        QCOMPARE((QStringList{net->text(), gross->text()}), shown);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        QVERIFY(frmAddItems::bOK);
        QCOMPARE((QStringList{storedRow(db, id)[2], storedRow(db, id)[4]}), written);
    }

    // The keyboard order skips the description area.
    void focusOrder() {
        TestDatabase db;
        frmAddItems dialog(nullptr, true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // The description area does not come between Currency and OK in this order.
        const QStringList expected = {"tbName",     "tbNetPrice", "tbTax",    "tbGrossPrice",
                                      "tbCurrency", "btnOK",      "btnCancel"};
        edit(dialog, "tbCode")->setFocus();
        for (const QString& next : expected) {
            // Each Tab goes to whatever widget holds the focus now, as in the running window.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
    }

private:
    // Empty outside a test. init fills it and cleanup resets it.
    std::optional<test::ClassWideValues> kept;
};

QTEST_MAIN(tst_frmAddItems)
#include "tst_frmadditems.moc"
