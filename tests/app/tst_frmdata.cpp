/*
 * Qt Test cases for the data list frmData, driven through the main window start. Each case builds
 * a test database and a window, picks a section with its menu button and checks the grid's titles,
 * rows and totals, the row-count status text, marking rows deleted, the editor dialogs the toolbar
 * opens, printing and refresh. Modal dialogs are answered by ModalScript steps created before the
 * click that opens them. A ClassWideValues made in init and dropped in cleanup keeps the editors'
 * class-wide values, so what one case sets does not reach the next; cleanup also deletes any open
 * print previews.
 */
#include "ClassWideValues.h"
#include "LogCapture.h"
#include "MessageBoxAnswer.h"
#include "ModalScript.h"
#include "RunEventLoop.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "app/frmData.h"
#include "app/start.h"
#include "base/DatabaseError.h"
#include "base/_var.h"
#include "base/func.h"
#include "controls/ColorTable.h"
#include "controls/MyMenuButton.h"
#include "documents/frmAddInvoice.h"
#include "editors/frmAddCustomer.h"
#include "editors/frmAddItems.h"
#include "editors/frmAddPaymentMethod.h"
#include "editors/frmAddSignature.h"
#include "editors/frmAddTax.h"
#include "printing/EditorPanePrinter.h"
#include "printing/PR.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using namespace brevoria;

namespace {

using test::ModalScript;

// Searches all descendants; the first button whose object name or text matches wins, and none
// gives null.
QPushButton* buttonNamed(QWidget* w, const QString& nameOrText) {
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->objectName() == nameOrText || b->text() == nameOrText)
            return b;
    return nullptr;
}

// The fixture: a database, the main window, and a section chosen.
struct Window {
    // Declared before the window, so the database exists while the window is built and is
    // destroyed after it.
    test::TestDatabase db;
    start window;
    explicit Window(const QString& key) {
        window.resize(1280, 800);
        window.show();
        choose(key);
    }
    // The key must be one of these seven; any other gives null, and choose would then have no
    // button to click.
    static MyMenuButton* button(const QString& key) {
        const QMap<QString, MyMenuButton*> buttons = {{"Offers", start::menuOffers},
                                                      {"Invoices", start::menuInvoices},
                                                      {"Products", start::menuProducts},
                                                      {"Customers", start::menuCustomers},
                                                      {"PaymentMethods", start::menuPayMethod},
                                                      {"Tax", start::menuTax},
                                                      {"Signatures", start::menuSignatures}};
        return buttons.value(key);
    }
    void choose(const QString& key) { button(key)->click(); }
    // The list lives on the shared panel frmData::pnlData, whichever section built it.
    frmData* list() const { return frmData::pnlData->findChild<frmData*>(); }
    ColorTable* grid() const { return list()->grid(); }
    int rows() const { return grid()->model()->rowCount(); }
    QVariant cell(int row, int column) const { return grid()->model()->index(row, column).data(); }
    QPushButton* tool(const QString& name) const {
        return frmData::pnlData->findChild<QPushButton*>(name);
    }
    // Clicks the middle of column 1, since column 0, the ID, is hidden.
    void select(int row) const {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualRect(grid()->model()->index(row, 1)).center());
    }
};

int addDocument(test::TestDatabase& db, int kind, const QString& no, int customer = 1) {
    // A customer is added only when there is none, so on an empty table the document has a
    // customer to join.
    if (db.count("SELECT COUNT(*) FROM Customers") == 0)
        db.insert("Customers", {"Code", "Name", "Active"}, {"C1", "Customer", "1"});
    return test::insertDocument(db, {.no = no, .customer = customer, .kind = kind});
}

void addLine(test::TestDatabase& db, int header, const QString& total, const QString& active) {
    test::insertLine(db, header, {.total = total, .active = active});
}

// Answers the document editor with act, which closes it.
ModalScript::Step documentEditor(const std::function<void(frmAddInvoice*)>& act) {
    // Returns false for any other dialog, and true once act has run on a document editor.
    return [act](QWidget* w) {
        auto* d = qobject_cast<frmAddInvoice*>(w);
        if (!d)
            return false;
        act(d);
        return true;
    };
}

// Adds count active methods named M0, M1 and so on.
void addMethods(test::TestDatabase& db, int count) {
    for (int i = 0; i < count; ++i)
        db.insert("PaymentMethods", {"Name", "Active"}, {QStringLiteral("M%1").arg(i), "1"});
}

