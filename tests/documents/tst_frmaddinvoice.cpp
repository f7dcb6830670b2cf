/*
 * Drives the frmAddInvoice document editor as a user would. Each case builds an Editor over a
 * fresh TestDatabase and opens the dialog for a new or stored document through the class-wide
 * psActionSQL, iDok and piID values. It then types, clicks and presses keys, and checks the shown
 * texts, the grid, the focus, the class-wide bOK flag and the stored InvoicesZ header and
 * InvoicesS lines. Message boxes the editor raises are answered by ModalScript steps that also
 * collect their texts. snapshot, taken before and after an action, shows that a refused action
 * wrote nothing to either table.
 */
#include "LocaleScope.h"
#include "LogCapture.h"
#include "MessageBoxAnswer.h"
#include "ModalScript.h"
#include "Popups.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/func.h"
#include "controls/ColorTable.h"
#include "controls/DayButton.h"
#include "controls/MyCalendar.h"
#include "controls/MyCoolorButton.h"
#include "controls/MyDateField.h"
#include "db/conn.h"
#include "documents/frmAddInvoice.h"
#include "editors/frmAddItems.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>
#include <memory>

using namespace brevoria;
using test::answerBox;
using test::BoxAnswer;
using test::ModalScript;

namespace {

// Two locales whose decimal and grouping separators are swapped. They show that shown texts follow
// the user's locale while stored numbers do not.
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QLocale deDE(QLocale::German, QLocale::Germany);

// Every row of the two document tables, as text.
QString snapshot(test::TestDatabase& db) {
    Q_UNUSED(db);
    QStringList rows;
    // Reads one group_concat text of quoted ID, No and Active per row for each table, through
    // conn. Two equal snapshots mean no row was added, removed, renumbered or switched on or off;
    // quote keeps NULL apart from text.
    for (const char* table : {"InvoicesZ", "InvoicesS"}) {
        const QString all = conn::VratiStringPolje(
            "R", QStringLiteral("SELECT group_concat(quote(ID) || ',' || quote(No) || ',' || "
                                "quote(Active), ';') AS R FROM %1")
                     .arg(table));
        rows << all;
    }
    return rows.join('|');
}

// A database with two customers, products and the editor opened in a mode.
struct Editor {
    // Declared before dialog, so the dialog is destroyed first and does not outlive the database
    // object.
    test::TestDatabase db;
    std::unique_ptr<frmAddInvoice> dialog;
    // Parent of the widgets w makes in place of missing controls, so they are freed with the
    // Editor.
    std::unique_ptr<QWidget> standIns = std::make_unique<QWidget>();

    // Customers get IDs 1 (Adriatic) and 2 (Baltic) and products get IDs 1 to 3, which the cases
    // use as literal IDs. P-3 is inactive, and P-2's price of 0.16 makes taxes below a cent.
    explicit Editor(const QLocale& locale = enUS) : db(locale) {
        db.insert("Customers", {"Code", "Name", "Active"}, {"C1", "Adriatic", "1"});
        db.insert("Customers", {"Code", "Name", "Active"}, {"C2", "Baltic", "1"});
        db.insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"},
                  {"P-1", "Chair", "10", "25", "1"});
        db.insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"},
                  {"P-2", "Desk", "0.16", "25", "1"});
        db.insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"},
                  {"P-3", "Old lamp", "7", "10", "0"});
    }
    // The three class-wide values are set before the dialog is built, and each call replaces the
    // previous dialog. Kind 2 opens an offer, and a non-zero id names the stored document an
    // UPDATE loads.
    void open(const QString& action, int kind = 1, int id = 0) {
        frmAddInvoice::psActionSQL = action;
        frmAddInvoice::iDok = kind;
        frmAddInvoice::piID = id;
        dialog = std::make_unique<frmAddInvoice>(nullptr, true);
        dialog->show();
        dialog->activateWindow();
        // A failed QVERIFY here returns from open only, so the calling case goes on.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    // A control the editor lacks fails the case; a stand-in of its type
    // lets the case reach its end instead of ending every case after it.
    template <class T = QWidget> T* w(const char* name) const {
        if (T* found = dialog->findChild<T*>(QLatin1String(name)))
            return found;
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QLatin1String(name))), __FILE__,
                     __LINE__);
        // The widget made in place of a missing control is parented to standIns and not to the
        // dialog. It therefore changes nothing the dialog shows and is freed with the Editor.
        return new T(standIns.get());
    }
    // Reads the visible text of a label, line edit, combo box or push button; any other control
    // gives an empty string.
    QString text(const char* name) const {
        QWidget* c = w(name);
        if (auto* label = qobject_cast<QLabel*>(c))
            return label->text();
        if (auto* line = qobject_cast<QLineEdit*>(c))
            return line->text();
        if (auto* combo = qobject_cast<QComboBox*>(c))
            return combo->currentText();
        auto* button = qobject_cast<QPushButton*>(c);
        return button ? button->text() : QString();
    }
    ColorTable* grid() const { return w<ColorTable>("tbl"); }
    // Rows and cells come from the model and not the view, so the hidden columns 0 and 2 read like
    // any other.
    int rows() const { return grid()->model()->rowCount(); }
    QString cell(int row, int column) const {
        return grid()->model()->index(row, column).data().toString();
    }
    // The control that has (or gets, once the window is active again) the focus.
    QWidget* focus() const { return dialog->focusWidget(); }
    // Ctrl+A and Delete empty the field before typing, so the text replaces what was there; an
    // empty text just clears the field.
    void type(const char* field, const QString& text) {
        QWidget* f = w(field);
        f->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(f, Qt::Key_Delete);
        QTest::keyClicks(f, text);
    }
    // The Enter path of a lookup, as opposed to a code that is typed and then left with Tab or the
    // mouse.
    void lookUp(const QString& code) {
        type("tbProductCode", code);
        QTest::keyClick(w("tbProductCode"), Qt::Key_Return);
    }
    void click(const char* name) { QTest::mouseClick(w(name), Qt::LeftButton); }
    // Opens a choice list with the mouse and clicks the entry shown as text.
    void pickWithMouse(const char* list, const QString& text) {
        auto* combo = w<QComboBox>(list);
        QTest::mouseClick(combo, Qt::LeftButton);
        QAbstractItemView* view = combo->view();
        QTRY_VERIFY(view->isVisible());
        // A popup opened by a press ignores releases until a timer of the
        // double-click interval has fired. qWait can end on a pass of the
        // event loop that came before the timer was due (on a loaded
        // machine), leaving the click on the entry ignored and the popup
        // open; one more pass after the wait delivers the timer.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QCoreApplication::processEvents();
        const int index = combo->findText(text);
        QVERIFY(index >= 0);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(index, 0)).center());
        QTRY_VERIFY(!view->isVisible());
        // The pick counts only if the combo shows the entry once its list has closed.
        QCOMPARE(combo->currentText(), text);
    }
    // Walks a choice list with the Down key until it shows text.
    void pickWithKeyboard(const char* list, const QString& text) {
        auto* combo = w<QComboBox>(list);
        combo->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < combo->count() && combo->currentText() != text; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(combo->currentText(), text);
    }
    // What the user has typed and chosen: header, line editor, its mode and
    // every grid row.
    QStringList document() const {
        QStringList texts;
        for (const char* name :
             {"tbNo", "tbDate", "tbDate2", "cbCustomer", "cbPMethod", "cbSignature", "tbNoS",
              "tbProductCode", "cbProducts", "lblID", "tbQuant", "tbNetPrice", "tbDiscP", "lblTax",
              "lblSubTotal", "btnAddS", "lblSumTotal"})
            texts << text(name);
        // The line mode and whether the grid is enabled are part of the snapshot, so leaving an
        // edit also shows as a difference.
        texts << dialog->lineMode() << QString::number(grid()->isEnabled());
        for (int row = 0; row < rows(); ++row)
            texts << cells(row).join(QLatin1Char('|'));
        return texts;
    }
    // Cells 1 to 12 of a grid row.
    QStringList cells(int row) const {
        QStringList texts;
        for (int c = 1; c <= 12; ++c)
            texts << cell(row, c);
        return texts;
    }
    // Stored lines whose amounts are not the arithmetic of their quantity,
    // price, discount and tax rate (to the cent).
    qint64 linesNotAddingUp() {
        // Each stored value may differ from the arithmetic by up to 0.0051, which covers half a
        // cent of rounding plus float error. For example, a tax of 0.12 where 1.15 × 10 % gives
        // 0.115 differs by 0.005 and passes. Lines that are not active count as not adding up.
        return db.count(
            "SELECT COUNT(*) FROM InvoicesS WHERE abs(Amount - Quantity * Price) > 0.0051 "
            "OR abs(Disc - Amount * DiscP / 100) > 0.0051 OR abs(SubTotal - (Amount - Disc)) > "
            "0.0051 OR abs(Tax - SubTotal * TaxP / 100) > 0.0051 OR abs(Total - (SubTotal + Tax)) "
            "> 0.0051 OR Active <> 1");
    }
    // A line from a product code and a quantity, added with ADD ITEM.
    void addLine(const QString& code, const QString& quantity) {
        lookUp(code);
        type("tbQuant", quantity);
        click("btnAddS");
    }
    // Both helpers aim at column 1 because column 0 is hidden for new documents.
    void doubleClick(int row) {
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {},
                           grid()->visualRect(grid()->model()->index(row, 1)).center());
    }
    void select(int row) {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualRect(grid()->model()->index(row, 1)).center());
    }
    // A stored document with lines of (product ID, quantity, active).
    int storeDocument(int kind, const QString& no, const QList<QStringList>& lines,
                      int customer = 1) {
        return storeDocument({.no = no, .customer = customer, .paymentMethod = 2, .kind = kind},
                             lines);
    }
    int storeDocument(const test::DocumentHeader& header, const QList<QStringList>& lines) {
        QList<test::DocumentLineValues> values;
        // Lines are numbered 1, 2, … in list order, each priced 10 with 25 % tax: amount q × 10,
        // tax q × 2.5, total q × 12.5. Quantities 1 and 2 therefore total 12.50 + 25.00 = 37.50.
        for (const QStringList& line : lines) {
            const double q = line[1].toDouble();
            values.append({.no = QString::number(values.size() + 1),
                           .idProduct = line[0],
                           .product = "Chair",
                           .quantity = line[1],
                           .price = "10",
                           .amount = QString::number(q * 10),
                           .discP = "0",
                           .disc = "0",
                           .subTotal = QString::number(q * 10),
                           .tax = QString::number(q * 2.5),
                           .total = QString::number(q * 12.5),
                           .active = line[2],
                           .taxP = "25"});
        }
        // insertDocument writes the header and lines and returns the header ID that the UPDATE
        // cases open.
        return test::insertDocument(db, header, values);
    }
};

} // namespace

class tst_frmaddinvoice : public QObject {
    Q_OBJECT
private slots:
    void newDocument();
    void arithmetic_data();
    void arithmetic();
    void productChoiceReadsBackInLocale();
    void productTypedUnderAnotherLocale_data();
    void productTypedUnderAnotherLocale();
    void productStoredAsLocaleText_data();
    void productStoredAsLocaleText();
    void nextNumber_data();
    void nextNumber();
    void addChecks_data();
    void addChecks();
    void addKeepsValuesForTheNextLine();
    void lineIsTheArithmeticOfItsFields_data();
    void lineIsTheArithmeticOfItsFields();
    void leavingTheCodeField_data();
    void leavingTheCodeField();
    void overflowingLineRefused_data();
    void overflowingLineRefused();
    void threeLineTaxTotal();
    void editUpdateAndEscape();
    void escapeInAnOpenList_data();
    void escapeInAnOpenList();
    void deleteAndRenumber_data();
    void deleteAndRenumber();
    void deleteStoredLine();
    void deleteFailureKeepsLine();
    void keyChain();
    void enterNeverPressesOk();
    void saveNewDocument_data();
    void saveNewDocument();
    void saveEditedDocument();
    void failedSaveLeavesDatabaseAsBefore_data();
    void failedSaveLeavesDatabaseAsBefore();
    void storedChoicesByTheirId();
    void relatedRecordWithoutRow_data();
    void relatedRecordWithoutRow();
    void emptyDocumentRefused_data();
    void emptyDocumentRefused();
    void roundedQuantityRecomputes();
    void halfCentTiesRoundUp_data();
    void halfCentTiesRoundUp();
    void figurePastedFromTheMenu_data();
    void figurePastedFromTheMenu();
    void widenAndNarrow();
    void dateButtons();
    void storedDatesKeptUnlessChanged_data();
    void storedDatesKeptUnlessChanged();
    void pickedDateOfAnyMonth_data();
    void pickedDateOfAnyMonth();
};

