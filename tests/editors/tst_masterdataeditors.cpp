// The pattern every master-data editor shares, driven through the real
// dialogs: loading, OK, Cancel, Escape, the close control, failures, theme.
#include "ClassWideValues.h"
#include "LocaleScope.h"
#include "LogCapture.h"
#include "MessageBoxAnswer.h"
#include "ModalScript.h"
#include "TestDatabase.h"

#include "base/_var.h"
#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/jtButton.h"
#include "db/SqlConnection.h"
#include "db/SqlStatement.h"
#include "editors/frmAddCustomer.h"
#include "editors/frmAddItems.h"
#include "editors/frmAddPaymentMethod.h"
#include "editors/frmAddSignature.h"
#include "editors/frmAddTax.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

using namespace brevoria;
using brevoria::test::LogCapture;
using brevoria::test::ModalScript;
using brevoria::test::TestDatabase;

namespace {

// What a test needs to know of one editor class.
struct Kind {
    // Builds a new dialog of the editor class on each call, so every open() gets a fresh instance;
    // the dialog is owned by the returned unique_ptr and has no Qt parent.
    std::function<std::unique_ptr<QDialog>()> make;
    // Points at a static member of the editor class, so a value written here is seen by every
    // dialog of that class built afterwards; open() writes it before make() runs.
    QString* action;
    // Points at the class-wide row ID; open() sets it to 0 for an insert or to the row to load for
    // an update.
    int* id;
    // Points at the class-wide saved flag; the tests read it after OK, Cancel, Escape and close to
    // see how each one leaves it.
    bool* ok;
    // Goes straight into the SQL texts that the tests build, so it must be the exact table name.
    QString table;
    // Its index i matches index i of fields, typed, changed and both stored lists; storeRow and
    // the column lookups rely on that.
    QStringList columns;     // in the order of writing
    QStringList fields;      // object names, same order
    // Typed in list order, so a field whose text follows another field (the gross price) must come
    // later in the list.
    QStringList typed;       // texts an insert types
    QStringList changed;     // texts an update types
    // Left empty by describe() unless the engine returns something other than the typed text;
    // kind() then fills it with a copy of typed.
    QStringList typedStored; // what the engine returns for them
    QStringList changedStored;
    // These defaults fit most editors; describe() replaces them where an editor names its buttons
    // differently.
    QString okButton;
    QString cancelButton;
};

// Fills only the parts common to every editor: the factory, the three static pointers and the
// default button names; the caller fills the table, columns and texts.
template <class E> Kind kindOf() {
    return {[] { return std::make_unique<E>(nullptr, true); },
            &E::psActionSQL,
            &E::piID,
            &E::bOK,
            {},
            {},
            {},
            {},
            {},
            {},
            {},
            QStringLiteral("btnOK"),
            QStringLiteral("btnCancel")};
}

// Picks the description by row name; any name not matched here, including "product", falls through
// to the items editor at the end.
Kind describe(const QString& name) {
    if (name == QLatin1String("tax")) {
        Kind k = kindOf<frmAddTax>();
        k.table = QStringLiteral("Tax");
        k.columns = QStringList{"Name", "Value"};
        k.fields = QStringList{"tbName", "tbValue"};
        // The apostrophes test that quoting survives the insert; "12.50" is typed into a decimal
        // field, which the engine stores as the number 12.5.
        k.typed = QStringList{"VAT 'reduced'", "12.50"};
        // An empty changed text checks that an update can store an empty name.
        k.changed = QStringList{"", "7.25"};
        // The tax editor's cancelling button is named btnClose, not btnCancel.
        k.cancelButton = QStringLiteral("btnClose");
        return k;
    }
    if (name == QLatin1String("signature")) {
        Kind k = kindOf<frmAddSignature>();
        k.table = QStringLiteral("Signatures");
        k.columns = QStringList{"FName", "LName", "Signature"};
        k.fields = QStringList{"tbFName", "tbLName", "tbSignature"};
        // The signature holds two line breaks, which type() sends as Return keys between the three
        // lines.
        k.typed = QStringList{"Ann", "O'Neil", "________\n   (Ann O'Neil)\nmanager"};
        k.changed = QStringList{"Bea", "", "one line"};
        // The signature editor's OK button is named btnOK1.
        k.okButton = QStringLiteral("btnOK1");
        return k;
    }
    if (name == QLatin1String("payment")) {
        Kind k = kindOf<frmAddPaymentMethod>();
        k.table = QStringLiteral("PaymentMethods");
        k.columns = QStringList{"Name"};
        k.fields = QStringList{"tbName"};
        k.typed = QStringList{"Cheque 'n' cash"};
        // The update clears the only field, so the stored name becomes an empty text.
        k.changed = QStringList{""};
        return k;
    }
    if (name == QLatin1String("customer")) {
        Kind k = kindOf<frmAddCustomer>();
        k.table = QStringLiteral("customers");
        k.columns = QStringList{"Code", "Name", "Street", "Postcode", "City", "Country", "IDN"};
        k.fields = QStringList{"tbCode", "tbName",    "tbStreet", "tbPostcode",
                               "tbCity", "tbCountry", "tbID"};
        // IDN stays empty on insert and gets a value on update, so both directions of an empty
        // column are covered.
        k.typed = QStringList{"C1", "O'Brien & Sons", "Main St 1", "10000", "Zagreb", "HR", ""};
        // A code of a single blank is kept, because only an exactly empty code is rejected (see
        // codeAndNameChecks).
        k.changed = QStringList{" ", "D'Arcy Ltd", "", "", "", "", "HR123"};
        return k;
    }
    // The fallback for every other name; with kKinds this is only "product".
    Kind k = kindOf<frmAddItems>();
    k.table = QStringLiteral("items");
    k.columns =
        QStringList{"Code", "Name", "NetPrice", "Tax", "GrossPrice", "Currency", "Description"};
    k.fields = QStringList{"tbCode",       "tbName",     "tbNetPrice",   "tbTax",
                           "tbGrossPrice", "tbCurrency", "tbDescription"};
    // The gross price follows net and tax while typing, so it is typed last.
    k.typed = QStringList{"P-1", "Bolt 'M8'", "10.00", "25.00", "12.50", "$", "zinc\nplated"};
    // Currency stays "$" on the update because the field shows the current currency setting (see
    // updateRewritesEveryColumn).
    k.changed = QStringList{"P-2", "Nut", "1.00", "0.00", "1.00", "$", ""};
    // Plain decimal texts land as numbers in the DOUBLE columns.
    k.typedStored = QStringList{"P-1", "Bolt 'M8'", "10.0", "25.0", "12.5", "$", "zinc\nplated"};
    k.changedStored = QStringList{"P-2", "Nut", "1.0", "0.0", "1.0", "$", ""};
    return k;
}

// Adds the stored texts that describe() leaves open. For tax, typed "12.50" is stored as 12.5 and
// read back as "12.5", while "7.25" comes back unchanged; for any kind without stored lists, the
// engine is expected to return the typed texts as they are.
Kind kind(const QString& name) {
    Kind k = describe(name);
    if (name == QLatin1String("tax")) {
        k.typedStored = QStringList{"VAT 'reduced'", "12.5"};
        k.changedStored = QStringList{"", "7.25"};
    }
    // An empty list means the column is plain text, so the stored text equals the typed one.
    if (k.typedStored.isEmpty())
        k.typedStored = k.typed;
    if (k.changedStored.isEmpty())
        k.changedStored = k.changed;
    return k;
}

// One data row per editor; "product" has no branch of its own in describe() and reaches the items
// fallback.
const QStringList kKinds = {"tax", "signature", "payment", "customer", "product"};

// Reads either field type; a null pointer also falls through, since qobject_cast returns null for
// null, so a missing field shows up as "<no field>" in a mismatch rather than as a crash.
QString text(QWidget* field) {
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    if (auto* area = qobject_cast<QPlainTextEdit*>(field))
        return area->toPlainText();
    return QStringLiteral("<no field>");
}

// Types like a user: the field is emptied, then the text goes in key by key
// (Enter between the lines of an area).
void type(QWidget* field, const QString& value) {
    // A read-only line edit is left as it is, so typing into it neither changes the text nor
    // fails.
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        if (line->isReadOnly())
            return;
        // Clearing first makes the typed text replace the loaded one instead of being added to it.
        line->clear();
        QTest::keyClicks(line, value);
        return;
    }
    // Anything that is not a line edit must be a plain text area; if it is not, QVERIFY records a
    // failure and returns from type().
    auto* area = qobject_cast<QPlainTextEdit*>(field);
    QVERIFY(area);
    area->clear();
    // Splits on line feeds only: "zinc\nplated" becomes two key sequences with one Return click
    // between them.
    const QStringList lines = value.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClicks(area, lines.at(i));
    }
}