// The open print previews.
QList<PR*> previews() {
    QList<PR*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* pr = qobject_cast<PR*>(w))
            found << pr;
    return found;
}

// How many open previews show a text, once their pages have come.
int previewsShowing(const QString& text) {
    int count = 0;
    // Each preview is waited for until its pages exist; one whose pages never come is not counted.
    for (PR* pr : previews())
        if (test::runEventLoopUntil([pr] { return pr->pnlPreview != nullptr; }))
            count += pr->pnlPreview->document()->toPlainText().contains(text) ? 1 : 0;
    return count;
}

} // namespace

// QtTest calls each slot's _data function for its rows, and wraps every row in init and cleanup.
class tst_frmdata : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup();
    void views_data();
    void views();
    void documentTotalsAndJoins();
    void rowCountText_data();
    void rowCountText();
    void loadFailureShowsTitlesOnly();
    void deleteAsks_data();
    void deleteAsks();
    void deleteKeepsSelectionInRange_data();
    void deleteKeepsSelectionInRange();
    void deleteFailureIsLogged();
    void documentEditorParameters();
    void everyEditorsValuesComeBack_data();
    void everyEditorsValuesComeBack();
    void documentEditorSavesIntoTheList();
    void updateReselectsRowAfterSave();
    void doubleClickOnlyInDataView();
    void masterDataEditorInsertAndEscape();
    void printHandsOverGridOrDocument();
    void refreshReloads();
    void realCellsInTheLocaleFormat_data();
    void realCellsInTheLocaleFormat();

private:
    // Optional, so that init can make a fresh one and cleanup can drop it, restoring the kept
    // values between rows.
    std::optional<test::ClassWideValues> kept;
};

void tst_frmdata::cleanup() {
    // Previews are top-level windows that outlive the fixture, so each row deletes its own.
    qDeleteAll(previews());
    kept.reset();
}

void tst_frmdata::views_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("titles");
    QTest::addColumn<QStringList>("cells"); // each row's cells after the ID, '|'-joined
    QTest::newRow("Signatures") << "Signatures"
                                << "ID;First name;Last name;Signature"
                                << QStringList{"Ann|Lee|A. Lee"};
    QTest::newRow("Products") << "Products"
                              << "ID;Code;Name;Net price;Tax(%);Gross price;Currency;Description"
                              << QStringList{"P1|Product|12.50|25.00|15.63|$|Box"};
    QTest::newRow("Customers") << "Customers"
                               << "ID;Code;Name;Street;Postcode;City;Country;IDN"
                               << QStringList{"C1|Customer|Main 1|10000|Zagreb|Croatia|12345"};
    // The fixture's three active methods are listed; the inactive OLD added below is not.
    QTest::newRow("PaymentMethods") << "PaymentMethods"
                                    << "ID;Name" << QStringList{"TRANSFER", "CARD", "CASH"};
    QTest::newRow("Tax") << "Tax"
                         << "ID;Name;Value" << QStringList{"VAT|25.00"};
    QTest::newRow("Invoices") << "Invoices"
                              << "ID;No;Date;Date ex;Customer;Payment method;TOTAL"
                              << QStringList{"I-1|12/1/2026|12/15/2026|Customer|TRANSFER|0.00"};
    QTest::newRow("Offers") << "Offers"
                            << "ID;No;Date;Date ex;Customer;Payment method;TOTAL"
                            << QStringList{"O-1|12/1/2026|12/15/2026|Customer|TRANSFER|0.00"};
}