void tst_frmaddinvoice::newDocument() {
    Editor e;
    e.open("INSERT", 2);
    // Kind 2 shows the Offer header, and the first proposed document number, line number and
    // quantity are all 1.
    QCOMPARE(e.text("lblHeader"), QStringLiteral("Offer"));
    QCOMPARE(e.text("tbNo"), QStringLiteral("1"));
    QCOMPARE(e.focus(), e.w("tbNo"));
    QCOMPARE(e.text("tbNoS"), QStringLiteral("1"));
    QCOMPARE(e.text("tbQuant"), QStringLiteral("1"));
    QCOMPARE(e.text("cbCustomer"), QStringLiteral("Adriatic"));
    QCOMPARE(e.text("cbPMethod"), QStringLiteral("TRANSFER"));
    QCOMPARE(e.text("cbSignature"), QStringLiteral("Name1 Name2"));
    QCOMPARE(e.text("cbProducts"), QStringLiteral("choose..."));
    QCOMPARE(e.w<QComboBox>("cbProducts")->count(), 3); // the inactive product is not offered
    QCOMPARE(e.rows(), 0);
    QVERIFY(e.grid()->isColumnHidden(0));
    QVERIFY(e.grid()->isColumnHidden(2));
    // All four totals start at 0.00 in the en_US default of Editor.
    for (const char* total : {"lblSUMNet", "lblSUMTax", "lblSumTotal", "lblSubTotal"})
        QCOMPARE(e.text(total), QStringLiteral("0.00"));
    // Today's date is formatted by the field itself, so the check holds whatever format the field
    // uses.
    const QString today = e.w<MyDateField>("tbDate")->toString(QDate::currentDate());
    QCOMPARE(e.text("tbDate"), today);
    QCOMPARE(e.text("tbDate2"), today);
    // lblID holds the chosen product's ID and is not shown to the user.
    QVERIFY(!e.w("lblID")->isVisible());
}

void tst_frmaddinvoice::arithmetic_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QStringList>("shown"); // amount, discount, subtotal, tax, total
    // The price shows with the locale's decimal separator and one decimal, and the amounts with
    // two decimals.
    QTest::newRow("en_US") << enUS << "10.0"
                           << QStringList{"20.00", "2.00", "18.00", "4.50", "22.50"};
    QTest::newRow("de_DE") << deDE << "10,0"
                           << QStringList{"20,00", "2,00", "18,00", "4,50", "22,50"};
}

void tst_frmaddinvoice::arithmetic() {
    QFETCH(QLocale, locale);
    QFETCH(QString, price);
    QFETCH(QStringList, shown);
    Editor e(locale);
    e.open("INSERT");
    e.lookUp("P-1");
    QCOMPARE(e.text("tbNetPrice"), price);
    QCOMPARE(e.text("cbProducts"), QStringLiteral("Chair"));
    QCOMPARE(e.text("lblID"), QStringLiteral("1"));
    QCOMPARE(func::StrinToDouble(e.text("lblTax")), 25.0);
    e.type("tbQuant", "2");
    e.type("tbDiscP", "10");
    // The five labels hold amount, discount, subtotal, tax and total, in that order; lblSubTotal
    // shows the line's total of 22.50, not its subtotal of 18.00.
    const QStringList labels = {e.text("lblAMount"), e.text("lblDisc"), e.text("lblNetSubTotal"),
                                e.text("lblTaxTotal"), e.text("lblSubTotal")};
    QCOMPARE(labels, shown);
    // lblNetTotal and lblDiscTotal repeat the line's amount and discount.
    QCOMPARE(e.text("lblNetTotal"), shown[0]);
    QCOMPARE(e.text("lblDiscTotal"), shown[1]);
    // A letter in the quantity computes everything as 0.
    test::LogCapture log;
    e.type("tbQuant", "x");
    // twoDecimals(0) gives zero in the current locale's format, so the check holds for both rows.
    QCOMPARE(e.text("lblSubTotal"), func::twoDecimals(0));
}

void tst_frmaddinvoice::productChoiceReadsBackInLocale() {
    Editor e(deDE);
    // Desk's price and rate become 1234.5 and 12.5 before the dialog loads its products.
    e.db.exec("UPDATE items SET NetPrice = 1234.5, Tax = 12.5 WHERE Code = 'P-2'");
    e.open("INSERT");
    const QString before = e.text("lblSubTotal");
    auto* products = e.w<QComboBox>("cbProducts");
    products->setFocus();
    // From the choose... entry at index 0, one Down reaches Chair at 1 and a second reaches Desk
    // at 2.
    QTest::keyClick(products, Qt::Key_Down);
    QTest::keyClick(products, Qt::Key_Down); // Desk, chosen as the user does
    QCOMPARE(e.text("cbProducts"), QStringLiteral("Desk"));
    QCOMPARE(e.text("tbProductCode"), QStringLiteral("P-2"));
    QCOMPARE(func::StrinToDouble(e.text("tbNetPrice")), 1234.5);
    QCOMPARE(func::StrinToDouble(e.text("lblTax")), 12.5);
    // Choosing keeps the quantity and shows the product's amounts at once.
    QCOMPARE(e.text("tbQuant"), QStringLiteral("1"));
    QCOMPARE(e.text("lblAMount"), QStringLiteral("1.234,50"));
    // 1234.5 × 1.125 = 1388.8125, shown as 1.388,81 with de_DE grouping.
    QCOMPARE(e.text("lblSubTotal"), QStringLiteral("1.388,81"));
    QVERIFY(e.text("lblSubTotal") != before);
    // Enter in the list moves to the quantity.
    QTest::keyClick(products, Qt::Key_Return);
    QCOMPARE(e.focus(), e.w("tbQuant"));
    // Leaving the quantity with Tab leaves the amount at 1.234,50.
    QTest::keyClick(e.w("tbQuant"), Qt::Key_Tab);
    QCOMPARE(e.text("lblAMount"), QStringLiteral("1.234,50"));
    // Enter on an unknown code empties it and chooses no product.
    e.lookUp("nope");
    QCOMPARE(e.text("tbProductCode"), QString());
    QCOMPARE(e.text("cbProducts"), QStringLiteral("choose..."));
    // An lblID of 0 marks that no product is chosen.
    QCOMPARE(e.text("lblID"), QStringLiteral("0"));
}

void tst_frmaddinvoice::productTypedUnderAnotherLocale_data() {
    QTest::addColumn<QLocale>("typing");
    QTest::addColumn<QLocale>("reading");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QStringList>("shown"); // amount, tax, total of 2 pieces
    // Under en_US: 2 × 85.50 = 171.00, 19 % of that is 32.49, and the total is 203.49.
    QTest::newRow("de typed, en reads") << deDE << enUS << "85,50"
                                        << "19,00" << QStringList{"171.00", "32.49", "203.49"};
    // Under de_DE: 2 × 1234.50 = 2469.00, 7.5 % of that is 185.175 (shown 185,18), and the total
    // 2654.175 is shown as 2.654,18.
    QTest::newRow("en typed, de reads") << enUS << deDE << "1,234.50"
                                        << "7.5" << QStringList{"2.469,00", "185,18", "2.654,18"};
}

void tst_frmaddinvoice::productTypedUnderAnotherLocale() {
    QFETCH(QLocale, typing);
    QFETCH(QLocale, reading);
    QFETCH(QString, net);
    QFETCH(QString, tax);
    QFETCH(QStringList, shown);
    Editor e(typing);
    {
        // The product as a user types it in the product editor.
        frmAddItems::psActionSQL = QStringLiteral("INSERT");
        frmAddItems product(nullptr, true);
        product.show();
        // The four fields are typed key by key, so the product editor reads each text under the
        // typing locale.
        for (const auto& [name, text] : {std::pair{"tbCode", QStringLiteral("B-9")},
                                         std::pair{"tbName", QStringLiteral("Beer")},
                                         std::pair{"tbTax", tax}, std::pair{"tbNetPrice", net}}) {
            auto* field = product.findChild<QLineEdit*>(QLatin1String(name));
            field->setFocus();
            QTest::keyClicks(field, text);
        }
        QTest::mouseClick(product.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        QVERIFY(frmAddItems::bOK);
    }
    // From here on the default locale is the reading one, so the editor opens under a different
    // locale from the one the product was typed in.
    test::LocaleScope other(reading);
    e.open("INSERT");
    e.lookUp("B-9");
    e.type("tbQuant", "2");
    QCOMPARE((QStringList{e.text("lblAMount"), e.text("lblTaxTotal"), e.text("lblSubTotal")}),
             shown);
}

// A product whose price and tax were stored earlier as the user's locale
// texts enters the line as the numbers they were written as, whether it is
// looked up by its code or chosen from the list: the line, the document's
// total and the stored line all use them.
void tst_frmaddinvoice::productStoredAsLocaleText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pick"); // "code" or "list"
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QStringList>("shown"); // price, tax %, amount and total of 2 pieces
    QTest::addColumn<QString>("sum");       // TOTAL: of the document
    QTest::addColumn<QString>("saved");     // Price/TaxP/Total of the stored line
    // Both ways of choosing the product, by code and from the list, get the same pair of rows.
    for (const QString pick : {"code", "list"}) {
        // 12,50 and 19,00 as stored texts: two pieces make 25.00, tax 4.75 and total 29.75. Under
        // either locale the stored line holds the plain numbers 12.5/19/29.75.
        QTest::addRow("en, %s", qPrintable(pick))
            << enUS << pick << "12,50"
            << "19,00" << QStringList{"12.50", "19.00", "25.00", "29.75"} << "29.75"
            << "12.5/19/29.75";
        QTest::addRow("de, %s", qPrintable(pick))
            << deDE << pick << "12,50"
            << "19,00" << QStringList{"12,50", "19,00", "25,00", "29,75"} << "29,75"
            << "12.5/19/29.75";
    }
    // Under en_US, 1.234,56 still reads as 1234.56, since the ',' before two digits is the decimal
    // point. Two pieces make 2469.12, 7.5 % tax is 185.184, and the total is 2654.30.
    QTest::newRow("en, German grouping")
        << enUS << "code"
        << "1.234,56"
        << "7,5" << QStringList{"1234.56", "7.5", "2,469.12", "2,654.30"} << "2,654.30"
        << "1234.56/7.5/2654.3";
    QTest::newRow("de, English grouping")
        << deDE << "list"
        << "1,234.56"
        << "7.5" << QStringList{"1234,56", "7,5", "2.469,12", "2.654,30"} << "2.654,30"
        << "1234.56/7.5/2654.3";
}

void tst_frmaddinvoice::productStoredAsLocaleText() {
    QFETCH(QLocale, locale);
    QFETCH(QString, pick);
    QFETCH(QString, net);
    QFETCH(QString, tax);
    QFETCH(QStringList, shown);
    QFETCH(QString, sum);
    QFETCH(QString, saved);
    Editor e(locale);
    // Both texts are bound as given, so the stored price and rate keep their locale separators.
    e.db.exec("UPDATE items SET NetPrice = ?, Tax = ? WHERE Code = 'P-1'", {net, tax});
    e.open("INSERT");
    if (pick == QLatin1String("code"))
        e.lookUp("P-1");
    else
        e.pickWithKeyboard("cbProducts", "Chair");
    e.type("tbQuant", "2");
    QCOMPARE((QStringList{e.text("tbNetPrice"), e.text("lblTax"), e.text("lblAMount"),
                          e.text("lblSubTotal")}),
             shown);
    e.click("btnAddS");
    QCOMPARE(e.rows(), 1);
    QCOMPARE(e.text("lblSumTotal"), sum);
    e.w<QComboBox>("cbCustomer")->setCurrentIndex(1);
    // bOK is cleared first, so only a successful OK can set it.
    frmAddInvoice::bOK = false;
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    // SQLite writes a stored real such as 12.5 without trailing zeros, and an integer such as 19
    // without a point, so the text shows the type each value was stored as.
    QCOMPARE(conn::VratiStringPolje(
                 "R", "SELECT Price || '/' || TaxP || '/' || Total AS R FROM InvoicesS"),
             saved);
}