// Logs the missing object name so a failed QVERIFY on the null result shows which field was
// absent.
QWidget* field(QDialog* dialog, const QString& name) {
    auto* w = dialog->findChild<QWidget*>(name);
    if (!w)
        qWarning() << "no field" << name;
    return w;
}

// Returns null if no push button has that object name.
QPushButton* button(QDialog* dialog, const QString& name) {
    return dialog->findChild<QPushButton*>(name);
}

// The stored texts of one row (numbers as the engine returns them).
QStringList storedRow(const TestDatabase& db, const QString& table, const QStringList& columns,
                      int id) {
    // Opens its own connection on the database file, so it sees only what the dialog has actually
    // written.
    SqlConnection c(db.path());
    // Column entries are pasted in as they are, so expressions such as typeof(Value) can be read
    // next to the plain columns.
    SqlStatement s(c, QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) +
                          QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ID = ") +
                          QString::number(id));
    QStringList row;
    // Reads at most one row; a missing ID gives an empty list, which never equals a non-empty
    // expectation.
    if (s.next())
        for (int i = 0; i < columns.size(); ++i)
            row << (s.isNull(i) ? QStringLiteral("<null>") : s.text(i));
    return row;
}

// An active row of the kind's stored texts with one column's text replaced;
// returns its ID.
int storeRow(TestDatabase& db, const Kind& k, int column, const QString& stored) {
    // Starts from the kind's stored texts so that the other columns hold values the editor loads.
    // Example: product with column 2 set to "12,50" inserts P-1, Bolt 'M8', 12,50, 25.0, 12.5, $,
    // the description, and Active 1.
    QStringList values = k.typedStored;
    values[column] = stored;
    // The return value is used as the new row's ID.
    return db.insert(k.table, k.columns + QStringList{"Active"}, values + QStringList{"1"});
}

// Writes the class-wide action and ID before make(), since the tests expect the load (and its log
// entry) to have happened when open() returns; show() is needed for the visibility, focus and key
// checks.
std::unique_ptr<QDialog> open(const Kind& k, const QString& action, int id = 0) {
    *k.action = action;
    *k.id = id;
    auto dialog = k.make();
    dialog->show();
    return dialog;
}

} // namespace