void tst_frmdata::views() {
    QFETCH(QString, key);
    QFETCH(QString, titles);
    QFETCH(QStringList, cells);
    // The window opens on Signatures, and choosing key after the inserts loads the list anew, so
    // the rows added below are seen.
    auto w = std::make_unique<Window>("Signatures");
    auto& db = w->db;
    // One active and one inactive row in every table a view reads.
    db.exec("DELETE FROM Signatures");
    for (const char* active : {"1", "0"}) {
        // The first pass adds the active row each view must show, the second an inactive one it
        // must hide.
        const bool on = QLatin1String(active) == QLatin1String("1");
        db.insert("Signatures", {"FName", "LName", "Signature", "Active"},
                  {on ? "Ann" : "Old", on ? "Lee" : "Gone", on ? "A. Lee" : "O. Gone", active});
        db.insert(
            "items",
            {"Code", "Name", "NetPrice", "Tax", "GrossPrice", "Currency", "Description", "Active"},
            {on ? "P1" : "P0", on ? "Product" : "Gone", "12.5", "25", "15.63", "$", "Box", active});
        db.insert("Customers",
                  {"Code", "Name", "Street", "Postcode", "City", "Country", "IDN", "Active"},
                  {on ? "C1" : "C0", on ? "Customer" : "Gone", "Main 1", "10000", "Zagreb",
                   "Croatia", "12345", active});
        db.insert("Tax", {"Name", "Value", "Active"}, {on ? "VAT" : "old", "25", active});
    }
    db.insert("PaymentMethods", {"Name", "Active"}, {"OLD", "0"});
    addDocument(db, 1, "I-1");
    addDocument(db, 2, "O-1");
    // An inactive "gone" document of each kind, which neither document list may show.
    for (int kind : {1, 2})
        test::insertDocument(db, {.no = "gone", .kind = kind, .active = false});
    w->choose(key);

    QStringList shown;
    // Titles are joined with ';' and cells from column 1 on with '|', to match the data rows.
    for (int c = 0; c < w->grid()->model()->columnCount(); ++c)
        shown << w->grid()->model()->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(shown.join(';'), titles);
    QStringList rows;
    for (int r = 0; r < w->rows(); ++r) {
        QStringList row;
        for (int c = 1; c < w->grid()->model()->columnCount(); ++c)
            row << w->cell(r, c).toString();
        rows << row.join('|');
    }
    QCOMPARE(rows, cells);
    // The ID column stays in the model but is hidden; every other column shows.
    QVERIFY(w->grid()->isColumnHidden(0));
    for (int c = 1; c < w->grid()->model()->columnCount(); ++c)
        QVERIFY(!w->grid()->isColumnHidden(c));
    // First row selected, the grid focused.
    QCOMPARE(w->list()->selectedRow(), 0);
}

void tst_frmdata::documentTotalsAndJoins() {
    Window w("Signatures");
    const int a = addDocument(w.db, 1, "A");
    addLine(w.db, a, "100.5", "1");
    addLine(w.db, a, "1000", "1");
    addLine(w.db, a, "7", "0"); // inactive lines do not count
    addDocument(w.db, 1, "empty");
    addDocument(w.db, 1, "no customer", 99); // not listed: inner join
    w.choose("Invoices");
    QCOMPARE(w.rows(), 2);
    QCOMPARE(w.cell(0, 1).toString(), QStringLiteral("A"));
    // 100.5 plus 1000 is 1100.5, shown with grouping and two decimals; the inactive 7 is left out.
    QCOMPARE(w.cell(0, 6).toString(), QStringLiteral("1,100.50"));
    // A document with no lines shows a total of 0.00, while the one with customer 99 is missing
    // from the two rows.
    QCOMPARE(w.cell(1, 6).toString(), QStringLiteral("0.00"));
    // The status text is the row count right-justified to three places.
    QCOMPARE(start::menuInvoices->getStatusText(), QStringLiteral("  2"));
}

// added counts from the fixture's three methods: -3 switches all of them off for 0, 4 gives 7, 39
// gives 42, and 997 gives 1000, which fills the three places and more.
void tst_frmdata::rowCountText_data() {
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << -3 << "  0";
    QTest::newRow("7") << 4 << "  7";
    QTest::newRow("42") << 39 << " 42";
    QTest::newRow("1000") << 997 << "1000";
}

void tst_frmdata::rowCountText() {
    QFETCH(int, added);
    QFETCH(QString, text);
    Window w("Signatures");
    if (added < 0)
        w.db.exec("UPDATE PaymentMethods SET Active = 0");
    else {
        // One recursive statement inserts the methods M1 to Mn, all active.
        w.db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                 "WHERE i < %1) INSERT INTO PaymentMethods (Name, Active) "
                                 "SELECT 'M' || i, 1 FROM n")
                      .arg(added));
    }
    w.choose("PaymentMethods");
    QCOMPARE(start::menuPayMethod->getStatusText(), text);
}