void tst_frmaddinvoice::nextNumber_data() {
    // Each stored entry is kind:No:active. The proposal is one more than the greatest number among
    // active documents of the same kind, reading only the leading digits of each number.
    QTest::addColumn<QStringList>("stored"); // kind:No:active
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("proposed");
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("1:%1:1").arg(i);
    QTest::newRow("none") << QStringList() << 1 << "1";
    QTest::newRow("9 -> 10") << QStringList{"1:8:1", "1:9:1"} << 1 << "10";
    // Twelve numbers give 13; had the numbers been compared as text, "9" would be the greatest and
    // the proposal would be 10.
    QTest::newRow("1 to 12 -> 13") << twelve << 1 << "13";
    QTest::newRow("offers apart") << QStringList{"1:40:1", "2:3:1"} << 2 << "4";
    QTest::newRow("inactive ignored") << QStringList{"1:20:0", "1:5:1"} << 1 << "6";
    // A number with no leading digits counts as 0, so the proposal is 1.
    QTest::newRow("INV-7 counts as 0") << QStringList{"1:INV-7:1"} << 1 << "1";
    QTest::newRow("7/2024 counts as 7") << QStringList{"1:7/2024:1", "1:INV-9:1"} << 1 << "8";
    QTest::newRow("beyond 32 bits") << QStringList{"1:99999999999:1"} << 1 << "100000000000";
}

void tst_frmaddinvoice::nextNumber() {
    QFETCH(QStringList, stored);
    QFETCH(int, kind);
    QFETCH(QString, proposed);
    Editor e;
    for (const QString& s : stored) {
        const QStringList p = s.split(':');
        // Only the number, the kind and the active flag of each header are given.
        test::insertDocument(e.db, {.no = p[1], .kind = p[0].toInt(), .active = p[2] == "1"});
    }
    e.open("INSERT", kind);
    QCOMPARE(e.text("tbNo"), proposed);
}

void tst_frmaddinvoice::addChecks_data() {
    // Each row names the broken input, the message expected from ADD ITEM, and the control that
    // gets the focus after it.
    QTest::addColumn<QString>("case_");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no number") << "noNumber"
                               << "'No' cannot be empty?"
                               << "tbNoS";
    QTest::newRow("quantity 0") << "zero"
                                << "'Quantity' cannot be 0?"
                                << "tbQuant";
    QTest::newRow("quantity not a number") << "letter"
                                           << "'Quantity' cannot be 0?"
                                           << "tbQuant";
    QTest::newRow("no product") << "noProduct"
                                << "Product cannot be empty?"
                                << "tbProductCode";
    QTest::newRow("unknown code typed without Enter") << "typedCode"
                                                      << "Product cannot be empty?"
                                                      << "tbProductCode";
}

void tst_frmaddinvoice::addChecks() {
    QFETCH(QString, case_);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    Editor e;
    e.open("INSERT");
    test::LogCapture log;
    // Every case but noProduct starts from a valid product, so only the one field the row breaks
    // is wrong; typedCode types an unknown code without pressing Enter.
    if (case_ == "typedCode")
        e.type("tbProductCode", "nope");
    else if (case_ != "noProduct")
        e.lookUp("P-1");
    if (case_ == "noNumber")
        e.type("tbNoS", "");
    if (case_ == "zero")
        e.type("tbQuant", "0");
    if (case_ == "letter")
        e.type("tbQuant", "x");
    QStringList seen;
    // One OK answer is scripted. seen must hold just that message, no row is added, and the focus
    // goes to the field the user has to correct.
    ModalScript script({answerBox(BoxAnswer::Ok, &seen)});
    e.click("btnAddS");
    QCOMPARE(seen, QStringList{message});
    QCOMPARE(e.rows(), 0);
    QCOMPARE(e.focus()->objectName(), focus);
    // An unknown code typed without Enter is also emptied when ADD ITEM refuses it.
    if (case_ == "typedCode")
        QCOMPARE(e.text("tbProductCode"), QString());
}

void tst_frmaddinvoice::addKeepsValuesForTheNextLine() {
    Editor e;
    e.open("INSERT");
    e.lookUp("P-1");
    e.type("tbQuant", "2");
    e.type("tbDiscP", "10");
    e.click("btnAddS");
    QCOMPARE(e.rows(), 1);
    const QStringList row = {e.cell(0, 0),  e.cell(0, 1), e.cell(0, 2),  e.cell(0, 3),
                             e.cell(0, 4),  e.cell(0, 5), e.cell(0, 6),  e.cell(0, 7),
                             e.cell(0, 8),  e.cell(0, 9), e.cell(0, 10), e.cell(0, 11),
                             e.cell(0, 12), e.cell(0, 13)};
    // Cell 0 is 0 for a line not yet stored, cell 2 is the product ID, cell 12 the rate and cell
    // 13 the active flag. 2 × 10.00 less 10 % is 18.00, tax 4.50, total 22.50.
    QCOMPARE(row, QStringList({"0", "1", "1", "Chair", "2.00", "10.0", "20.00", "10.00", "2.00",
                               "18.00", "4.50", "22.50", "25.0", "1"}));
    // The line number moves on to 2, the focus returns to the code field, and the product choice
    // resets.
    QCOMPARE(e.text("tbNoS"), QStringLiteral("2"));
    QCOMPARE(e.focus(), e.w("tbProductCode"));
    QCOMPARE(e.text("cbProducts"), QStringLiteral("choose..."));
    QCOMPARE(e.text("lblID"), QStringLiteral("0"));
    // Quantity, price, discount and tax stay for the next line.
    QCOMPARE(e.text("tbQuant"), QStringLiteral("2.00"));
    QCOMPARE(e.text("tbDiscP"), QStringLiteral("10.00"));
    QCOMPARE(e.text("lblTax"), QStringLiteral("25.0"));
    // The document's totals now equal the one line: 22.50 total, 18.00 net and 4.50 tax.
    QCOMPARE(e.text("lblSumTotal"), QStringLiteral("22.50"));
    QCOMPARE(e.text("lblSUMNet"), QStringLiteral("18.00"));
    QCOMPARE(e.text("lblSUMTax"), QStringLiteral("4.50"));
}

void tst_frmaddinvoice::lineIsTheArithmeticOfItsFields_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("typed"); // quantity, price and discount typed after the code
    QTest::addColumn<int>("row");           // the grid row written
    QTest::addColumn<QStringList>("line");  // cells 1 to 12
    QTest::addColumn<QString>("sum");       // the document's total
    QTest::addColumn<QString>("stored");    // the cable's Quantity/Price/Amount/Total after OK
    // The first line: 8 chairs at 10.00 with 25 % tax, total 100.00; then a
    // cable (4.00, 10 % tax) comes in by each way a line's fields change.
    const auto cable = [](const QString& no, const QString& quantity, const QString& price,
                          const QString& discP, const QStringList& amounts) {
        return QStringList{no,    "4",        "Cable",    quantity,   price,      amounts[0],
                           discP, amounts[1], amounts[2], amounts[3], amounts[4], "10.0"};
    };
    // Eight cables: 8 × 4.00 = 32.00, 10 % tax is 3.20 and the total is 35.20, which with the
    // chairs' 100.00 gives 135.20.
    const QStringList eight = {"32.00", "0.00", "32.00", "3.20", "35.20"};
    const QStringList none;
    QTest::newRow("picked with the mouse")
        << "mouse" << none << 1 << cable("2", "8.00", "4.0", "0", eight) << "135.20"
        << "8.0/4.0/32.0/35.2";
    QTest::newRow("picked with the keyboard")
        << "keyboard" << none << 1 << cable("2", "8.00", "4.0", "0", eight) << "135.20"
        << "8.0/4.0/32.0/35.2";
    // A lookup with Enter sets the quantity to 1 instead of keeping the first line's 8.00, so the
    // cable costs 4.00 + 0.40 = 4.40.
    QTest::newRow("code and Enter")
        << "enter" << none << 1
        << cable("2", "1", "4.0", "0", {"4.00", "0.00", "4.00", "0.40", "4.40"}) << "104.40"
        << "1.0/4.0/4.0/4.4";
    QTest::newRow("code typed without Enter")
        << "typed" << none << 1 << cable("2", "8.00", "4.0", "0", eight) << "135.20"
        << "8.0/4.0/32.0/35.2";
    // A code typed without Enter, then quantity, price and discount typed,
    // each field reached with the mouse or with the keyboard.
    const auto typedThen = [](const QString& name, const QString& change, const QStringList& typed,
                              int row, const QStringList& line, const QString& sum,
                              const QString& stored) {
        for (const char* road : {"mouse", "tab"})
            QTest::addRow("%s, then the fields by %s", qPrintable(name), road)
                << change + QStringLiteral(" then ") + QLatin1String(road) << typed << row << line
                << sum << stored;
    };
    // 3 at 5.00 less 25 %: 15.00 - 3.75 = 11.25, tax 1.125, total 12.375.
    typedThen("code typed without Enter", "typed", {"3", "5", "25"}, 1,
              cable("2", "3.00", "5.00", "25.00", {"15.00", "3.75", "11.25", "1.13", "12.38"}),
              "112.38", "3.0/5.0/15.0/12.38");
    // 2 at 2.35 less 25 %: 4.70 - 1.175 (shown 1.18) = 3.52 as the line
    // shows it, tax 0.3525, total 3.52 + 0.35 = 3.87: the stored line adds up.
    typedThen("code typed without Enter, amounts in cents", "typed", {"2", "2.35", "25"}, 1,
              cable("2", "2.00", "2.35", "25.00", {"4.70", "1.18", "3.52", "0.35", "3.87"}),
              "103.87", "2.0/2.35/4.7/3.87");
    // A platform whose buttons take no focus on a click.
    QTest::newRow("code typed without Enter, ADD ITEM takes no focus")
        << "typed nofocus" << none << 1 << cable("2", "8.00", "4.0", "0", eight) << "135.20"
        << "8.0/4.0/32.0/35.2";
    // The price 5 typed over gives 8 × 5 = 40.00, tax 4.00, total 44.00, and a document sum of
    // 144.00.
    QTest::newRow("price typed") << "price" << none << 1
                                 << cable("2", "8.00", "5.00", "0",
                                          {"40.00", "0.00", "40.00", "4.00", "44.00"})
                                 << "144.00"
                                 << "8.0/5.0/40.0/44.0";
    // Three cables: 12.00, with tax 1.20 and total 13.20.
    QTest::newRow("quantity typed")
        << "quantity" << none << 1
        << cable("2", "3.00", "4.0", "0", {"12.00", "0.00", "12.00", "1.20", "13.20"}) << "113.20"
        << "3.0/4.0/12.0/13.2";
    // 25 % off 32.00 leaves 24.00, with tax 2.40 and total 26.40.
    QTest::newRow("discount typed")
        << "discount" << none << 1
        << cable("2", "8.00", "4.0", "25.00", {"32.00", "8.00", "24.00", "2.40", "26.40"})
        << "126.40"
        << "8.0/4.0/32.0/26.4";
    // UPDATE ITEM on the first line, whose product changes to another rate.
    QTest::newRow("edited, picked with the mouse")
        << "edit mouse" << none << 0 << cable("1", "8.00", "4.0", "0.00", eight) << "35.20"
        << "8.0/4.0/32.0/35.2";
    // Editing replaces the only line, so the document's sum is the cable line alone.
    QTest::newRow("edited, picked with the keyboard")
        << "edit keyboard" << none << 0 << cable("1", "8.00", "4.0", "0.00", eight) << "35.20"
        << "8.0/4.0/32.0/35.2";
    QTest::newRow("edited, code and Enter")
        << "edit enter" << none << 0
        << cable("1", "1", "4.0", "0.00", {"4.00", "0.00", "4.00", "0.40", "4.40"}) << "4.40"
        << "1.0/4.0/4.0/4.4";
    // 6 at 2.50 less 10 %: 15.00 - 1.50 = 13.50, tax 1.35, total 14.85.
    typedThen("edited, code typed without Enter", "edit typed", {"6", "2.5", "10"}, 0,
              cable("1", "6.00", "2.50", "10.00", {"15.00", "1.50", "13.50", "1.35", "14.85"}),
              "14.85", "6.0/2.5/15.0/14.85");
}