// Each slot drives real editor dialogs against a TestDatabase and checks what the dialogs show,
// the class-wide saved flag, and the rows the database holds afterwards.
class tst_MasterDataEditors : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around every data row, so a ClassWideValues object exists for
    // the whole of each row and is destroyed after it.
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    // Shared data function: one row per editor kind, column "name"; each _data slot below calls
    // it.
    void kinds_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : kKinds)
            QTest::newRow(qPrintable(name)) << name;
    }

    void insertAddsOneActiveRowWithTheTypedTexts_data() { kinds_data(); }
    // Checks the empty form an insert starts with, then that OK adds one active row holding the
    // typed texts and that an update reloads those texts unchanged.
    void insertAddsOneActiveRowWithTheTypedTexts() {
        QFETCH(QString, name);
        TestDatabase db;
        // The currency field starts with this setting, so the initial-text check below expects
        // "$".
        _var::psCurrency = QStringLiteral("$");
        const Kind k = kind(name);
        *k.ok = false;
        // Counts before opening, so exactly one added row can be checked whatever the table held
        // already.
        const qint64 before = db.count("SELECT COUNT(*) FROM " + k.table);
        auto dialog = open(k, QStringLiteral("INSERT"));

        for (int i = 0; i < k.fields.size(); ++i) {
            QWidget* f = field(dialog.get(), k.fields.at(i));
            QVERIFY(f);
            // Decimal fields start at "0", the currency field at the setting, everything else
            // empty. Example: tbNetPrice ends in "Price" and starts as "0"; tbCode starts as "".
            const bool decimal = k.fields.at(i) == QLatin1String("tbValue") ||
                                 k.fields.at(i).endsWith(QLatin1String("Price")) ||
                                 k.fields.at(i) == QLatin1String("tbTax");
            const QString initial = k.fields.at(i) == QLatin1String("tbCurrency")
                                        ? QStringLiteral("$")
                                    : decimal ? QStringLiteral("0")
                                              : QString();
            QCOMPARE(text(f), initial);
        }
        // Types in list order; type() clears each field first, so the initial "0" is replaced
        // rather than added to.
        for (int i = 0; i < k.fields.size(); ++i)
            type(field(dialog.get(), k.fields.at(i)), k.typed.at(i));
        // After OK the flag must be set and the dialog hidden, not destroyed, since the test still
        // holds it.
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);

        QVERIFY(*k.ok);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(db.count("SELECT COUNT(*) FROM " + k.table), before + 1);
        // The highest ID is taken as the new row's, which assumes IDs increase with each insert.
        const int id = int(db.count("SELECT MAX(ID) FROM " + k.table));
        // Stored as shown, apostrophes and line breaks included.
        const QStringList expected = k.typedStored;
        // Active is appended to the columns and is expected to be "1" for an inserted row.
        QCOMPARE(storedRow(db, k.table, k.columns + QStringList{"Active"}, id),
                 expected + QStringList{"1"});

        // And it loads back unchanged.
        auto again = open(k, QStringLiteral("UPDATE"), id);
        // The reloaded fields show the stored form, e.g. the tax rate typed as "12.50" reloads as
        // "12.5".
        for (int i = 0; i < k.fields.size(); ++i)
            QCOMPARE(text(field(again.get(), k.fields.at(i))), expected.at(i));
    }

    void updateRewritesEveryColumn_data() { kinds_data(); }
    // Checks that OK on an update writes every column, including Active, to the loaded row only,
    // both unchanged and after new texts are typed.
    void updateRewritesEveryColumn() {
        QFETCH(QString, name);
        TestDatabase db;
        _var::psCurrency = QStringLiteral("$");
        const Kind k = kind(name);
        QStringList seeded = k.typed;
        // Saving the row under "EUR" shows whether the update keeps the stored currency or writes
        // the current setting.
        if (name == QLatin1String("product"))
            seeded[5] = QStringLiteral("EUR"); // saved under another currency
        // Seeded with the raw typed texts and Active 0, so the unchanged OK must turn "10.00" into
        // the stored number 10.0 and Active into 1.
        const int id =
            db.insert(k.table, k.columns + QStringList{"Active"}, seeded + QStringList{"0"});
        // A second inactive row holding the changed texts; it must keep Active 0, which shows that
        // the update touched only the loaded ID.
        const int other =
            db.insert(k.table, k.columns + QStringList{"Active"}, k.changed + QStringList{"0"});
        *k.ok = false;

        // Unchanged: every column is written again, Active becomes 1.
        auto dialog = open(k, QStringLiteral("UPDATE"), id);
        // Nothing is typed, so the row is written with the texts it was loaded with.
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        QVERIFY(*k.ok);
        QVERIFY(!dialog->isVisible());
        // Numeric columns come back in the engine's form, e.g. seeded "10.00" reads back as
        // "10.0".
        QStringList expected = k.typedStored;
        if (name == QLatin1String("product"))
            expected[5] = QStringLiteral("$"); // today's setting, not the stored one
        QCOMPARE(storedRow(db, k.table, k.columns + QStringList{"Active"}, id),
                 expected + QStringList{"1"});

        // Changed texts replace the old ones; other rows stay as they were.
        *k.ok = false;
        // Assigning the new dialog destroys the previous one.
        dialog = open(k, QStringLiteral("UPDATE"), id);
        for (int i = 0; i < k.fields.size(); ++i)
            type(field(dialog.get(), k.fields.at(i)), k.changed.at(i));
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        QVERIFY(*k.ok);
        QCOMPARE(storedRow(db, k.table, k.columns + QStringList{"Active"}, id),
                 k.changedStored + QStringList{"1"});
        // The other row's Active is still 0, so the update did not reach it.
        QCOMPARE(storedRow(db, k.table, {"Active"}, other), QStringList{"0"});
        // No row has an ID above the second seeded row, so the update added no row.
        QCOMPARE(
            db.count("SELECT COUNT(*) FROM " + k.table + " WHERE ID > " + QString::number(other)),
            0);
    }

    void cancelClearsTheSavedFlag_data() { kinds_data(); }
    // Checks that Cancel clears the saved flag, hides the dialog and writes nothing, even after
    // typing.
    void cancelClearsTheSavedFlag() {
        QFETCH(QString, name);
        TestDatabase db;
        const Kind k = kind(name);
        *k.ok = true;
        const qint64 before = db.count("SELECT COUNT(*) FROM " + k.table);
        auto dialog = open(k, QStringLiteral("INSERT"));
        // Typing first makes sure Cancel throws away real input, not just an empty form.
        type(field(dialog.get(), k.fields.first()), QStringLiteral("typed"));
        QTest::mouseClick(button(dialog.get(), k.cancelButton), Qt::LeftButton);
        QVERIFY(!*k.ok);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(db.count("SELECT COUNT(*) FROM " + k.table), before);
    }

    // Two rows per kind: the flag as an earlier OK leaves it (true) and as an earlier Cancel
    // leaves it (false).
    void escapeAndCloseControlKeepTheSavedFlag_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("flag");
        for (const QString& name : kKinds) {
            QTest::newRow(qPrintable(name + QStringLiteral(" after OK"))) << name << true;
            QTest::newRow(qPrintable(name + QStringLiteral(" after Cancel"))) << name << false;
        }
    }
    // Checks that Escape and the window's close control hide the dialog, leave the saved flag as
    // the previous OK or Cancel set it, and add no row.
    void escapeAndCloseControlKeepTheSavedFlag() {
        QFETCH(QString, name);
        QFETCH(bool, flag);
        TestDatabase db;
        const Kind k = kind(name);
        // As an earlier OK or Cancel of the same editor class left it.
        auto first = open(k, QStringLiteral("INSERT"));
        // The first dialog sets the flag through a real OK or Cancel, so the class-wide state is
        // what the editor itself leaves behind.
        for (int i = 0; i < k.fields.size(); ++i)
            type(field(first.get(), k.fields.at(i)), k.typed.at(i));
        QTest::mouseClick(button(first.get(), flag ? k.okButton : k.cancelButton), Qt::LeftButton);
        QCOMPARE(*k.ok, flag);
        // Counted after the first dialog, since its OK may have added a row.
        const qint64 rows = db.count("SELECT COUNT(*) FROM " + k.table);

        auto dialog = open(k, QStringLiteral("INSERT"));
        // Waiting until the window is active makes the key events reach the focused field.
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* f = field(dialog.get(), k.fields.first());
        f->setFocus();
        type(f, QStringLiteral("not saved"));
        // Escape is sent to the field that has the focus, as a user would press it while typing.
        QTest::keyClick(f, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(*k.ok, flag);

        dialog = open(k, QStringLiteral("INSERT"));
        type(field(dialog.get(), k.fields.first()), QStringLiteral("not saved"));
        // close() goes through the same close path as the window's close control.
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(*k.ok, flag);
        QCOMPARE(db.count("SELECT COUNT(*) FROM " + k.table), rows);
    }

    void enterInAFieldDoesNotPressOk_data() { kinds_data(); }
    // Checks that Return in the first field neither closes the dialog nor writes a row, so no
    // default button takes the key.
    void enterInAFieldDoesNotPressOk() {
        QFETCH(QString, name);
        TestDatabase db;
        const Kind k = kind(name);
        const qint64 rows = db.count("SELECT COUNT(*) FROM " + k.table);
        auto dialog = open(k, QStringLiteral("INSERT"));
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* f = field(dialog.get(), k.fields.first());
        f->setFocus();
        // For every kind the first field is a line edit, so this is a Return in a single-line
        // field.
        QTest::keyClick(f, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QCOMPARE(db.count("SELECT COUNT(*) FROM " + k.table), rows);
    }

    // One failure scope: the first failing read ends the load, is logged
    // under the editor's name, and the dialog stays usable.
    void loadFailureLeavesTheDialogUsable() {
        // Loads a signature after its LName column is renamed. Reading that column fails, FName is
        // already filled, and the rest stays empty, which shows the load stops at its first
        // failure.
        TestDatabase db;
        const Kind k = kind(QStringLiteral("signature"));
        const int id = db.insert(k.table, k.columns + QStringList{"Active"},
                                 QStringList{"Ann", "Lee", "sig", "1"});
        // The rename happens after the insert, so the row exists but the editor's read of LName
        // fails.
        db.exec(QStringLiteral("ALTER TABLE Signatures RENAME COLUMN LName TO Surname"));
        LogCapture log;
        auto dialog = open(k, QStringLiteral("UPDATE"), id);
        // Exactly one severe entry under the editor's class name, even though two fields are left
        // unread.
        QCOMPARE(log.severe(QStringLiteral("frmAddSignature")), 1);
        QCOMPARE(text(field(dialog.get(), "tbFName")), QStringLiteral("Ann"));
        QCOMPARE(text(field(dialog.get(), "tbLName")), QString());
        QCOMPARE(text(field(dialog.get(), "tbSignature")), QString());
        // Typing still works after the failed load, and the dialog stays open.
        type(field(dialog.get(), "tbFName"), QStringLiteral("Bea"));
        QVERIFY(dialog->isVisible());
    }

    void missingRowLoadsNothingAndOkStillCloses_data() { kinds_data(); }
    // Checks that loading an ID with no row logs one severe entry, and that OK still sets the flag
    // and closes without adding a row.
    void missingRowLoadsNothingAndOkStillCloses() {
        QFETCH(QString, name);
        TestDatabase db;
        _var::psCurrency = QStringLiteral("$");
        const Kind k = kind(name);
        const qint64 rows = db.count("SELECT COUNT(*) FROM " + k.table);
        *k.ok = false;
        LogCapture log;
        // 999 is expected to match no row in this database, so the load finds nothing.
        auto dialog = open(k, QStringLiteral("UPDATE"), 999);
        // The log category is the class name without any namespace prefix; a name with no "::" is
        // kept whole.
        const QString category = QString::fromLatin1(dialog->metaObject()->className())
                                     .section(QStringLiteral("::"), -1);
        QCOMPARE(log.severe(category), 1);
        for (int i = 0; i < k.fields.size(); ++i)
            type(field(dialog.get(), k.fields.at(i)), k.typed.at(i));
        // An update of a missing row matches nothing, so the row count must stay the same after
        // OK.
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        QVERIFY(*k.ok);
        QCOMPARE(db.count("SELECT COUNT(*) FROM " + k.table), rows);
    }

    // A tax rate is stored as a plain number whatever the locale it was typed
    // in; read under another locale it shows the same value, and so does a
    // rate stored earlier as a decimal-comma text.
    void taxRateReadsTheSameUnderAnotherLocale_data() {
        // Each row gives the locale used for typing, the one used for reading, the typed text, the
        // stored number and the text shown in the reading locale.
        QTest::addColumn<QLocale>("typing");
        QTest::addColumn<QLocale>("reading");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // German uses the comma as the decimal sign, so "12,50" is twelve and a half and is stored
        // as 12.5.
        QTest::newRow("de 12,50 read in en") << de << en << "12,50"
                                             << "12.5"
                                             << "12.5";
        // The dot is the German group separator, so "1.000,5" is stored as 1000.5.
        QTest::newRow("de 1.000,5 read in en") << de << en << "1.000,5"
                                               << "1000.5"
                                               << "1000.5";
        QTest::newRow("en 7.25 read in de") << en << de << "7.25"
                                            << "7.25"
                                            << "7,25";
        // A whole number is stored as the real 19.0 and shown with the reading locale's decimal
        // sign as "19,0".
        QTest::newRow("en 19 read in de") << en << de << "19"
                                          << "19.0"
                                          << "19,0";
        QTest::newRow("de 20 read in en") << de << en << "20"
                                          << "20.0"
                                          << "20.0";
        QTest::newRow("en -3.25 read in de") << en << de << "-3.25"
                                             << "-3.25"
                                             << "-3,25";
        // Commas are US group separators, so "1,234,567" is stored as 1234567.0 and shown in
        // German as "1234567,0", without grouping.
        QTest::newRow("en 1,234,567 read in de") << en << de << "1,234,567"
                                                 << "1234567.0"
                                                 << "1234567,0";
    }
    void taxRateReadsTheSameUnderAnotherLocale() {
        QFETCH(QLocale, typing);
        QFETCH(QLocale, reading);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // The database is given the typing locale; the dialog is opened and typed into under it.
        TestDatabase db{typing};
        const Kind k = kind(QStringLiteral("tax"));
        auto dialog = open(k, QStringLiteral("INSERT"));
        type(field(dialog.get(), "tbName"), QStringLiteral("VAT"));
        type(field(dialog.get(), "tbValue"), typed);
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        QVERIFY(*k.ok);
        const int id = int(db.count("SELECT MAX(ID) FROM Tax"));
        // typeof(Value) being "real" proves the rate is stored as a number and not as the locale's
        // text.
        QCOMPARE(storedRow(db, k.table, {"Value", "typeof(Value)"}, id),
                 (QStringList{stored, "real"}));

        // From here to the end of the test the reading locale applies.
        const test::LocaleScope other(reading);
        dialog = open(k, QStringLiteral("UPDATE"), id);
        QCOMPARE(text(field(dialog.get(), "tbValue")), shown);
        // OK unchanged stores the same number again.
        *k.ok = false;
        // OK without typing must write the same real, not a text reparsed under the new locale.
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        QVERIFY(*k.ok);
        QCOMPARE(storedRow(db, k.table, {"Value", "typeof(Value)"}, id),
                 (QStringList{stored, "real"}));
        // Written earlier as a decimal-comma text: twelve and a half in the
        // reading locale's symbols.
        const int old = db.insert("Tax", {"Name", "Value", "Active"}, {"old", "12,50", "1"});
        dialog = open(k, QStringLiteral("UPDATE"), old);
        // Shown in the reading locale's symbols: "12.50" under en, "12,50" under de.
        QCOMPARE(text(field(dialog.get(), "tbValue")), "12" + reading.decimalPoint() + "50");
    }

    // A price or rate stored earlier as a decimal-comma text shows as the
    // number it was written as and goes back as it was when the user leaves
    // its field unchanged, also after the focus passed through it (with Tab,
    // or a click) and the field rewrote its text; under a decimal point
    // "12,50" would otherwise be stored as 1250. A field the user typed into
    // is stored as a plain number, and so is an empty one left as it was.
    void numberTextKeptUnlessEdited_data() {
        // Each row: editor, field, locale, stored text, the text shown on load, how the focus
        // moves, what is typed, the text at OK time, and the expected column value with its type.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("walk");  // "tab": Tab through the form; "mouse": a click into it
        QTest::addColumn<QString>("typed"); // empty: left as shown
        QTest::addColumn<QString>("after"); // the text when OK is clicked
        QTest::addColumn<QStringList>("expected"); // the column and its type
        const QLocale de(QLocale::German, QLocale::Germany);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // Adds ", tab" or ", mouse" to the row name when there is a walk, so the repeated rows in
        // the loop get distinct names.
        const auto add = [](const QString& row, const char* name, const char* fieldName,
                            const QLocale& locale, const char* stored, const char* shown,
                            const QString& walk, const char* typed, const char* after,
                            const QStringList& expected) {
            const QString title = walk.isEmpty() ? row : row + ", " + walk;
            QTest::newRow(qPrintable(title))
                << QString(name) << QString(fieldName) << locale << QString(stored)
                << QString(shown) << walk << QString(typed) << QString(after) << expected;
        };
        // The expectation for a field left unchanged: the original text, still of type text.
        const QStringList kept{"12,50", "text"};
        // The seven rows are repeated with no focus change, with a Tab walk and with a click.
        for (const QString walk : {"", "tab", "mouse"}) {
            const bool tab = walk == QLatin1String("tab");
            add("tax rate under en", "tax", "tbValue", en, "12,50", "12.50", walk, "", "12.50",
                kept);
            add("tax rate under de", "tax", "tbValue", de, "12,50", "12,50", walk, "", "12,50",
                kept);
            add("net price under en", "product", "tbNetPrice", en, "12,50", "12.50", walk, "",
                "12.50", kept);
            add("net price under de", "product", "tbNetPrice", de, "12,50", "12,50", walk, "",
                "12,50", kept);
            // A Tab passing through rewrites "12,5" as "12,50", yet the stored "12,5" is kept; a
            // click leaves the text as loaded.
            add("one fraction digit under de", "tax", "tbValue", de, "12,5", "12,5", walk, "",
                tab ? "12,50" : "12,5", {"12,5", "text"});
            add("one fraction digit under en", "tax", "tbValue", en, "12,5", "12.5", walk, "",
                tab ? "12.50" : "12.5", {"12,5", "text"});
            // "1.012,5" loads as 1012.5; the Tab walk shows it grouped as "1,012.50", and the
            // stored text still stays as it was.
            add("grouped tax rate under en", "tax", "tbValue", en, "1.012,5", "1012.5", walk, "",
                tab ? "1,012.50" : "1012.5", {"1.012,5", "text"});
        }
        // Typing anything makes the field an edit: "13,5" under de is stored as the real 13.5.
        add("tax rate typed under de", "tax", "tbValue", de, "12,50", "12,50", "", "13,5", "13,5",
            {"13.5", "real"});
        // The same text typed again is an edit all the same.
        add("tax rate typed under en", "tax", "tbValue", en, "12,50", "12.50", "", "12.50", "12.50",
            {"12.5", "real"});
        // Same row name as the one before, but the ", tab" suffix keeps it distinct; here "7" is
        // typed after the walk and stored as 7.0.
        add("tax rate typed under en", "tax", "tbValue", en, "12,50", "12.50", "tab", "7", "7",
            {"7.0", "real"});
        // An empty stored rate left empty is written as the real 0.0.
        add("empty tax rate under de", "tax", "tbValue", de, "", "", "", "", "", {"0.0", "real"});
        // A rate already stored as a number is written back as the same real, though shown with a
        // comma.
        add("plain rate under de", "tax", "tbValue", de, "7.25", "7,25", "", "", "7,25",
            {"7.25", "real"});
        add("plain rate under de", "tax", "tbValue", de, "7.25", "7,25", "tab", "", "7,25",
            {"7.25", "real"});
    }
    void numberTextKeptUnlessEdited() {
        QFETCH(QString, name);
        QFETCH(QString, fieldName);
        QFETCH(QLocale, locale);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, walk);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QStringList, expected);
        // The database is given the row's locale, which governs both what is shown and how the
        // field is read.
        TestDatabase db{locale};
        _var::psCurrency = QStringLiteral("$");
        const Kind k = kind(name);
        // fields and columns are index-parallel, so this index also selects the column read back
        // at the end.
        const int column = int(k.fields.indexOf(fieldName));
        QVERIFY(column >= 0);
        // Only the tested column holds the row's stored text; the other columns take the kind's
        // usual stored texts.
        const int id = storeRow(db, k, column, stored);
        auto dialog = open(k, QStringLiteral("UPDATE"), id);
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
        QWidget* number = field(dialog.get(), fieldName);
        QCOMPARE(text(number), shown);
        // n Tabs from the first of n fields carry the focus through every field and past the
        // number field, so it gains and loses the focus once.
        if (walk == QLatin1String("tab")) {
            // Each key goes where the focus is, as in a window: the Tab that
            // enters a field is released in it.
            field(dialog.get(), k.fields.first())->setFocus(Qt::OtherFocusReason);
            for (int i = 0; i < k.fields.size(); ++i)
                QTest::keyClick(dialog->windowHandle(), Qt::Key_Tab);
            QVERIFY(!number->hasFocus());
        } else if (walk == QLatin1String("mouse")) {
            // A click gives the field the focus without typing into it.
            QTest::mouseClick(number, Qt::LeftButton);
            QVERIFY(number->hasFocus());
        }
        // type() clears the field before typing, so a typed text replaces the shown one
        // completely.
        if (!typed.isEmpty())
            type(number, typed);
        // Checks what the field shows at OK time, after any rewrite the focus change caused.
        QCOMPARE(text(number), after);
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        QVERIFY(*k.ok);
        const QString written = k.columns.at(column);
        // Reads the column and its SQL type, matching expected's {value, type} pair.
        QCOMPARE(storedRow(db, k.table, {written, "typeof(" + written + ")"}, id), expected);
    }

    // What OK writes back is the stored text as loaded, plus what was typed:
    // no line break, non-breaking space or length limit changes it.
    void storedTextsSurviveOk_data() {
        // Each row: editor, field, the text stored before loading, keys typed at its end, and the
        // text OK must store.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed"); // at the end; "\n" is Enter, U+2028 Shift+Enter
        QTest::addColumn<QString>("expected");
        const QString nbsp(QChar(0x00A0));
        // Mixes a non-breaking space, a bare CR, a CRLF and a paragraph separator in one text.
        const QString mixed = "A" + nbsp + "B\rC\r\nD" + QChar(QChar::ParagraphSeparator) + "E";
        // 40000 characters is more than QLineEdit's default maximum length of 32767.
        const QString longText(40000, QLatin1Char('x'));
        QTest::newRow("signature CRLF unchanged") << "signature"
                                                  << "tbSignature"
                                                  << "line1\r\nline2"
                                                  << ""
                                                  << "line1\r\nline2";
        QTest::newRow("signature mixed breaks and nbsp unchanged")
            << "signature"
            << "tbSignature" << mixed << "" << mixed;
        QTest::newRow("signature typed text keeps the breaks") << "signature"
                                                               << "tbSignature"
                                                               << "line1\r\nline2"
                                                               << "!"
                                                               << "line1\r\nline2!";
        // Enter inside a text using CRLF adds another CRLF, not a bare line feed.
        QTest::newRow("signature new line takes the text's break") << "signature"
                                                                   << "tbSignature"
                                                                   << "line1\r\nline2"
                                                                   << "\nZ"
                                                                   << "line1\r\nline2\r\nZ";
        // Shift+Enter is typed as the line separator character and is also stored as the text's
        // CRLF.
        QTest::newRow("signature Shift+Enter is a line break too")
            << "signature"
            << "tbSignature"
            << "line1\r\nline2" << QString(QChar(QChar::LineSeparator)) + "Z"
            << "line1\r\nline2\r\nZ";
        // In a new, empty description, Shift+Enter is stored as a plain line feed.
        QTest::newRow("product description Shift+Enter in a new text")
            << "product"
            << "tbDescription"
            << ""
            << "a" + QString(QChar(QChar::LineSeparator)) + "b"
            << "a\nb";
        // A stored line separator is written back as it is, not turned into a CRLF.
        QTest::newRow("signature stored line separator kept")
            << "signature"
            << "tbSignature"
            << "a" + QString(QChar(QChar::LineSeparator)) + "b"
            << "!"
            << "a" + QString(QChar(QChar::LineSeparator)) + "b!";
        QTest::newRow("product description nbsp and CR kept")
            << "product"
            << "tbDescription" << mixed << "!" << mixed + "!";
        QTest::newRow("product description new line in a new text") << "product"
                                                                    << "tbDescription"
                                                                    << ""
                                                                    << "a\nb"
                                                                    << "a\nb";
        // Left unchanged, the long name must come back at full length.
        QTest::newRow("customer long name") << "customer"
                                            << "tbName" << longText << "" << longText;
        // Typing one character at the end of a text longer than the default limit must keep the
        // whole text plus the new character.
        QTest::newRow("customer long name typed") << "customer"
                                                  << "tbName" << longText << "y" << longText + "y";
        QTest::newRow("signature long first name") << "signature"
                                                   << "tbFName" << longText << "" << longText;
        QTest::newRow("product long code") << "product"
                                           << "tbCode" << longText << "" << longText;
    }
    // Stores a row with one special text, loads it, types at the end of the field and checks the
    // exact text OK writes back.
    void storedTextsSurviveOk() {
        QFETCH(QString, name);
        QFETCH(QString, fieldName);
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        TestDatabase db;
        _var::psCurrency = QStringLiteral("$");
        const Kind k = kind(name);
        const int column = int(k.fields.indexOf(fieldName));
        QVERIFY(column >= 0);
        const int id = storeRow(db, k, column, stored);
        auto dialog = open(k, QStringLiteral("UPDATE"), id);
        QWidget* f = field(dialog.get(), fieldName);
        // Moves the cursor to the end so the keys add to the loaded text; type() would clear it
        // instead.
        if (auto* area = qobject_cast<QPlainTextEdit*>(f))
            area->moveCursor(QTextCursor::End);
        else
            static_cast<QLineEdit*>(f)->end(false);
        // Example: typed "\nZ" sends Return and then Z; U+2028 sends Shift+Return.
        for (const QChar c : typed) {
            if (c == QLatin1Char('\n'))
                QTest::keyClick(f, Qt::Key_Return);
            else if (c == QChar::LineSeparator)
                QTest::keyClick(f, Qt::Key_Return, Qt::ShiftModifier);
            else
                QTest::keyClicks(f, QString(c));
        }
        // Only the dialog's hiding is checked here; the stored text is then compared as a
        // one-column row.
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(storedRow(db, k.table, {k.columns.at(column)}, id), QStringList{expected});
    }

    // A failed write is logged; the dialog stays open with the input and the
    // saved flag as it was; Cancel still closes.
    void saveFailureKeepsTheDialogOpen_data() { kinds_data(); }
    // Types a full insert, then drops the table so the write on OK fails.
    void saveFailureKeepsTheDialogOpen() {
        QFETCH(QString, name);
        TestDatabase db;
        const Kind k = kind(name);
        *k.ok = true;
        auto dialog = open(k, QStringLiteral("INSERT"));
        for (int i = 0; i < k.fields.size(); ++i)
            type(field(dialog.get(), k.fields.at(i)), k.typed.at(i));
        // Dropped after typing and before OK, so loading and typing work and only the write fails.
        db.exec(QStringLiteral("DROP TABLE ") + k.table);
        LogCapture log;
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        const QString category = QString::fromLatin1(dialog->metaObject()->className())
                                     .section(QStringLiteral("::"), -1);
        // Exactly one severe entry under the editor's class name, with any namespace prefix
        // removed.
        QCOMPARE(log.severe(category), 1);
        QVERIFY(dialog->isVisible());
        // The flag was preset to true and stays true, so a failed save leaves it as it was.
        QVERIFY(*k.ok);
        // The typed input is still in the form after the failure.
        QCOMPARE(text(field(dialog.get(), k.fields.first())), k.typed.first());
        // Cancel still works after a failed save and clears the flag.
        QTest::mouseClick(button(dialog.get(), k.cancelButton), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        QVERIFY(!*k.ok);
    }

    // Code first, then name; only the exactly empty text fails; the focus
    // goes to the field that failed.
    void codeAndNameChecks_data() {
        // Rows for the customer and product editors only, the two that have both tbCode and
        // tbName.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        for (const char* kindName : {"customer", "product"}) {
            const QString editor = QString::fromLatin1(kindName);
            // Returns a pointer to the new data row so that each call can be chained with
            // *row(...) << ...
            const auto row = [&](const char* what) {
                return &QTest::newRow(qPrintable(editor + QLatin1Char(' ') + QLatin1String(what)));
            };
            *row("both empty") << editor << QString() << QString()
                               << QStringLiteral("Code cannot be empty?")
                               << QStringLiteral("tbCode");
            *row("name empty") << editor << QStringLiteral("C1") << QString()
                               << QStringLiteral("Name cannot be empty?")
                               << QStringLiteral("tbName");
            *row("blanks pass") << editor << QStringLiteral(" ") << QStringLiteral(" ") << QString()
                                << QString();
        }
    }
    void codeAndNameChecks() {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        TestDatabase db;
        const Kind k = kind(name);
        *k.ok = false;
        const qint64 rows = db.count("SELECT COUNT(*) FROM " + k.table);
        auto dialog = open(k, QStringLiteral("INSERT"));
        type(field(dialog.get(), "tbCode"), code);
        type(field(dialog.get(), "tbName"), title);
        QStringList shown;
        // When a message is expected, one step answers the modal box with OK and records its text
        // in shown; it must exist before the click because the box blocks inside it.
        ModalScript script(message.isEmpty() ? QList<ModalScript::Step>{}
                                             : QList<ModalScript::Step>{
                                                   test::answerBox(test::BoxAnswer::Ok, &shown)});
        QTest::mouseClick(button(dialog.get(), k.okButton), Qt::LeftButton);
        if (message.isEmpty()) {
            QVERIFY(*k.ok);
            QCOMPARE(db.count("SELECT COUNT(*) FROM " + k.table), rows + 1);
            // Blanks are stored unchanged, not trimmed to empty texts.
            QCOMPARE(storedRow(db, k.table, {"Code", "Name"},
                               int(db.count("SELECT MAX(ID) FROM " + k.table))),
                     (QStringList{" ", " "}));
            return;
        }
        // Exactly one box with exactly this text: the code is checked before the name, so both
        // empty give only the code message.
        QCOMPARE(shown, QStringList{message});
        QVERIFY(!*k.ok);
        QVERIFY(dialog->isVisible());
        // The focus moves to the field whose check failed.
        QCOMPARE(dialog->focusWidget(), field(dialog.get(), focus));
        QCOMPARE(db.count("SELECT COUNT(*) FROM " + k.table), rows);
    }

    // Which parts each editor hands to the theme rule.
    void themeColours_data() { kinds_data(); }
    // Gives each theme colour a distinct value so every comparison shows which theme value reached
    // which part of the editor.
    void themeColours() {
        QFETCH(QString, name);
        TestDatabase db;
        Theme::pcHeaderBackground = QColor(1, 2, 3);
        Theme::pcHeaderForeground = QColor(4, 5, 6);
        Theme::pcFormBackground = QColor(7, 8, 9);
        Theme::pcFormForeground = QColor(10, 11, 12);
        Theme::pcButtonForeground = QColor(13, 14, 15);
        auto dialog = open(kind(name), QStringLiteral("INSERT"));
        auto* header = dialog->findChild<QLabel*>(QStringLiteral("lblHeader"));
        QVERIFY(header);
        QCOMPARE(header->palette().color(QPalette::WindowText), QColor(4, 5, 6));
        // Only the direct children of "pnl" are checked, so labels inside nested widgets are not
        // covered.
        QWidget* body = dialog->findChild<QWidget*>(QStringLiteral("pnl"));
        for (QLabel* label : body->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label != header)
                QCOMPARE(label->palette().color(QPalette::WindowText), QColor(10, 11, 12));
        // The body is either a ColorPanel, with the form background as its second colour, or a
        // plain widget carrying it in its palette.
        if (auto* panel = qobject_cast<ColorPanel*>(body))
            QCOMPARE(panel->getColor2(), QColor(7, 8, 9));
        else
            QCOMPARE(body->palette().color(QPalette::Window), QColor(7, 8, 9));
        for (jtButton* b : body->findChildren<jtButton*>(Qt::FindDirectChildrenOnly))
            QCOMPARE(b->foreground(), QColor(13, 14, 15));
        // The header band differs per editor: tax uses a fixed colour that is none of the theme
        // values, product colours the header label itself, and the others give the header
        // background to pnlHeader's third colour.
        if (name == QLatin1String("tax")) {
            auto* band = dialog->findChild<ColorPanel*>(QStringLiteral("colorPanel2"));
            QCOMPARE(band->getColor1(), QColor(212, 148, 0));
        } else if (name == QLatin1String("product")) {
            QCOMPARE(header->palette().color(QPalette::Window), QColor(1, 2, 3));
        } else {
            auto* band = dialog->findChild<ColorPanel*>(QStringLiteral("pnlHeader"));
            QCOMPARE(band->getColor3(), QColor(1, 2, 3));
        }
    }

private:
    // Optional so that init() can build a new instance and cleanup() can destroy it for each test
    // row.
    std::optional<test::ClassWideValues> kept;
};

// QTEST_MAIN supplies main() and the QApplication the dialogs need; the .moc include is required
// because a Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_MasterDataEditors)
#include "tst_masterdataeditors.moc"