void tst_frmdata::loadFailureShowsTitlesOnly() {
    Window w("PaymentMethods");
    // The table is dropped after the window is built, so only the next load fails.
    w.db.exec("DROP TABLE Signatures");
    test::LogCapture log;
    w.choose("Signatures");
    // One severe message under "conn"; the grid keeps its four titles with no rows.
    QCOMPARE(log.severe("conn"), 1);
    QCOMPARE(w.rows(), 0);
    QCOMPARE(w.grid()->model()->columnCount(), 4);
    QCOMPARE(start::menuSignatures->getStatusText(), QStringLiteral("  0"));
    // Nothing to update or print; Refresh logs again and stays empty.
    QTest::mouseClick(w.tool("Update"), Qt::LeftButton);
    QTest::mouseClick(w.tool("Refresh"), Qt::LeftButton);
    QCOMPARE(log.severe("conn"), 2);
    QTest::mouseClick(w.tool("Print"), Qt::LeftButton);
    QCOMPARE(previews().size(), 1); // an empty list still prints
}

void tst_frmdata::deleteAsks_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("table");
    QTest::addColumn<test::BoxAnswer>("how");
    QTest::addColumn<bool>("deleted");
    // Section key and the table its rows live in; both document lists use InvoicesZ.
    const QList<QPair<QString, QString>> sections = {{"Signatures", "Signatures"},
                                                     {"Products", "items"},
                                                     {"Customers", "Customers"},
                                                     {"PaymentMethods", "PaymentMethods"},
                                                     {"Tax", "Tax"},
                                                     {"Invoices", "InvoicesZ"},
                                                     {"Offers", "InvoicesZ"}};
    // YES in every section; NO and closing the box are checked on Offers only.
    for (const auto& [key, table] : sections)
        QTest::newRow(qPrintable(key + " YES")) << key << table << test::BoxAnswer::Yes << true;
    QTest::newRow("Offers NO") << "Offers"
                               << "InvoicesZ" << test::BoxAnswer::No << false;
    QTest::newRow("Offers box closed") << "Offers"
                                       << "InvoicesZ" << test::BoxAnswer::Close << false;
}

void tst_frmdata::deleteAsks() {
    QFETCH(QString, key);
    QFETCH(QString, table);
    QFETCH(test::BoxAnswer, how);
    QFETCH(bool, deleted);
    Window w("Signatures");
    // At least two active rows in every section; documents with lines.
    w.db.insert("Signatures", {"FName", "LName", "Active"}, {"Ann", "Lee", "1"});
    for (const char* name : {"One", "Two"}) {
        w.db.insert("items", {"Code", "Name", "Active"}, {name, name, "1"});
        w.db.insert("Customers", {"Code", "Name", "Active"}, {name, name, "1"});
        w.db.insert("Tax", {"Name", "Value", "Active"}, {name, "25", "1"});
    }
    for (int kind : {1, 2}) {
        const int document = addDocument(w.db, kind, "D-1");
        addLine(w.db, document, "10", "1");
        addDocument(w.db, kind, "D-2");
    }
    w.choose(key);
    const int shown = w.rows();
    // The first row is the one selected after loading, so its hidden ID names the row Delete acts
    // on.
    const int id = w.cell(0, 0).toInt();
    // Counts taken before the delete, to show that only the one row's flag changes.
    const qint64 rows = w.db.count("SELECT COUNT(*) FROM " + table);
    const qint64 active = w.db.count("SELECT COUNT(*) FROM " + table + " WHERE Active = 1");
    QStringList questions;
    // The answer is queued before the click, and the box's text is gathered into questions.
    ModalScript script({test::answerBox(how, &questions)});
    QTest::mouseClick(w.tool("Delete"), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(questions, QStringList{QStringLiteral("Do you really want drop selected rows?")});
    // The query's single value is that row's Active flag: 0 once marked deleted, 1 otherwise.
    QCOMPARE(w.db.count(QStringLiteral("SELECT Active FROM %1 WHERE ID = %2").arg(table).arg(id)),
             deleted ? 0 : 1);
    // The row is marked, never removed; no other row changes; lines stay.
    QCOMPARE(w.db.count("SELECT COUNT(*) FROM " + table), rows);
    QCOMPARE(w.db.count("SELECT COUNT(*) FROM " + table + " WHERE Active = 1"),
             active - (deleted ? 1 : 0));
    // The two document lines, one under each kind's D-1, stay active whatever happens to their
    // document.
    QCOMPARE(w.db.count("SELECT COUNT(*) FROM InvoicesS WHERE Active = 1"), 2);
    QCOMPARE(w.rows(), shown - (deleted ? 1 : 0));
    // The section's status text follows the new row count, right-justified to three places.
    QCOMPARE(Window::button(key)->getStatusText(), QString::number(w.rows()).rightJustified(3));
}

void tst_frmdata::deleteKeepsSelectionInRange_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("after");
    // Deleting the last of five moves the selection to the new last row, 3; deleting row 2 keeps
    // row 2, now the next method; deleting the only row leaves no selection, -1.
    QTest::newRow("last of five") << 5 << 4 << 3;
    QTest::newRow("middle of five") << 5 << 2 << 2;
    QTest::newRow("only row") << 1 << 0 << -1;
}