void tst_frmaddinvoice::lineIsTheArithmeticOfItsFields() {
    QFETCH(QString, change);
    QFETCH(QStringList, typed);
    QFETCH(int, row);
    QFETCH(QStringList, line);
    QFETCH(QString, sum);
    QFETCH(QString, stored);
    Editor e;
    // The cable must get ID 4, because the expected cells and the stored checks name IDProduct 4.
    QCOMPARE(e.db.insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"},
                         {"P-4", "Cable", "4", "10", "1"}),
             4);
    e.open("INSERT");
    e.addLine("P-1", "8");
    // Cell 11 is the line total: 8 × 10.00 plus 25 % tax is 100.00.
    QCOMPARE(e.cell(0, 11), QStringLiteral("100.00"));
    // An edit starts with a double-click on the first line, which turns ADD ITEM into UPDATE ITEM.
    if (change.startsWith("edit")) {
        e.doubleClick(0);
        QCOMPARE(e.text("btnAddS"), QStringLiteral("UPDATE ITEM"));
    }
    // The mouse pick also serves the price, quantity and discount rows, which then type over one
    // field; rows containing "typed" type the code and pick nothing.
    if ((change.endsWith("mouse") && !change.contains("typed")) || change == "price" ||
        change == "quantity" || change == "discount")
        e.pickWithMouse("cbProducts", "Cable");
    else if (change.endsWith("keyboard"))
        e.pickWithKeyboard("cbProducts", "Cable");
    else if (change.endsWith("enter"))
        e.lookUp("P-4");
    else if (change.contains("typed"))
        e.type("tbProductCode", "P-4");
    if (change == "mouse" || change == "keyboard" || change == "edit mouse") {
        // The picked product's amounts show at once.
        QCOMPARE(e.text("lblSubTotal"), line[10]);
        QCOMPARE(e.text("lblAMount"), line[5]);
    }
    if (change == "price")
        e.type("tbNetPrice", "5");
    if (change == "quantity")
        e.type("tbQuant", "3");
    if (change == "discount")
        e.type("tbDiscP", "25");
    if (change.endsWith("typed then mouse")) {
        // Each field reached with the mouse; the product shows as the code
        // field is left, before anything is typed over it.
        const char* fields[] = {"tbQuant", "tbNetPrice", "tbDiscP"};
        // Each field is clicked, shown to have the focus, and typed into; the price still shows
        // the cable's 4.0 before its own text is typed.
        for (int i = 0; i < 3; ++i) {
            e.click(fields[i]);
            QCOMPARE(e.focus(), e.w(fields[i]));
            QCOMPARE(e.text("cbProducts"), QStringLiteral("Cable"));
            if (i == 0)
                QCOMPARE(e.text("tbNetPrice"), QStringLiteral("4.0"));
            QTest::keyClicks(e.focus(), typed[i]);
        }
    }
    if (change.endsWith("typed then tab")) {
        // Tab goes on to the product choice, already showing the product;
        // Enter there moves to the quantity, Tab on through price and discount.
        QTest::keyClick(e.focus(), Qt::Key_Tab);
        QCOMPARE(e.focus(), e.w("cbProducts"));
        QCOMPARE(e.text("cbProducts"), QStringLiteral("Cable"));
        QCOMPARE(e.text("tbNetPrice"), QStringLiteral("4.0"));
        QTest::keyClick(e.focus(), Qt::Key_Return);
        for (const char* field : {"tbQuant", "tbNetPrice", "tbDiscP"}) {
            QCOMPARE(e.focus(), e.w(field));
            QTest::keyClicks(e.focus(), typed.takeFirst());
            QTest::keyClick(e.focus(), Qt::Key_Tab);
        }
        QCOMPARE(e.focus(), e.w("btnAddS"));
    }
    // With no focus policy, clicking ADD ITEM leaves the focus in the code field, so the code must
    // still be looked up when the line is added.
    if (change == "typed nofocus")
        e.w("btnAddS")->setFocusPolicy(Qt::NoFocus);
    if (change.contains("then")) {
        // What the line editor shows as ADD ITEM is clicked.
        QCOMPARE(e.text("lblAMount"), line[5]);
        QCOMPARE(e.text("lblSubTotal"), line[10]);
    }
    {
        ModalScript noMessage({}); // nothing is refused
        e.click("btnAddS");
    }
    // A new line is appended at row 1, while an edited line is replaced in place at row 0, leaving
    // one row.
    QCOMPARE(e.rows(), row + 1);
    QCOMPARE(e.cells(row), line);
    // The line is not stored yet, so its ID cell is 0, and its active cell is 1.
    QCOMPARE(e.cell(row, 0), QStringLiteral("0"));
    QCOMPARE(e.cell(row, 13), QStringLiteral("1"));
    QCOMPARE(e.text("lblSumTotal"), sum);
    // Stored, every line adds up.
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    // There is one stored line per grid row, every line adds up, and the cable's rate is stored as
    // 10.
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesS"), row + 1);
    QCOMPARE(e.linesNotAddingUp(), 0);
    QCOMPARE(e.db.count("SELECT TaxP FROM InvoicesS WHERE IDProduct = 4"), 10);
    QCOMPARE(conn::VratiStringPolje("S", "SELECT Quantity || '/' || Price || '/' || Amount || "
                                         "'/' || Total AS S FROM InvoicesS WHERE IDProduct = 4"),
             stored);
}

void tst_frmaddinvoice::leavingTheCodeField_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QStringList>("shown"); // code, product, quantity, price once the field is left
    QTest::addColumn<QString>("focus");     // where the user moved the focus
    QTest::addColumn<QString>("message");   // ADD ITEM's refusal, if any
    QTest::addColumn<int>("row");           // the grid row written
    QTest::addColumn<QStringList>("line");  // its quantity, price, amount and total
    // The grid holds 8 chairs at 10.00 with 25 % tax; the line editor keeps
    // quantity 8.00 and price 10.0 for the next line.
    QTest::newRow("a loaded line's code passed through with Tab")
        << "edit pass tab" << QStringList{"P-1", "Chair", "8.00", "12.00"} << "cbProducts"
        << "" << 0 << QStringList{"8.00", "12.00", "96.00", "120.00"};
    // A price typed over a looked-up product is kept when its code is only passed through: 2 ×
    // 12.00 = 24.00, plus 25 % tax, gives 30.00.
    QTest::newRow("a chosen product's code passed through with the mouse")
        << "add pass mouse" << QStringList{"P-1", "Chair", "2.00", "12.00"} << "tbDiscP"
        << "" << 1 << QStringList{"2.00", "12.00", "24.00", "30.00"};
    QTest::newRow("the same code typed again")
        << "edit same" << QStringList{"P-1", "Chair", "8.00", "12.00"} << "tbQuant"
        << "" << 0 << QStringList{"8.00", "12.00", "96.00", "120.00"};
    // Backtab leaves the code for the line number field. Desk is shown with the kept quantity
    // 8.00: 8 × 0.16 = 1.28, total 1.60.
    QTest::newRow("a code left with Backtab")
        << "add backtab" << QStringList{"P-2", "Desk", "8.00", "0.16"} << "tbNoS"
        << "" << 1 << QStringList{"8.00", "0.16", "1.28", "1.60"};
    // An unknown or inactive code is emptied and no product is chosen, so ADD ITEM then refuses
    // the line.
    QTest::newRow("an unknown code left with the mouse")
        << "add unknown" << QStringList{"", "choose...", "8.00", "10.0"} << "tbQuant"
        << "Product cannot be empty?" << 1 << QStringList();
    QTest::newRow("an inactive product's code left with Tab")
        << "add inactive" << QStringList{"", "choose...", "8.00", "7.0"} << "cbProducts"
        << "Product cannot be empty?" << 1 << QStringList();
    QTest::newRow("a half code kept while in another window, then left with Tab")
        << "add away" << QStringList{"", "choose...", "1", "0.16"} << "cbProducts"
        << "Product cannot be empty?" << 1 << QStringList();
    QTest::newRow("a half code kept while its context menu is open, then left with Tab")
        << "add menu" << QStringList{"", "choose...", "1", "0.16"} << "cbProducts"
        << "Product cannot be empty?" << 1 << QStringList();
}

// A code typed without Enter is looked up as the user leaves the field, and
// only when it names another product than the one shown.
void tst_frmaddinvoice::leavingTheCodeField() {
    QFETCH(QString, road);
    QFETCH(QStringList, shown);
    QFETCH(QString, focus);
    QFETCH(QString, message);
    QFETCH(int, row);
    QFETCH(QStringList, line);
    Editor e;
    e.open("INSERT");
    e.addLine("P-1", "8");
    // Presses a key on whichever control has the focus.
    const auto tab = [&](Qt::Key key) { QTest::keyClick(e.focus(), key); };
    if (road == "edit pass tab") {
        e.doubleClick(0);
        // In an edit, a typed price stays in the line when the same code is only passed through.
        e.type("tbNetPrice", "12");
        e.click("tbProductCode");
        tab(Qt::Key_Tab);
    } else if (road == "add pass mouse") {
        // A product is looked up and a quantity and price typed; clicking into the code field and
        // out again with the mouse changes neither.
        e.lookUp("P-1");
        e.type("tbQuant", "2");
        e.type("tbNetPrice", "12");
        e.click("tbProductCode");
        e.click("tbDiscP");
    } else if (road == "edit same") {
        e.doubleClick(0);
        e.type("tbNetPrice", "12");
        e.type("tbProductCode", "P-1");
        e.click("tbQuant");
    } else if (road == "add backtab") {
        // A new code left with Backtab is looked up just like one left with Tab.
        e.type("tbProductCode", "P-2");
        tab(Qt::Key_Backtab);
    } else if (road == "add unknown") {
        e.type("tbProductCode", "nope");
        e.click("tbQuant");
    } else if (road == "add inactive") {
        e.type("tbProductCode", "P-3");
        tab(Qt::Key_Tab);
    } else if (road == "add away" || road == "add menu") {
        // P-2 is looked up with Enter, and then its code is cut back to the half code P- before
        // the focus leaves.
        e.lookUp("P-2");
        e.type("tbProductCode", "P-");
        // The line editor's texts, read before and after the field loses focus to another window
        // or to a menu; neither loss of focus counts as leaving the field.
        const auto editor = [&] {
            QStringList texts;
            for (const char* name : {"tbProductCode", "cbProducts", "lblID", "tbQuant",
                                     "tbNetPrice", "tbDiscP", "lblTax", "lblSubTotal"})
                texts << e.text(name);
            return texts;
        };
        const QStringList typed = editor();
        QCOMPARE(typed.mid(0, 3), (QStringList{"P-", "Desk", "2"}));
        if (road == "add away") {
            // The user switches to another program with the code half typed.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            // The field has lost the focus, but the half code and the shown product stay.
            QVERIFY(!e.w("tbProductCode")->hasFocus());
            QCOMPARE(editor(), typed);
            e.dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(e.dialog.get()));
        } else {
            // The user right-clicks the field, then closes its menu with Escape.
            QVERIFY(test::openContextMenu(e.w("tbProductCode")));
            QCOMPARE(editor(), typed);
            QTest::keyClick(test::popupKeyTarget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            QVERIFY(e.dialog->isVisible());
        }
        // Back in the dialog, the focus is on the code field and nothing has changed until Tab
        // leaves it.
        QCOMPARE(e.focus(), e.w("tbProductCode"));
        QCOMPARE(editor(), typed);
        tab(Qt::Key_Tab);
    }
    QCOMPARE((QStringList{e.text("tbProductCode"), e.text("cbProducts"), e.text("tbQuant"),
                          e.text("tbNetPrice")}),
             shown);
    QCOMPARE(e.focus()->objectName(), focus);
    const QString before = e.text("lblSumTotal");
    QStringList seen;
    {
        // No step is scripted when no message is expected; otherwise one OK answer collects the
        // refusal.
        ModalScript script(message.isEmpty()
                               ? QList<ModalScript::Step>{}
                               : QList<ModalScript::Step>{answerBox(BoxAnswer::Ok, &seen)});
        e.click("btnAddS");
    }
    // A refusal adds no row, returns the focus to the code field, and leaves the document's total
    // as it was; nothing further is checked.
    if (!message.isEmpty()) {
        QCOMPARE(seen, QStringList{message});
        QCOMPARE(e.rows(), 1);
        QCOMPARE(e.focus(), e.w("tbProductCode"));
        QCOMPARE(e.text("lblSumTotal"), before);
        return;
    }
    QCOMPARE(e.rows(), row + 1);
    QCOMPARE((QStringList{e.cell(row, 4), e.cell(row, 5), e.cell(row, 6), e.cell(row, 11)}), line);
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    QCOMPARE(e.linesNotAddingUp(), 0);
}

void tst_frmaddinvoice::overflowingLineRefused_data() {
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("mode");   // the line editor's mode after the refusal
    QTest::addColumn<QString>("field");  // typed to mend the line
    QTest::addColumn<QString>("mended"); // what is typed there
    QTest::addColumn<int>("lines");      // stored lines after OK
    QTest::addColumn<QString>("total");  // the stored lines' total
    // The product costs 1e308 without tax: one piece totals 1e308, ten
    // overflow.
    QTest::newRow("ADD ITEM, ten pieces") << "add"
                                          << "add"
                                          << "tbQuant"
                                          << "1" << 1 << "1.000e+308";
    // A −100 % discount makes the discount −1e308 and the subtotal 2e308, past the largest double.
    QTest::newRow("ADD ITEM, discount -100 %") << "discount"
                                               << "add"
                                               << "tbDiscP"
                                               << "0" << 1 << "1.000e+308";
    QTest::newRow("UPDATE ITEM, ten pieces") << "update"
                                             << "update"
                                             << "tbQuant"
                                             << "1" << 1 << "1.000e+308";
    // The stored line already totals 1e308, so a second whole piece makes the sum overflow; 0.2 of
    // a piece brings the sum to 1.2e308.
    QTest::newRow("ADD ITEM, the document's sum") << "sum"
                                                  << "add"
                                                  << "tbQuant"
                                                  << "0.2" << 2 << "1.200e+308";
}

// A line whose amounts are not finite numbers is refused, so that nothing
// stored or summed is infinite or not a number.
void tst_frmaddinvoice::overflowingLineRefused() {
    QFETCH(QString, road);
    QFETCH(QString, mode);
    QFETCH(QString, field);
    QFETCH(QString, mended);
    QFETCH(int, lines);
    QFETCH(QString, total);
    Editor e;
    // NetPrice is written directly in SQL as the real 1e308.
    e.db.exec("INSERT INTO items (Code, Name, NetPrice, Tax, Active) "
              "VALUES ('P-9', 'Huge', 1e308, 0, 1)");
    e.open("INSERT");
    if (road == "update" || road == "sum")
        e.addLine("P-9", "1");
    QCOMPARE(e.rows(), road == "add" || road == "discount" ? 0 : 1);
    // The sum and the first line's cells are kept to show that the refusal changes neither.
    const QString sum = e.text("lblSumTotal");
    const QStringList cells = road == "update" ? e.cells(0) : QStringList();
    // The update road edits the stored line. The other roads look the product up for a new line,
    // and the sum road keeps the quantity the lookup left.
    if (road == "update")
        e.doubleClick(0);
    else
        e.lookUp("P-9");
    if (road == "discount")
        e.type("tbDiscP", "-100");
    else if (road != "sum")
        e.type("tbQuant", "10");
    QStringList seen;
    {
        ModalScript script({answerBox(BoxAnswer::Ok, &seen)});
        e.click("btnAddS");
    }
    // The refusal names the amount, sends the focus to the quantity, and keeps the line editor in
    // its mode.
    QCOMPARE(seen, QStringList{"Amount is too large?"});
    QCOMPARE(e.focus(), e.w("tbQuant"));
    QCOMPARE(e.dialog->lineMode(), mode);
    QCOMPARE(e.rows(), road == "add" || road == "discount" ? 0 : 1);
    if (road == "update")
        QCOMPARE(e.cells(0), cells);
    QCOMPARE(e.text("lblSumTotal"), sum);

    // Mended, the line is taken and stored with its amounts.
    e.type(qPrintable(field), mended);
    {
        ModalScript noMessage({});
        e.click("btnAddS");
    }
    QCOMPARE(e.rows(), lines);
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesS"), lines);
    // The sums are compared as %.3e texts from SQLite's printf.
    QCOMPARE(conn::VratiStringPolje("T", "SELECT printf('%.3e', SUM(Total)) AS T FROM InvoicesS"),
             total);
    QCOMPARE(conn::VratiStringPolje("A", "SELECT printf('%.3e', MAX(Amount)) AS A FROM InvoicesS"),
             QStringLiteral("1.000e+308"));
}

void tst_frmaddinvoice::threeLineTaxTotal() {
    Editor e;
    e.open("INSERT");
    // Each Desk line is 0.1 × 0.16 = 0.016, with tax 0.004 shown as 0.00. The tax total is the sum
    // of the shown 0.00 texts, not the unrounded 0.012.
    for (int i = 0; i < 3; ++i)
        e.addLine("P-2", "0.1");
    QCOMPARE(e.rows(), 3);
    QCOMPARE(e.cell(2, 10), QStringLiteral("0.00"));
    QCOMPARE(e.text("lblSUMTax"), QStringLiteral("0.00"));
    QCOMPARE(e.text("lblSUMNet"), QStringLiteral("0.06"));
}

void tst_frmaddinvoice::editUpdateAndEscape() {
    Editor e;
    e.open("INSERT");
    e.addLine("P-1", "1");
    e.addLine("P-2", "2");
    e.addLine("P-1", "3");
    // The delete button's image is taken while it is enabled, to compare with its look once an
    // edit disables it.
    const QImage deleteEnabled = e.w("btnCancelS1")->grab().toImage();
    e.doubleClick(1);
    QCOMPARE(e.text("tbNoS"), QStringLiteral("2"));
    QCOMPARE(e.text("tbProductCode"), QStringLiteral("P-2"));
    QCOMPARE(e.text("cbProducts"), QStringLiteral("Desk"));
    QCOMPARE(e.text("tbQuant"), QStringLiteral("2.00"));
    QCOMPARE(e.text("tbNetPrice"), QStringLiteral("0.16"));
    // Two desks: 0.32 plus 25 % tax gives 0.40.
    QCOMPARE(e.text("lblSubTotal"), QStringLiteral("0.40"));
    QVERIFY(!e.grid()->isEnabled());
    QVERIFY(!e.w("btnCancelS1")->isEnabled()); // no delete under the edited line
    QVERIFY(e.w("btnCancelS1")->grab().toImage() != deleteEnabled); // and it shows
    QCOMPARE(e.text("btnAddS"), QStringLiteral("UPDATE ITEM"));
    QCOMPARE(e.dialog->lineMode(), QStringLiteral("update"));

    e.type("tbQuant", "5");
    e.click("btnAddS");
    QCOMPARE(e.rows(), 3);
    QCOMPARE(e.cell(1, 0), QStringLiteral("0"));
    // Five desks: 0.80 + 0.20 gives a line total of 1.00.
    QCOMPARE(e.cell(1, 4), QStringLiteral("5.00"));
    QCOMPARE(e.cell(1, 11), QStringLiteral("1.00"));
    QCOMPARE(e.cell(1, 13), QStringLiteral("1"));
    QVERIFY(e.grid()->isEnabled());
    QVERIFY(e.w("btnCancelS1")->isEnabled());
    QCOMPARE(e.text("btnAddS"), QStringLiteral("ADD ITEM"));
    // Unlike ADD ITEM, an update resets the quantity to 1 and the price and rate to 0.
    QCOMPARE(e.text("tbQuant"), QStringLiteral("1"));
    QCOMPARE(e.text("tbNetPrice"), QStringLiteral("0"));
    QCOMPARE(e.text("lblTax"), QStringLiteral("0"));
    QCOMPARE(e.text("lblSubTotal"), QStringLiteral("0.00"));
    QCOMPARE(e.text("lblSumTotal"), QStringLiteral("51.00")); // 12.50 + 1.00 + 37.50

    // Escape first cancels the line edit, then closes; the saved flag stays.
    frmAddInvoice::bOK = true;
    e.doubleClick(0);
    QVERIFY(!e.grid()->isEnabled());
    QTest::keyClick(e.focus(), Qt::Key_Escape);
    QVERIFY(e.dialog->isVisible());
    QVERIFY(e.grid()->isEnabled());
    QCOMPARE(e.dialog->lineMode(), QStringLiteral("add"));
    QCOMPARE(e.text("cbProducts"), QStringLiteral("choose..."));
    // The line number field proposes 4, the number after the three lines.
    QCOMPARE(e.text("tbNoS"), QStringLiteral("4"));
    QCOMPARE(e.focus(), e.w("tbNoS"));
    QCOMPARE(e.rows(), 3);
    // A code typed but not looked up is dropped with the dialog.
    e.type("tbProductCode", "P-2");
    {
        ModalScript noMessage({});
        QTest::keyClick(e.focus(), Qt::Key_Escape);
    }
    QVERIFY(!e.dialog->isVisible());
    QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
    QVERIFY(frmAddInvoice::bOK);
    QCOMPARE(e.rows(), 3);
}

void tst_frmaddinvoice::escapeInAnOpenList_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("lineInEdit");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("opener"); // the mouse, F4 or Alt+Down
    // Four lists in both modes, with and without a line in edit, make sixteen rows.
    const std::pair<const char*, const char*> lists[] = {{"cbCustomer", "customer"},
                                                         {"cbPMethod", "payment method"},
                                                         {"cbSignature", "signature"},
                                                         {"cbProducts", "product"}};
    for (const QString mode : {"INSERT", "UPDATE"})
        for (const bool edit : {false, true})
            for (const auto& [list, name] : lists) {
                // A new document's lists are opened with the mouse, a stored
                // one's with the keyboard.
                const QString opener = mode == "INSERT" ? "mouse" : edit ? "Alt+Down" : "F4";
                QTest::newRow(qPrintable(QStringLiteral("%1%2, %3 list by %4")
                                             .arg(mode == "INSERT" ? "new" : "stored",
                                                  edit ? ", line in edit" : "", name, opener)))
                    << mode << edit << list << opener;
            }
}