void tst_frmdata::deleteKeepsSelectionInRange() {
    QFETCH(int, count);
    QFETCH(int, selected);
    QFETCH(int, after);
    Window w("Signatures");
    // The fixture's methods are switched off, so the list holds exactly count rows.
    w.db.exec("UPDATE PaymentMethods SET Active = 0");
    addMethods(w.db, count);
    w.choose("PaymentMethods");
    w.select(selected);
    QCOMPARE(w.list()->selectedRow(), selected);
    const QString name = w.cell(selected, 1).toString();
    ModalScript script({test::answerBox(test::BoxAnswer::Yes)});
    QTest::mouseClick(w.tool("Delete"), Qt::LeftButton);
    QCOMPARE(w.rows(), count - 1);
    QCOMPARE(w.list()->selectedRow(), after);
    QCOMPARE(
        w.db.count("SELECT COUNT(*) FROM PaymentMethods WHERE Active = 0 AND Name = ?", {name}), 1);
    if (count == 1) {
        // YES on an empty list changes nothing, not even a row the list
        // does not show whose Active was never set.
        w.db.exec("INSERT INTO PaymentMethods (Name, Active) VALUES ('never set', NULL)");
        ModalScript again({test::answerBox(test::BoxAnswer::Yes)});
        QTest::mouseClick(w.tool("Delete"), Qt::LeftButton);
        QVERIFY(again.finished());
        QCOMPARE(w.db.count("SELECT COUNT(*) FROM PaymentMethods WHERE Active = 1"), 0);
        QCOMPARE(w.db.count("SELECT COUNT(*) FROM PaymentMethods WHERE Active IS NULL"), 1);
    }
}

void tst_frmdata::deleteFailureIsLogged() {
    Window w("Signatures");
    // With the fixture's three methods these two make the five rows checked below.
    addMethods(w.db, 2);
    w.choose("PaymentMethods");
    w.select(1);
    // Dropped after the list has loaded, so the rows are still shown while the update fails.
    w.db.exec("DROP TABLE PaymentMethods");
    test::LogCapture log;
    ModalScript script({test::answerBox(test::BoxAnswer::Yes)});
    QTest::mouseClick(w.tool("Delete"), Qt::LeftButton);
    QCOMPARE(log.severe("frmData"), 1);
    // Not reloaded: rows and selection as they were.
    QCOMPARE(w.rows(), 5);
    QCOMPARE(w.list()->selectedRow(), 1);
}

void tst_frmdata::documentEditorParameters() {
    Window w("Signatures");
    addDocument(w.db, 2, "O-1");
    const int second = addDocument(w.db, 2, "O-2");
    w.choose("Offers");
    QStringList calls;
    // Notes the class-wide action, the ID only for UPDATE, the document kind, and 1 when the
    // editor sits in the main window.
    const auto note = [&](frmAddInvoice* d) {
        calls << QStringLiteral("%1 %2 %3 %4")
                     .arg(frmAddInvoice::psActionSQL)
                     .arg(frmAddInvoice::psActionSQL == "UPDATE" ? frmAddInvoice::piID : -1)
                     .arg(frmAddInvoice::iDok)
                     .arg(d->parentWidget() && d->parentWidget()->window() == &w.window);
        d->close();
    };
    ModalScript script({documentEditor(note), documentEditor(note), documentEditor(note)});
    QTest::mouseClick(w.tool("Insert"), Qt::LeftButton);
    w.select(1);
    QTest::mouseClick(w.tool("Update"), Qt::LeftButton);
    w.choose("Invoices");
    QTest::mouseClick(w.tool("Insert"), Qt::LeftButton);
    // Offers opens editors of kind 2 and Invoices of kind 1; Update carries the selected second
    // offer's ID.
    QCOMPARE(calls, QStringList({"INSERT -1 2 1", QStringLiteral("UPDATE %1 2 1").arg(second),
                                 "INSERT -1 1 1"}));
}