// Escape in an open list closes the list and nothing else; the next Escape
// then cancels the line edit or closes the editor, as without a list.
void tst_frmaddinvoice::escapeInAnOpenList() {
    QFETCH(QString, mode);
    QFETCH(bool, lineInEdit);
    QFETCH(QString, list);
    QFETCH(QString, opener);
    Editor e;
    // A stored document with one line is opened by its ID, or a new one starts empty; both then
    // get a line of eight desks and the customer Baltic.
    if (mode == "UPDATE")
        e.open(mode, 1, e.storeDocument(1, "7", {{"1", "2", "1"}}));
    else
        e.open(mode);
    e.addLine("P-2", "8");
    e.pickWithKeyboard("cbCustomer", "Baltic");
    const QStringList firstLine = e.cells(0);
    // With a line in edit, its quantity is changed; otherwise a new line for P-1 is half entered.
    if (lineInEdit) {
        e.doubleClick(0);
        e.type("tbQuant", "5");
    } else {
        e.lookUp("P-1");
        e.type("tbQuant", "3");
    }
    // bOK is set true so the checks can show that Escape leaves it alone.
    frmAddInvoice::bOK = true;
    const QString stored = snapshot(e.db);

    auto* combo = e.w<QComboBox>(qPrintable(list));
    if (opener == "mouse") {
        QTest::mouseClick(combo, Qt::LeftButton);
    } else {
        combo->setFocus(Qt::TabFocusReason);
        if (opener == "F4")
            QTest::keyClick(combo, Qt::Key_F4);
        else
            QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    }
    QTRY_VERIFY(combo->view()->isVisible());
    // The open list is the application's active popup.
    QCOMPARE(QApplication::activePopupWidget(), combo->view()->window());
    const QStringList typed = e.document();
    QVERIFY(typed.contains(lineInEdit ? "UPDATE ITEM" : "ADD ITEM"));

    // The first Escape goes to the popup. The list closes, and the document, the focus on the
    // list, and the database are as they were.
    QTest::keyClick(test::popupKeyTarget(), Qt::Key_Escape);
    QTRY_VERIFY(!combo->view()->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(e.dialog->isVisible());
    QCOMPARE(e.document(), typed);
    QCOMPARE(e.focus(), combo);
    QCOMPARE(snapshot(e.db), stored);

    // The second Escape acts as it would without a list: a line in edit is cancelled first, and a
    // third Escape then closes the dialog.
    QTest::keyClick(e.focus(), Qt::Key_Escape);
    if (lineInEdit) {
        QVERIFY(e.dialog->isVisible());
        QCOMPARE(e.dialog->lineMode(), QStringLiteral("add"));
        QVERIFY(e.grid()->isEnabled());
        QCOMPARE(e.text("cbProducts"), QStringLiteral("choose..."));
        QCOMPARE(e.focus(), e.w("tbNoS"));
        QCOMPARE(e.cells(0), firstLine);
        QCOMPARE(e.text("cbCustomer"), QStringLiteral("Baltic"));
        QTest::keyClick(e.focus(), Qt::Key_Escape);
    }
    QVERIFY(!e.dialog->isVisible());
    QCOMPARE(e.dialog->result(), int(QDialog::Rejected));
    QVERIFY(frmAddInvoice::bOK);
    QCOMPARE(snapshot(e.db), stored);
}

void tst_frmaddinvoice::deleteAndRenumber_data() {
    // Each row gives the row deleted, the answer to the renumbering question, the line numbers
    // left, and the row selected afterwards.
    QTest::addColumn<int>("row");
    QTest::addColumn<BoxAnswer>("renumber");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("selected");
    QTest::newRow("first, renumbered") << 0 << BoxAnswer::Yes << QStringList{"1", "2"} << 0;
    QTest::newRow("middle, renumbered") << 1 << BoxAnswer::Yes << QStringList{"1", "2"} << 0;
    // Deleting the last line leaves numbers 1 and 2 either way, and the selection lands on row 1,
    // the new last row.
    QTest::newRow("last, numbers kept") << 2 << BoxAnswer::No << QStringList{"1", "2"} << 1;
    QTest::newRow("first, numbers kept") << 0 << BoxAnswer::No << QStringList{"2", "3"} << 0;
}

void tst_frmaddinvoice::deleteAndRenumber() {
    QFETCH(int, row);
    QFETCH(BoxAnswer, renumber);
    QFETCH(QStringList, numbers);
    QFETCH(int, selected);
    Editor e;
    e.open("INSERT");
    e.addLine("P-1", "1");
    e.addLine("P-1", "2");
    e.addLine("P-1", "3");
    const QString before = snapshot(e.db);
    e.select(row);
    QStringList seen;
    // The answers are used in order: YES to the delete question, then the row's answer to the
    // renumbering question.
    ModalScript script({answerBox(BoxAnswer::Yes, &seen), answerBox(renumber, &seen)});
    e.click("btnCancelS1");
    QCOMPARE(seen, QStringList({"Do you really want drop selected rows?",
                                "Do you want recalculare order No?"}));
    QCOMPARE(e.rows(), 2);
    QCOMPARE(QStringList({e.cell(0, 1), e.cell(1, 1)}), numbers);
    QCOMPARE(e.grid()->selectedRow(), selected);
    // Quantities 1, 2 and 3 at 12.50 total 75.00. Deleting the line of quantity row + 1 leaves
    // 12.50 × (6 − (row + 1)), which is 50.00 for the middle line.
    QCOMPARE(e.text("lblSumTotal"),
             func::twoDecimals(12.5 * (6 - (row + 1)))); // quantities 1, 2, 3 at 12.50
    QCOMPARE(snapshot(e.db), before);                    // lines not yet stored touch no row

    // NO to the delete question changes nothing.
    ModalScript no({answerBox(BoxAnswer::No)});
    e.click("btnCancelS1");
    QVERIFY(no.finished());
    QCOMPARE(e.rows(), 2);
}

void tst_frmaddinvoice::deleteStoredLine() {
    Editor e;
    // Three stored lines, the last of them inactive; for a stored document the ID cells come from
    // the database.
    const int doc = e.storeDocument(1, "7", {{"1", "1", "1"}, {"1", "2", "1"}, {"1", "9", "0"}});
    e.open("UPDATE", 1, doc);
    QCOMPARE(e.rows(), 2); // the inactive line is not shown
    QCOMPARE(e.text("tbNoS"), QStringLiteral("3"));
    const QString lineId = e.cell(1, 0);
    e.select(1);
    ModalScript script({answerBox(BoxAnswer::Yes), answerBox(BoxAnswer::No)});
    e.click("btnCancelS1");
    QVERIFY(script.finished());
    // Deleting a stored line writes Active 0 at once, before any OK.
    QCOMPARE(e.db.count("SELECT Active FROM InvoicesS WHERE ID = " + lineId), 0);
    // CANCEL does not bring it back.
    frmAddInvoice::bOK = true;
    // Cancel clears bOK, which was set true so the change would show.
    e.click("btnCancel");
    QVERIFY(!frmAddInvoice::bOK);
    QCOMPARE(e.db.count("SELECT Active FROM InvoicesS WHERE ID = " + lineId), 0);
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesS WHERE Active = 1"), 1);
}

void tst_frmaddinvoice::deleteFailureKeepsLine() {
    Editor e;
    const int doc = e.storeDocument(1, "7", {{"1", "1", "1"}, {"1", "2", "1"}});
    // The trigger aborts every update of InvoicesS, so the line's deactivation fails.
    e.db.exec("CREATE TRIGGER keep BEFORE UPDATE ON InvoicesS BEGIN SELECT RAISE(ABORT, 'kept'); "
              "END");
    e.open("UPDATE", 1, doc);
    e.select(0);
    test::LogCapture log;
    // A renumbering question would stay open until the run's time limit.
    ModalScript script({answerBox(BoxAnswer::Yes)});
    e.click("btnCancelS1");
    QVERIFY(script.finished());
    // The failure is logged once as severe, and both lines remain with the total 12.50 + 25.00 =
    // 37.50.
    QCOMPARE(log.severe("frmAddInvoice"), 1);
    QCOMPARE(e.rows(), 2);
    QCOMPARE(e.text("lblSumTotal"), QStringLiteral("37.50"));
}

void tst_frmaddinvoice::keyChain() {
    Editor e;
    e.open("INSERT");
    const auto press = [&](int key) { QTest::keyClick(e.focus(), Qt::Key(key)); };
    // Enter walks the header: number, dates, customer, payment, signature, line number.
    QCOMPARE(e.focus(), e.w("tbNo"));
    const QStringList walk = {"tbDate",    "tbDate2",     "cbCustomer",
                              "cbPMethod", "cbSignature", "tbNoS"};
    for (const QString& next : walk) {
        press(Qt::Key_Return);
        QCOMPARE(e.focus()->objectName(), next);
    }
    // Tab from the payment method skips the signature; keypad Enter counts as Enter.
    e.w("cbPMethod")->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(e.focus(), e.w("tbNoS"));
    e.w("cbCustomer")->setFocus();
    QTest::keyClick(e.focus(), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(e.focus(), e.w("cbPMethod"));
    e.w("cbSignature")->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(e.focus(), e.w("tbNoS"));
    // Tab from the product choice also returns to the line number field.
    e.w("cbProducts")->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(e.focus(), e.w("tbNoS"));
    // The line's fields lead to ADD ITEM.
    e.w("tbQuant")->setFocus();
    press(Qt::Key_Return);
    QCOMPARE(e.focus(), e.w("tbNetPrice"));
    press(Qt::Key_Return);
    QCOMPARE(e.focus(), e.w("tbDiscP"));
    press(Qt::Key_Tab);
    QCOMPARE(e.focus(), e.w("btnAddS"));
    // An empty code field keeps the focus and does nothing.
    e.w("tbProductCode")->setFocus();
    press(Qt::Key_Return);
    QCOMPARE(e.focus(), e.w("tbProductCode"));
}

void tst_frmaddinvoice::enterNeverPressesOk() {
    Editor e;
    e.open("INSERT");
    e.addLine("P-1", "1");
    frmAddInvoice::bOK = false;
    // Return and keypad Enter on each of these controls, OK and ADD ITEM included, must leave the
    // dialog open.
    for (const char* name : {"tbProductCode", "btnOK", "btnAddS", "btnCancel", "cbSignature"}) {
        e.w(name)->setFocus();
        QTest::keyClick(e.focus(), Qt::Key_Return);
        QTest::keyClick(e.focus(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY2(e.dialog->isVisible(), name);
    }
    // Nothing was saved: bOK stays false, no header exists, and the one line is still in the grid.
    QVERIFY(!frmAddInvoice::bOK);
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesZ"), 0);
    QCOMPARE(e.rows(), 1);
    // The window's close control closes and leaves the flag alone, also
    // with a code typed but not looked up.
    frmAddInvoice::bOK = true;
    e.type("tbProductCode", "P-2");
    {
        ModalScript noMessage({});
        e.dialog->close();
    }
    QVERIFY(!e.dialog->isVisible());
    QVERIFY(frmAddInvoice::bOK);
    QCOMPARE(e.rows(), 1);
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesZ"), 0);
}

void tst_frmaddinvoice::saveNewDocument_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("quantity");
    QTest::newRow("invoice en_US") << enUS << 1 << "2.5";
    QTest::newRow("offer de_DE") << deDE << 2 << "2,5";
}

void tst_frmaddinvoice::saveNewDocument() {
    QFETCH(QLocale, locale);
    QFETCH(int, kind);
    QFETCH(QString, quantity);
    Editor e(locale);
    // An unrelated larger header ID must not receive the lines.
    test::insertDocument(e.db, {.no = "x", .active = false, .id = 50});
    e.open("INSERT", kind);
    auto* customers = e.w<QComboBox>("cbCustomer");
    customers->setCurrentIndex(1); // Baltic
    e.addLine("P-1", quantity);
    e.addLine("P-2", "1");
    frmAddInvoice::bOK = false;
    e.click("btnOK");
    QVERIFY(!e.dialog->isVisible());
    QVERIFY(frmAddInvoice::bOK);
    const qint64 id = e.db.count("SELECT ID FROM InvoicesZ WHERE Active = 1");
    // The new header takes ID 51, one past the inactive header 50.
    QCOMPARE(id, 51);
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesZ WHERE Active = 1"), 1);
    // Dok holds the kind, and IDCustomer holds 2, the customer chosen at index 1.
    QCOMPARE(e.db.count(QStringLiteral("SELECT Dok FROM InvoicesZ WHERE ID = %1").arg(id)), kind);
    QCOMPARE(e.db.count(QStringLiteral("SELECT IDCustomer FROM InvoicesZ WHERE ID = %1").arg(id)),
             2);
    QCOMPARE(conn::VratiStringPolje("No", "SELECT No FROM InvoicesZ WHERE ID = 51"), "1");
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesS WHERE IDZ = 51"), 2);
    // Numbers stored as numbers, whatever the user's separators.
    const QString types = conn::VratiStringPolje(
        "T", "SELECT typeof(Quantity) || typeof(Price) || typeof(Amount) || typeof(DiscP) || "
             "typeof(Disc) || typeof(SubTotal) || typeof(Tax) || typeof(Total) || ',' || "
             "typeof(Active) || Active || ',' || typeof(TaxP) || TaxP || ',' || No AS T "
             "FROM InvoicesS WHERE IDZ = 51 ORDER BY ID");
    // All eight amount columns are stored as real, and Active and TaxP as integer, whichever
    // locale the figures were typed in.
    QCOMPARE(types, QStringLiteral("realrealrealrealrealrealrealreal,integer1,integer25,2"));
    // The chair line: 2.5 × 10 = 25, plus 25 % tax of 6.25, gives 31.25.
    QCOMPARE(conn::VratiStringPolje("Q", "SELECT Quantity || '/' || Total AS Q FROM InvoicesS "
                                         "WHERE IDZ = 51 ORDER BY ID DESC"),
             QStringLiteral("2.5/31.25"));
}

void tst_frmaddinvoice::saveEditedDocument() {
    Editor e;
    const int doc = e.storeDocument(1, "7", {{"1", "1", "1"}, {"1", "2", "1"}}, 2);
    e.open("UPDATE", 1, doc);
    // A stored document opens with its own number, customer 2 and payment method 2, whose entries
    // are shown as Baltic and CARD.
    QCOMPARE(e.text("tbNo"), QStringLiteral("7"));
    QCOMPARE(e.w<QLineEdit>("tbDate")->displayText(),
             QStringLiteral("12/01/2026")); // stored as "12/1/2026"
    QCOMPARE(e.text("cbCustomer"), QStringLiteral("Baltic"));
    QCOMPARE(e.text("cbPMethod"), QStringLiteral("CARD"));
    // For a stored document the ID column is shown.
    QVERIFY(!e.grid()->isColumnHidden(0));
    QCOMPARE(e.text("lblSumTotal"), QStringLiteral("37.50"));
    // The focus starts on the line number field instead of the header's number.
    QCOMPARE(e.focus(), e.w("tbNoS"));
    const QString first = e.cell(0, 0);
    const QString second = e.cell(1, 0);
    e.doubleClick(0);
    e.type("tbQuant", "4");
    e.click("btnAddS");
    e.addLine("P-2", "10");
    e.type("tbNo", "7a");
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    QCOMPARE(
        conn::VratiStringPolje("No", "SELECT No FROM InvoicesZ WHERE ID = " + QString::number(doc)),
        "7a");
    // Saving updates the one header instead of adding another.
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesZ"), 1);
    // Dates the user did not change keep their stored texts.
    QCOMPARE(conn::VratiStringPolje("D", "SELECT Date || ' ' || Date2 AS D FROM InvoicesZ"),
             QStringLiteral("12/1/2026 12/15/2026"));
    // The line IDs read from cell 0 name the same rows after saving, so the lines are updated in
    // place.
    QCOMPARE(e.db.count("SELECT Quantity FROM InvoicesS WHERE ID = " + first), 4);
    QCOMPARE(e.db.count("SELECT Total FROM InvoicesS WHERE ID = " + first), 50);
    QCOMPARE(e.db.count("SELECT Quantity FROM InvoicesS WHERE ID = " + second), 2);
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesS WHERE IDZ = " + QString::number(doc)), 3);
    QCOMPARE(conn::VratiStringPolje("P", "SELECT Product || No AS P FROM InvoicesS WHERE "
                                         "Quantity = 10"),
             QStringLiteral("Desk3"));
}

void tst_frmaddinvoice::failedSaveLeavesDatabaseAsBefore_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("INSERT") << "INSERT";
    QTest::newRow("UPDATE") << "UPDATE";
}

void tst_frmaddinvoice::failedSaveLeavesDatabaseAsBefore() {
    QFETCH(QString, action);
    Editor e;
    int doc = 0;
    if (action == "UPDATE")
        doc = e.storeDocument(1, "7", {{"1", "1", "1"}});
    // The trigger refuses only an inserted line numbered 2, so the save fails partway through the
    // lines.
    e.db.exec("CREATE TRIGGER refuse BEFORE INSERT ON InvoicesS WHEN NEW.No = 2 "
              "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    e.open(action, 1, doc);
    if (action == "INSERT")
        e.addLine("P-1", "1");
    e.addLine("P-1", "2"); // line number 2: refused
    e.type("tbNo", "changed");
    // Taken after the lines were added but before OK; the failed OK must leave both tables exactly
    // like this.
    const QString before = snapshot(e.db);
    frmAddInvoice::bOK = false;
    test::LogCapture log;
    e.click("btnOK");
    QVERIFY(e.dialog->isVisible());
    QVERIFY(!frmAddInvoice::bOK);
    // One severe log entry, and the dialog stays open with its two lines and the changed number.
    QCOMPARE(log.severe("frmAddInvoice"), 1);
    QCOMPARE(snapshot(e.db), before);
    QCOMPARE(e.rows(), 2);
    QCOMPARE(e.text("tbNo"), QStringLiteral("changed"));

    // The cause removed, a second OK writes the document once.
    e.db.exec("DROP TRIGGER refuse");
    e.click("btnOK");
    QVERIFY(!e.dialog->isVisible());
    QVERIFY(frmAddInvoice::bOK);
    // One header with the changed number and two lines: the second OK writes nothing twice.
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesZ"), 1);
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesZ WHERE No = 'changed'"), 1);
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesS"), 2);
}

void tst_frmaddinvoice::storedChoicesByTheirId() {
    Editor e;
    // A second customer named Baltic, with ID 3, and an inactive customer.
    const int twin = e.db.insert("Customers", {"Code", "Name", "Active"}, {"C3", "Baltic", "1"});
    const int gone = e.db.insert("Customers", {"Code", "Name", "Active"}, {"C4", "Gone", "0"});
    const int first = e.storeDocument(1, "1", {{"1", "1", "1"}}, twin);
    const int second = e.storeDocument(1, "2", {{"1", "1", "1"}}, gone);
    // The second of two records with one name stays on the document.
    e.open("UPDATE", 1, first);
    // Index 2 is the second Baltic, after Adriatic and the first Baltic, so the choice follows the
    // stored ID and not the name.
    QCOMPARE(e.w<QComboBox>("cbCustomer")->currentIndex(), 2);
    e.click("btnOK");
    QCOMPARE(
        e.db.count(QStringLiteral("SELECT IDCustomer FROM InvoicesZ WHERE ID = %1").arg(first)),
        twin);
    // A customer made inactive since is kept, not replaced by the first entry.
    e.open("UPDATE", 1, second);
    QCOMPARE(e.text("cbCustomer"), QStringLiteral("Gone"));
    e.click("btnOK");
    QCOMPARE(
        e.db.count(QStringLiteral("SELECT IDCustomer FROM InvoicesZ WHERE ID = %1").arg(second)),
        gone);
    // An empty choice list writes nothing.
    e.db.exec("UPDATE PaymentMethods SET Active = 0");
    e.open("INSERT");
    e.addLine("P-1", "1");
    QStringList seen;
    ModalScript script({answerBox(BoxAnswer::Ok, &seen)});
    e.click("btnOK");
    // OK names the empty payment method, and the header count stays at the two stored documents.
    QCOMPARE(seen, QStringList{"Payment method cannot be empty?"});
    QVERIFY(e.dialog->isVisible());
    QCOMPARE(e.db.count("SELECT COUNT(*) FROM InvoicesZ"), 2);
}

void tst_frmaddinvoice::relatedRecordWithoutRow_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("stored"); // the SQL value put in the column
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("chosen"); // the entry the user then picks
    QTest::addColumn<int>("chosenId");
    // Three ways a related ID can fail to name a row, for each of three lists, make nine rows.
    const QList<QPair<QString, QString>> missing = {
        {"no row", "99"}, {"empty text", "''"}, {"NULL", "NULL"}};
    for (const auto& [kind, value] : missing) {
        QTest::addRow("customer, %s", qPrintable(kind)) << "IDCustomer" << value << "cbCustomer"
                                                        << "Customer cannot be empty?"
                                                        << "Baltic" << 2;
        QTest::addRow("payment method, %s", qPrintable(kind)) << "IDPMethod" << value << "cbPMethod"
                                                              << "Payment method cannot be empty?"
                                                              << "CASH" << 3;
        QTest::addRow("signature, %s", qPrintable(kind)) << "IDSignature" << value << "cbSignature"
                                                         << "Signature cannot be empty?"
                                                         << "Name1 Name2" << 1;
    }
}

void tst_frmaddinvoice::relatedRecordWithoutRow() {
    QFETCH(QString, column);
    QFETCH(QString, stored);
    QFETCH(QString, list);
    QFETCH(QString, message);
    QFETCH(QString, chosen);
    QFETCH(int, chosenId);
    Editor e;
    // Four chair lines with quantities 1 to 4, under customer 2.
    const int doc = e.storeDocument(
        1, "7", {{"1", "1", "1"}, {"1", "2", "1"}, {"1", "3", "1"}, {"1", "4", "1"}}, 2);
    // Puts the row's value into one related column of the header: 99, an empty text, or NULL.
    e.db.exec(
        QStringLiteral("UPDATE InvoicesZ SET %1 = %2 WHERE ID = %3").arg(column, stored).arg(doc));
    test::LogCapture log;
    e.open("UPDATE", 1, doc);
    // Opening logs this once as severe and still loads everything else.
    QCOMPARE(log.severe("frmAddInvoice"), 1);
    // The lines and the other fields load; the list shows no entry chosen.
    QCOMPARE(e.rows(), 4);
    // The grid has 14 columns, with the rate in column 12.
    QCOMPARE(e.grid()->model()->columnCount(), 14);
    QCOMPARE(e.grid()->model()->headerData(12, Qt::Horizontal).toString(),
             QStringLiteral("Tax(%)"));
    QCOMPARE(e.text("tbNo"), QStringLiteral("7"));
    // Quantities 1 to 4 total 10 × 12.50 = 125.00, and the next line number is 5.
    QCOMPARE(e.text("lblSumTotal"), QStringLiteral("125.00"));
    QCOMPARE(e.text("tbNoS"), QStringLiteral("5"));
    QCOMPARE(e.w<QComboBox>(qPrintable(list))->currentIndex(), -1);
    QCOMPARE(e.text(qPrintable(list)), QString());
    // The other lists show the stored customer 2, payment method 2 and signature.
    const QMap<QString, QString> others = {
        {"cbCustomer", "Baltic"}, {"cbPMethod", "CARD"}, {"cbSignature", "Name1 Name2"}};
    for (auto it = others.begin(); it != others.end(); ++it)
        if (it.key() != list)
            QCOMPARE(e.text(qPrintable(it.key())), it.value());

    // A line added now has all 14 cells.
    e.addLine("P-2", "10");
    QCOMPARE(e.rows(), 5);
    QCOMPARE(e.cell(4, 13), QStringLiteral("1"));
    QCOMPARE(e.cell(4, 12), QStringLiteral("25.0"));

    // OK asks for the missing choice and writes nothing.
    const QString before = snapshot(e.db);
    QStringList seen;
    {
        ModalScript script({answerBox(BoxAnswer::Ok, &seen)});
        frmAddInvoice::bOK = false;
        e.click("btnOK");
    }
    QCOMPARE(seen, QStringList{message});
    QVERIFY(e.dialog->isVisible());
    QVERIFY(!frmAddInvoice::bOK);
    QCOMPARE(snapshot(e.db), before);

    // Once the user has chosen, OK stores that choice and every line.
    e.pickWithMouse(qPrintable(list), chosen);
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    // The chosen entry's ID is stored, and all five lines are active under the header.
    QCOMPARE(
        e.db.count(QStringLiteral("SELECT %1 FROM InvoicesZ WHERE ID = %2").arg(column).arg(doc)),
        chosenId);
    QCOMPARE(
        e.db.count(QStringLiteral("SELECT COUNT(*) FROM InvoicesS WHERE Active = 1 AND IDZ = %1")
                       .arg(doc)),
        5);
    QCOMPARE(e.linesNotAddingUp(), 0);
}

void tst_frmaddinvoice::emptyDocumentRefused_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("new document") << "INSERT";
    QTest::newRow("stored, all lines deleted") << "UPDATE";
}

void tst_frmaddinvoice::emptyDocumentRefused() {
    QFETCH(QString, action);
    Editor e;
    // The stored document's only line is inactive, so opening it for UPDATE shows no lines, like a
    // new document.
    const int doc = e.storeDocument(1, "7", {{"1", "1", "0"}});
    e.open(action, 1, doc);
    e.type("tbNo", "changed");
    const QString before = snapshot(e.db);
    QStringList seen;
    ModalScript script({answerBox(BoxAnswer::Ok, &seen)});
    e.click("btnOK");
    // OK refuses with one message, moves the focus to the line number field, and writes nothing.
    QCOMPARE(seen, QStringList{"Items cannot be empty?"});
    QVERIFY(e.dialog->isVisible());
    QCOMPARE(e.focus(), e.w("tbNoS"));
    QCOMPARE(snapshot(e.db), before);
}

void tst_frmaddinvoice::roundedQuantityRecomputes() {
    Editor e;
    e.open("INSERT");
    e.lookUp("P-1");
    e.type("tbQuant", "0.125");
    // Before the field is left: 0.125 × 10.00 = 1.25.
    QCOMPARE(e.text("lblAMount"), QStringLiteral("1.25"));
    QTest::keyClick(e.w("tbQuant"), Qt::Key_Tab); // the field rounds to 0.13
    QCOMPARE(e.text("tbQuant"), QStringLiteral("0.13"));
    // The amount follows the rounded quantity: 0.13 × 10.00 = 1.30.
    QCOMPARE(e.text("lblAMount"), QStringLiteral("1.30"));
}

void tst_frmaddinvoice::halfCentTiesRoundUp_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("product"); // net price and tax percent as stored
    QTest::addColumn<QString>("quantity");    // typed
    QTest::addColumn<QStringList>("shown");   // amount, tax, total
    QTest::addColumn<QString>("stored");      // Amount/Tax/Total after OK
    // Tax 0.475, 0.285 and 5.985, amount 407.385: each a tie, rounded up.
    QTest::newRow("25 at 0.10, 19 %") << enUS << QStringList{"0.1", "19"} << "25"
                                      << QStringList{"2.50", "0.48", "2.98"} << "2.5/0.48/2.98";
    // 15 × 0.10 = 1.50, and 19 % of it is 0.285, shown as 0.29.
    QTest::newRow("15 at 0.10, 19 %") << enUS << QStringList{"0.1", "19"} << "15"
                                      << QStringList{"1.50", "0.29", "1.79"} << "1.5/0.29/1.79";
    // 0.33 × 1234.50 = 407.385, shown as 407.39. Its tax of 77.40315 shows as 77.40, and the total
    // 484.78815 shows as 484.79.
    QTest::newRow("0.33 at 1,234.50, 19 %")
        << enUS << QStringList{"1234.5", "19"} << "0.33" << QStringList{"407.39", "77.40", "484.79"}
        << "407.39/77.4/484.79";
    // 7 % of 85.50 is 5.985, shown as 5.99, and the total 91.485 is shown as 91.49.
    QTest::newRow("1 at 85.50, 7 %") << enUS << QStringList{"85.5", "7"} << "1"
                                     << QStringList{"85.50", "5.99", "91.49"} << "85.5/5.99/91.49";
    QTest::newRow("de 25 at 0,10, 19 %") << deDE << QStringList{"0.1", "19"} << "25"
                                         << QStringList{"2,50", "0,48", "2,98"} << "2.5/0.48/2.98";
    QTest::newRow("de 0,33 at 1.234,50, 19 %")
        << deDE << QStringList{"1234.5", "19"} << "0,33" << QStringList{"407,39", "77,40", "484,79"}
        << "407.39/77.4/484.79";
}