namespace {
// An editor class that no fixture names: its constructor alone makes the
// fixture keep its values.
class UnlistedEditor : public EditorParameters<UnlistedEditor> {};

// Pointers to one editor class's three class-wide values, so each data row can check a different
// class.
struct EditorFields {
    QString* action;
    int* id;
    bool* ok;
};
template <class T> EditorFields fieldsOf() {
    return {&T::psActionSQL, &T::piID, &T::bOK};
}
} // namespace

void tst_frmdata::everyEditorsValuesComeBack_data() {
    QTest::addColumn<EditorFields>("fields");
    [[maybe_unused]] const UnlistedEditor built;
    QTest::newRow("customers") << fieldsOf<frmAddCustomer>();
    QTest::newRow("products") << fieldsOf<frmAddItems>();
    QTest::newRow("payment methods") << fieldsOf<frmAddPaymentMethod>();
    QTest::newRow("signatures") << fieldsOf<frmAddSignature>();
    QTest::newRow("tax rates") << fieldsOf<frmAddTax>();
    QTest::newRow("documents") << fieldsOf<frmAddInvoice>();
    QTest::newRow("unlisted") << fieldsOf<UnlistedEditor>();
}

void tst_frmdata::everyEditorsValuesComeBack() {
    // Outer values are set first, so the inner scope has something to restore.
    QFETCH(EditorFields, fields);
    *fields.action = QStringLiteral("INSERT");
    *fields.id = 3;
    *fields.ok = false;
    {
        // What one test leaves behind...
        test::ClassWideValues inner;
        *fields.action = QStringLiteral("UPDATE");
        *fields.id = 41;
        *fields.ok = true;
    }
    // ...the next one does not see.
    QCOMPARE(*fields.action, QStringLiteral("INSERT"));
    QCOMPARE(*fields.id, 3);
    QCOMPARE(*fields.ok, false);
}