void tst_frmaddinvoice::halfCentTiesRoundUp() {
    QFETCH(QLocale, locale);
    QFETCH(QStringList, product);
    QFETCH(QString, quantity);
    QFETCH(QStringList, shown);
    QFETCH(QString, stored);
    Editor e(locale);
    // The price and rate are stored from the row's texts.
    e.db.insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"},
                {"T-1", "Tie", product[0], product[1], "1"});
    e.open("INSERT");
    e.lookUp("T-1");
    e.type("tbQuant", quantity);
    QCOMPARE((QStringList{e.text("lblAMount"), e.text("lblTaxTotal"), e.text("lblSubTotal")}),
             shown);
    {
        ModalScript noMessage({});
        e.click("btnAddS");
    }
    // No discount: the document's net total is the line's amount.
    QCOMPARE((QStringList{e.text("lblSUMNet"), e.text("lblSUMTax"), e.text("lblSumTotal")}), shown);
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    // The stored cents match the shown ones, so the document agrees with its stored lines.
    QCOMPARE(conn::VratiStringPolje("S", "SELECT Amount || '/' || Tax || '/' || Total AS S FROM "
                                         "InvoicesS"),
             stored);
    QCOMPARE(e.linesNotAddingUp(), 0);
}

// A figure pasted through the field's context menu recomputes the line as
// a typed one does. The line editor holds a chair, 10.00 at 25 %.
void tst_frmaddinvoice::figurePastedFromTheMenu_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("shown"); // amount, discount, subtotal, tax, total
    // Worked: quantity 3 gives 30.00 with tax 7.50 and total 37.50; price 4 gives 4.00, 1.00 and
    // 5.00; a 10 % discount leaves 9.00, with tax 2.25 and total 11.25.
    QTest::newRow("quantity") << enUS << "tbQuant"
                              << "3" << QStringList{"30.00", "0.00", "30.00", "7.50", "37.50"};
    QTest::newRow("price") << enUS << "tbNetPrice"
                           << "4" << QStringList{"4.00", "0.00", "4.00", "1.00", "5.00"};
    QTest::newRow("discount") << enUS << "tbDiscP"
                              << "10" << QStringList{"10.00", "1.00", "9.00", "2.25", "11.25"};
    // 2,5 is read under de_DE: 25,00 plus 6,25 tax.
    QTest::newRow("de quantity") << deDE << "tbQuant"
                                 << "2,5" << QStringList{"25,00", "0,00", "25,00", "6,25", "31,25"};
}

void tst_frmaddinvoice::figurePastedFromTheMenu() {
    QFETCH(QLocale, locale);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QStringList, shown);
    Editor e(locale);
    e.open("INSERT");
    e.lookUp("P-1");
    // The clipboard is set and Paste is chosen from the field's context menu, so no key press
    // reaches the field.
    QGuiApplication::clipboard()->setText(pasted);
    QVERIFY(test::chooseFromContextMenu(e.w(qPrintable(field)), QStringLiteral("Paste")));
    QCOMPARE(e.text(qPrintable(field)), pasted);
    QCOMPARE((QStringList{e.text("lblAMount"), e.text("lblDisc"), e.text("lblNetSubTotal"),
                          e.text("lblTaxTotal"), e.text("lblSubTotal")}),
             shown);
}

void tst_frmaddinvoice::widenAndNarrow() {
    Editor e;
    e.open("INSERT");
    auto* pane = e.w<QScrollArea>("jScrollPane1");
    // btnRasiri clicked twice leaves the pane at 950 × 290 with both info panels hidden, so the
    // second click changes nothing.
    for (int i = 0; i < 2; ++i) {
        e.click("btnRasiri");
        QCOMPARE(pane->size(), QSize(950, 290));
        QVERIFY(!e.w("pnlInfo1")->isVisible());
        QVERIFY(!e.w("pnlInfo2")->isVisible());
    }
    // btnSkupi brings the pane back to 700 × 290 and shows the panels again.
    e.click("btnSkupi");
    QCOMPARE(pane->size(), QSize(700, 290));
    QVERIFY(e.w("pnlInfo1")->isVisible());
    QVERIFY(e.w("pnlInfo2")->isVisible());
}

void tst_frmaddinvoice::dateButtons() {
    Editor e;
    e.open("INSERT");
    auto* date = e.w<MyDateField>("tbDate");
    const QDate day(2026, 3, 9);
    // A known date is set so that the text left after the picker closes can be compared with it.
    date->setValue(day);
    // Closing the picker without a click writes the same date back.
    ModalScript closePicker({[](QWidget* w) {
        // The step acts only on a MyCalendar and returns false for any other window.
        if (!qobject_cast<MyCalendar*>(w))
            return false;
        w->close();
        return true;
    }});
    e.click("btnDate");
    QVERIFY(closePicker.finished());
    // toDate, reading the field's text, gives back the same day.
    QCOMPARE(date->toDate(date->dateText()), std::optional<QDate>(day));
    // A text that does not read opens nothing and is logged.
    auto* second = e.w<MyDateField>("tbDate2");
    // Once cleared, the field's text no longer reads as a date.
    second->clear();
    const QString shown = second->dateText();
    test::LogCapture log;
    e.click("btnDateEx");
    QCOMPARE(log.severe("frmAddInvoice"), 1);
    QCOMPARE(second->dateText(), shown);
}

void tst_frmaddinvoice::storedDatesKeptUnlessChanged_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored"); // in Date and Date2
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("logged");    // SEVERE entries on opening: one per unreadable field
    QTest::addColumn<QString>("typed"); // into Date, at its start
    QTest::addColumn<QString>("saved"); // Date after OK
    const QLocale c = QLocale::c();
    // A date stored in C format is shown in de_DE format but saved back as the stored text.
    QTest::newRow("C text under de_DE") << deDE << "16 Dec 2026"
                                        << "16.12.2026" << 0 << ""
                                        << "16 Dec 2026";
    QTest::newRow("de text under C") << c << "16.12.2026"
                                     << "16.12.2026" << 0 << ""
                                     << "16.12.2026";
    QTest::newRow("C text under en_US") << enUS << "1 Mar 2026"
                                        << "03/01/2026" << 0 << ""
                                        << "1 Mar 2026";
    // An en_US text does not read under de_DE: both fields log it, show it as stored, and keep it.
    QTest::newRow("en text under de_DE") << deDE << "12/16/2026"
                                         << "12/16/2026" << 2 << ""
                                         << "12/16/2026";
    QTest::newRow("C bare mask under de_DE") << deDE << "-- Dec ----"
                                             << "-- Dec ----" << 2 << ""
                                             << "-- Dec ----";
    QTest::newRow("de bare mask under C") << c << "--.--.----"
                                          << "--.--.----" << 2 << ""
                                          << "--.--.----";
    // Typing over the date replaces it, and it is saved in the user's de_DE format.
    QTest::newRow("typed over a text of another locale") << deDE << "16 Dec 2026"
                                                         << "16.12.2026" << 0 << "18112025"
                                                         << "18.11.2025";
    QTest::newRow("typed into an unreadable text") << deDE << "-- Dec ----"
                                                   << "-- Dec ----" << 2 << "18112025"
                                                   << "18.11.2025";
}

// Opening a document and pressing OK never rewrites a date the user did not
// change, whichever locale wrote it.
void tst_frmaddinvoice::storedDatesKeptUnlessChanged() {
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, logged);
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    Editor e(locale);
    // Date and due date are both stored as the row's text.
    const int doc = e.storeDocument({.no = "7", .date = stored, .due = stored, .paymentMethod = 2},
                                    {{"1", "1", "1"}});
    test::LogCapture log;
    e.open("UPDATE", 1, doc);
    // Both fields show the same text, since both hold the stored one.
    QCOMPARE(e.w<QLineEdit>("tbDate")->displayText(), shown);
    QCOMPARE(e.w<QLineEdit>("tbDate2")->displayText(), shown);
    QCOMPARE(log.severe("frmAddInvoice"), logged);
    // The first log entry names the stored text that could not be read.
    if (logged > 0)
        QVERIFY(log.entries().first().message.contains(stored));

    // Passing through both fields is no change.
    for (const char* field : {"tbDate", "tbDate2"}) {
        e.w(field)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(e.w(field), Qt::Key_End);
        QTest::keyClick(e.w(field), Qt::Key_Tab);
    }
    // Typed from Home, the digits replace the start of Date. Date2 is never typed into, so it must
    // come back as stored.
    if (!typed.isEmpty()) {
        auto* date = e.w<QLineEdit>("tbDate");
        date->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(date, Qt::Key_Home);
        QTest::keyClicks(date, typed);
        QTest::keyClick(date, Qt::Key_Tab);
    }
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    QVERIFY(!e.dialog->isVisible());
    QCOMPARE(conn::VratiStringPolje("D", "SELECT Date AS D FROM InvoicesZ"), saved);
    QCOMPARE(conn::VratiStringPolje("D", "SELECT Date2 AS D FROM InvoicesZ"), stored);
    QCOMPARE(log.severe("frmAddInvoice"), logged); // once, not again on saving
}

void tst_frmaddinvoice::pickedDateOfAnyMonth_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("month"); // picked on the 20th in 2025
    QTest::addColumn<QString>("shown");
    // Two months six apart: one of them is not the current month.
    QTest::newRow("en_US February") << enUS << 2 << "02/20/2025";
    QTest::newRow("en_US August") << enUS << 8 << "08/20/2025";
    QTest::newRow("de_DE February") << deDE << 2 << "20.02.2025";
    QTest::newRow("C February") << QLocale::c() << 2 << "20.02.2025";
    QTest::newRow("C August") << QLocale::c() << 8 << "20.08.2025";
}

// The picked day is shown and stored in every locale, also where the
// locale's short date format names the month.
void tst_frmaddinvoice::pickedDateOfAnyMonth() {
    QFETCH(QLocale, locale);
    QFETCH(int, month);
    QFETCH(QString, shown);
    Editor e(locale);
    e.open("INSERT");
    e.addLine("P-1", "1");
    // The picker step acts only on a MyCalendar. It chooses year 2025 and the row's month by keys,
    // then clicks the day button of the 20th.
    ModalScript pick({[month](QWidget* w) {
        auto* picker = qobject_cast<MyCalendar*>(w);
        if (!picker)
            return false;
        // The year list starts at 1980; the month list at January.
        QTest::keyClick(picker->yearList(), Qt::Key_Home);
        // 45 Down presses from 1980 reach 2025.
        for (int year = 1980; year < 2025; ++year)
            QTest::keyClick(picker->yearList(), Qt::Key_Down);
        QTest::keyClick(picker->monthList(), Qt::Key_Home);
        for (int m = 1; m < month; ++m)
            QTest::keyClick(picker->monthList(), Qt::Key_Down);
        for (auto* day : picker->dayPanel()->findChildren<DayButton*>())
            if (day->day() == 20)
                QTest::mouseClick(day, Qt::LeftButton);
        return true;
    }});
    e.click("btnDate");
    QVERIFY(pick.finished());
    QCOMPARE(e.w<QLineEdit>("tbDate")->displayText(), shown);
    e.click("btnOK");
    QVERIFY(frmAddInvoice::bOK);
    // The stored Date is the same text the field shows.
    QCOMPARE(conn::VratiStringPolje("D", "SELECT Date AS D FROM InvoicesZ"), shown);
}

QTEST_MAIN(tst_frmaddinvoice)
#include "tst_frmaddinvoice.moc"