void tst_frmdata::documentEditorSavesIntoTheList() {
    Window w("Signatures");
    w.db.insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"},
                {"P-1", "Chair", "10", "25", "1"});
    // Numbered "5", so the invoice saved below is expected to get "6".
    addDocument(w.db, 1, "5"); // and its customer, the first
    w.db.insert("Customers", {"Code", "Name", "Active"}, {"C2", "Baltic", "1"});
    w.choose("Invoices");
    ModalScript script({documentEditor([](frmAddInvoice* d) {
        // Customer index 1 is Baltic, the second customer; method index 2 is CASH, the third of
        // the fixture's methods.
        d->findChild<QComboBox*>("cbCustomer")->setCurrentIndex(1);
        d->findChild<QComboBox*>("cbPMethod")->setCurrentIndex(2);
        auto* code = d->findChild<QLineEdit*>("tbProductCode");
        code->setFocus();
        QTest::keyClicks(code, "P-1");
        QTest::keyClick(code, Qt::Key_Return);
        auto* quantity = d->findChild<QLineEdit*>("tbQuant");
        quantity->setFocus();
        // Ctrl+A selects the quantity already in the field, so typing 3 replaces it.
        QTest::keyClick(quantity, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(quantity, "3");
        QTest::mouseClick(buttonNamed(d, "btnAddS"), Qt::LeftButton);
        QTest::mouseClick(buttonNamed(d, "btnOK"), Qt::LeftButton);
    })});
    QTest::mouseClick(w.tool("Insert"), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(w.rows(), 2);
    // The order of the two rows is not fixed, so the new row is found by its number.
    const int row = w.cell(0, 1).toString() == "6" ? 0 : 1;
    QCOMPARE(w.cell(row, 1).toString(), QStringLiteral("6"));
    QCOMPARE(w.cell(row, 4).toString(), QStringLiteral("Baltic"));
    QCOMPARE(w.cell(row, 5).toString(), QStringLiteral("CASH"));
    // Three chairs at a net 10 give 30, plus 25 percent tax gives 37.50.
    QCOMPARE(w.cell(row, 6).toString(), QStringLiteral("37.50"));

    // CANCEL does not reload: a row written meanwhile stays unseen.
    addDocument(w.db, 1, "late");
    ModalScript cancel({documentEditor(
        [](frmAddInvoice* d) { QTest::mouseClick(buttonNamed(d, "btnCancel"), Qt::LeftButton); })});
    QTest::mouseClick(w.tool("Insert"), Qt::LeftButton);
    QVERIFY(cancel.finished());
    // Cancel leaves the editor's saved flag false, and the list is not reloaded.
    QVERIFY(!frmAddInvoice::bOK);
    QCOMPARE(w.rows(), 2);
}

void tst_frmdata::updateReselectsRowAfterSave() {
    Window w("Signatures");
    w.db.insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"},
                {"P-1", "Chair", "10", "25", "1"});
    QList<int> ids;
    for (int i = 0; i < 5; ++i) {
        ids << addDocument(w.db, 1, QStringLiteral("I-%1").arg(i));
        addLine(w.db, ids.last(), "1", "1");
    }
    w.choose("Invoices");
    w.select(3);
    // A QPointer turns null if the list is deleted, so comparing it shows the same list was
    // reloaded.
    const QPointer<frmData> list = w.list();
    ModalScript script({documentEditor([](frmAddInvoice* d) {
        auto* no = d->findChild<QLineEdit*>("tbNo");
        no->setFocus();
        QTest::keyClick(no, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(no, "changed");
        QTest::mouseClick(buttonNamed(d, "btnOK"), Qt::LeftButton);
    })});
    QTest::mouseClick(w.tool("Update"), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(w.cell(3, 1).toString(), QStringLiteral("changed"));
    QCOMPARE(w.list()->selectedRow(), 3);
    QVERIFY(w.list() == list); // reloaded in place, not a new list
    // After Insert and a save the first row is selected.
    ModalScript insert({documentEditor([](frmAddInvoice* d) {
        auto* code = d->findChild<QLineEdit*>("tbProductCode");
        code->setFocus();
        QTest::keyClicks(code, "P-1");
        QTest::keyClick(code, Qt::Key_Return);
        QTest::mouseClick(buttonNamed(d, "btnAddS"), Qt::LeftButton);
        QTest::mouseClick(buttonNamed(d, "btnOK"), Qt::LeftButton);
    })});
    QTest::mouseClick(w.tool("Insert"), Qt::LeftButton);
    QVERIFY(insert.finished());
    // The five invoices plus the one just saved.
    QCOMPARE(w.rows(), 6);
    QCOMPARE(w.list()->selectedRow(), 0);
}

void tst_frmdata::doubleClickOnlyInDataView() {
    Window w("Signatures");
    addDocument(w.db, 1, "I-1");
    addDocument(w.db, 1, "I-2");
    w.choose("Invoices");
    QList<int> opened;
    const auto note = [&](frmAddInvoice* d) {
        opened << frmAddInvoice::piID;
        d->close();
    };
    // A second editor would stay open until the run's time limit.
    ModalScript script({documentEditor(note)});
    const QPoint at = w.grid()->visualRect(w.grid()->model()->index(1, 1)).center();
    QTest::mouseDClick(w.grid()->viewport(), Qt::LeftButton, {}, at);
    // The editor got the hidden ID of the row that was double-clicked.
    QCOMPARE(opened, QList<int>({w.cell(1, 0).toInt()}));
    // the empty area below the rows opens nothing
    const QPoint below(at.x(), w.grid()->viewport()->height() - 3);
    QVERIFY(!w.grid()->indexAt(below).isValid());
    QTest::mouseDClick(w.grid()->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(opened.size(), 1);
    w.list()->tblMouseClicked(3);
    QCOMPARE(opened.size(), 1);
    // psModulType is class-wide; with another module type a double-click on a row opens nothing.
    frmData::psModulType = QStringLiteral("Other");
    QTest::mouseDClick(w.grid()->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(opened.size(), 1);
}

void tst_frmdata::masterDataEditorInsertAndEscape() {
    Window w("PaymentMethods");
    // Cleared first, so a true value after the first editor comes from its OK.
    frmAddPaymentMethod::bOK = false;
    ModalScript script({[](QWidget* d) {
        if (!qobject_cast<frmAddPaymentMethod*>(d))
            return false;
        auto* name = d->findChild<QLineEdit*>();
        name->setFocus();
        QTest::keyClicks(name, "VOUCHER");
        QTest::mouseClick(buttonNamed(d, "btnOK"), Qt::LeftButton);
        return true;
    }});
    QTest::mouseClick(w.tool("Insert"), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(frmAddPaymentMethod::psActionSQL, QStringLiteral("INSERT"));
    // The fixture's three methods plus VOUCHER, which is listed last, at row 3.
    QCOMPARE(w.rows(), 4);
    QCOMPARE(w.cell(3, 1).toString(), QStringLiteral("VOUCHER"));
    QCOMPARE(w.list()->selectedRow(), 0);

    // The list never resets the saved flag: Escape on the next editor leaves
    // it true, and the list reloads.
    w.select(2);
    // Written behind the list's back, so only a reload can show it.
    w.db.insert("PaymentMethods", {"Name", "Active"}, {"LATE", "1"});
    ModalScript escape({[](QWidget* d) {
        if (!qobject_cast<frmAddPaymentMethod*>(d))
            return false;
        QTest::keyClick(d, Qt::Key_Escape);
        return true;
    }});
    QTest::mouseClick(w.tool("Update"), Qt::LeftButton);
    QVERIFY(escape.finished());
    QCOMPARE(frmAddPaymentMethod::psActionSQL, QStringLiteral("UPDATE"));
    QCOMPARE(frmAddPaymentMethod::piID, w.cell(2, 0).toInt());
    // The reload after Escape shows LATE too, and keeps row 2 selected.
    QCOMPARE(w.rows(), 5);
    QCOMPARE(w.list()->selectedRow(), 2);
}

void tst_frmdata::printHandsOverGridOrDocument() {
    Window w("Products");
    _var::UcitajParametre();
    addDocument(w.db, 1, "I-1");
    addDocument(w.db, 2, "O-1");
    QTest::mouseClick(w.tool("Print"), Qt::LeftButton);
    QCOMPARE(previews().size(), 1);
    QCOMPARE(previewsShowing(QStringLiteral("List of Products")), 1);
    // The document lists print the selected document in its own kind.
    w.choose("Invoices");
    QTest::mouseClick(w.tool("Print"), Qt::LeftButton);
    w.choose("Offers");
    QTest::mouseClick(w.tool("Print"), Qt::LeftButton);
    QCOMPARE(previews().size(), 3);
    QCOMPARE(previewsShowing(QStringLiteral("Invoice No. :I-1")), 1);
    QCOMPARE(previewsShowing(QStringLiteral("Offer No. :O-1")), 1);
    // A failing rendering is logged under the list and opens nothing.
    w.db.exec("UPDATE InvoicesZ SET IDCustomer = NULL");
    test::LogCapture log;
    QTest::mouseClick(w.tool("Print"), Qt::LeftButton);
    QCOMPARE(log.severe("frmData"), 1);
    QCOMPARE(previews().size(), 3);
    // An empty document list prints nothing.
    w.db.exec("UPDATE InvoicesZ SET Active = 0");
    w.choose("Offers");
    QTest::mouseClick(w.tool("Print"), Qt::LeftButton);
    QCOMPARE(previews().size(), 3);
}

void tst_frmdata::refreshReloads() {
    Window w("Invoices");
    addDocument(w.db, 1, "I-1");
    w.choose("Invoices");
    w.select(0);
    addDocument(w.db, 1, "I-2");
    // The row added after loading is not shown until Refresh.
    QCOMPARE(w.rows(), 1);
    QTest::mouseClick(w.tool("Refresh"), Qt::LeftButton);
    QCOMPARE(w.rows(), 2);
    QCOMPARE(w.list()->selectedRow(), 0);
}

void tst_frmdata::realCellsInTheLocaleFormat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("hr_HR") << QLocale(QLocale::Croatian, QLocale::Croatia);
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland);
    QTest::newRow("en_IN") << QLocale(QLocale::English, QLocale::India);
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QLocale plain(QLocale::German, QLocale::Germany);
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QTest::newRow("de_DE without groups") << plain;
}

void tst_frmdata::realCellsInTheLocaleFormat() {
    QFETCH(QLocale, locale);
    // The grid's number texts are the locale's own two-decimal texts.
    const double values[] = {
        0.0,    0.004,   0.01,     -0.01,      1.5,        12.34,         999.994,
        1000.0, -1234.5, 12345.67, 1e6 + 0.25, 98765432.1, -123456789.99, 1.23456789012e12,
        5e13};
    for (const double v : values)
        QCOMPARE(func::twoDecimals(v, locale), locale.toString(v, 'f', 2));
    // On a list: the Total of an invoice in the fixture's locale.
    Window w("Signatures");
    const int a = addDocument(w.db, 1, "A");
    addLine(w.db, a, "1234567.5", "1");
    // Set before choosing, so the list loads its totals in this locale.
    QLocale::setDefault(locale);
    w.choose("Invoices");
    QCOMPARE(w.cell(0, 6).toString(), locale.toString(1234567.5, 'f', 2));
    // Set back to the US English texts the other cases expect, such as "1,100.50".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

QTEST_MAIN(tst_frmdata)
#include "tst_frmdata.moc"
