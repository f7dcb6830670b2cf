// The options dialog driven through its real widgets, on a fresh database.
#include "ClassWideValues.h"
#include "LogCapture.h"
#include "ShortLockWait.h"
#include "TestDatabase.h"

#include "base/_var.h"
#include "config/SettingsRow.h"
#include "controls/jtButton.h"
#include "db/SqlConnection.h"
#include "settings/frmOptions.h"
#include "wizard/HeaderText.h"
#include "wizard/PreWrapHTMLEditorKit.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <optional>

using namespace brevoria;
using test::LogCapture;
using test::TestDatabase;

namespace {

// The parameters the dialog writes on OK. The refused-write test expects every entry from the
// refused one onward to keep its old value, so this order is taken as the order the dialog writes
// in.
const QStringList kFive = {"InvoiceTo", "Logo", "LogoW", "LogoH", "Currency"};

// Reads through SettingsRow, not the test connection; a missing row comes back as an empty string,
// so an absent parameter and an empty value compare equal here.
QString stored(const QString& parameter) {
    return SettingsRow::read(parameter).value_or(QString());
}

// Values in kFive order, compared as a whole list so that any single unexpected write shows up.
QStringList storedFive() {
    QStringList values;
    for (const QString& p : kFive)
        values << stored(p);
    return values;
}

// Changes the table behind the dialog's back; being an UPDATE, it does nothing for a parameter
// whose row has been deleted.
void setStored(TestDatabase& db, const QString& parameter, const QString& value) {
    db.exec(QStringLiteral("UPDATE Settings SET Value = ? WHERE Parameter = ?"),
            {value, parameter});
}

// Looks the widget up by object name and type and returns null when either doesn't match; callers
// use the result unchecked, so a widget renamed in the dialog must be renamed in these tests as
// well.
template <class T> T* child(QWidget& dialog, const char* name) {
    return dialog.findChild<T*>(QLatin1String(name));
}

void click(QWidget& dialog, const char* button) {
    QTest::mouseClick(child<jtButton>(dialog, button), Qt::LeftButton);
}

// Replaces the whole text through key events (select all, one Backspace, then the new text), so
// the field sees typing rather than a programmatic setText.
void retype(QLineEdit* field, const QString& text) {
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

} // namespace

class tst_frmoptions : public QObject {
    Q_OBJECT
private slots:
    // Each test function, and each data row, gets its own kept, emplaced here and reset in
    // cleanup; bOK is cleared so that a true value read later can only come from the dialog under
    // test.
    void init() {
        kept.emplace();
        frmOptions::bOK = false;
    }
    void cleanup() { kept.reset(); }
    void layoutHasTheFourTabsAndNoTitle();
    void okAtOnceRewritesTheFiveSettingsWithTheStoredCurrency();
    void cancelAndCloseControlWriteNothing_data();
    void cancelAndCloseControlWriteNothing();
    void refusedWriteSkipsTheRestAndTheCache_data();
    void refusedWriteSkipsTheRestAndTheCache();
    void failedLoadNeverOverwritesTheStoredLogo_data();
    void failedLoadNeverOverwritesTheStoredLogo();
    void lockedLoadWritesOnlyWhatTheUserChanged_data();
    void lockedLoadWritesOnlyWhatTheUserChanged();
    void enterInsertsOneLineBreakAndMovesTheCaretOn_data();
    void enterInsertsOneLineBreakAndMovesTheCaretOn();
    void swatchesColourOnlyASelection();

private:
    // Held in an optional so its lifetime is tied to init and cleanup rather than to the test
    // object.
    std::optional<test::ClassWideValues> kept;
};

void tst_frmoptions::layoutHasTheFourTabsAndNoTitle() {
    TestDatabase db;
    frmOptions dialog(nullptr, true);
    QVERIFY(dialog.windowTitle().isEmpty());
    QCOMPARE(dialog.size(), QSize(532, 334));
    auto* tabs = child<QTabWidget>(dialog, "jTabbedPane1");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, QStringList({"General", "Invoice HEADER Text", "Invoice HEADER logo",
                                  "Invoice HEADER preview"}));
    // jPanel3 is expected to exist but hold no child widgets.
    QVERIFY(child<QWidget>(dialog, "jPanel3")->children().isEmpty());
    // No button may be auto-default, so no button becomes the default that Enter in a field would
    // press.
    for (jtButton* b : dialog.findChildren<jtButton*>())
        QVERIFY2(!b->autoDefault(), qPrintable(b->objectName()));
    // No Escape binding: the dialog stays open.
    dialog.show();
    // Key events sent to an inactive window may be dropped, which would let the visibility check
    // pass without Escape ever being handled; waiting for activation rules that out.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(child<QLineEdit>(dialog, "tbCurrency"), Qt::Key_Escape);
    QVERIFY(dialog.isVisible());
}

void tst_frmoptions::okAtOnceRewritesTheFiveSettingsWithTheStoredCurrency() {
    TestDatabase db;
    // Non-default stored values, so the field checks below prove the dialog read them at load.
    setStored(db, "Currency", "€");
    setStored(db, "LogoW", "120");
    // The currency cache is primed with a different value, so the last check proves OK refreshed
    // it.
    _var::psCurrency = QStringLiteral("old cache");
    frmOptions dialog(nullptr, true);
    QCOMPARE(child<QLineEdit>(dialog, "tbCurrency")->text(), QStringLiteral("€"));
    QCOMPARE(child<QLineEdit>(dialog, "tbW")->text(), QStringLiteral("120"));
    auto* editor = child<QTextEdit>(dialog, "tbInvoiceFrom");
    QStringList before = storedFive();
    // The expected header is the editor's document written by PreWrapHTMLEditorKit and converted
    // by HeaderText::fromHtml, not the raw stored text; OK is expected to store exactly that
    // conversion.
    before[0] = HeaderText::fromHtml(PreWrapHTMLEditorKit::write(*editor->document()));
    // Changed behind the dialog's back: OK must write all five again.
    for (const QString& p : kFive)
        setStored(db, p, "stale");
    dialog.show();
    click(dialog, "btnOK");
    QVERIFY(!dialog.isVisible());
    QVERIFY(frmOptions::bOK);
    QCOMPARE(storedFive(), before);
    QCOMPARE(_var::psCurrency.value_or(QString()), QStringLiteral("€"));
}

void tst_frmoptions::cancelAndCloseControlWriteNothing_data() {
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("flagBefore");
    QTest::newRow("CANCEL") << true << true;
    QTest::newRow("close control, flag true") << false << true;
    QTest::newRow("close control, flag false") << false << false;
}

void tst_frmoptions::cancelAndCloseControlWriteNothing() {
    QFETCH(bool, cancel);
    QFETCH(bool, flagBefore);
    TestDatabase db;
    _var::psCurrency = QStringLiteral("$");
    // Cancel must always clear bOK, while the close control must leave it unchanged; both starting
    // values are tried so that a close which sets either value is caught.
    frmOptions::bOK = flagBefore;
    frmOptions dialog(nullptr, true);
    dialog.show();
    const QStringList before = storedFive();
    // A text field, a logo field and the header editor are all edited, so any write on leaving
    // would change storedFive.
    retype(child<QLineEdit>(dialog, "tbCurrency"), "EUR");
    retype(child<QLineEdit>(dialog, "tbW"), "77");
    child<QTextEdit>(dialog, "tbInvoiceFrom")->insertPlainText("more");
    if (cancel)
        click(dialog, "btnCancel");
    else
        dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(frmOptions::bOK, cancel ? false : flagBefore);
    QCOMPARE(storedFive(), before);
    QCOMPARE(_var::psCurrency.value_or(QString()), QStringLiteral("$"));
}

void tst_frmoptions::refusedWriteSkipsTheRestAndTheCache_data() {
    QTest::addColumn<QString>("refused");
    QTest::newRow("first write") << "InvoiceTo";
    QTest::newRow("a logo write") << "LogoW";
    QTest::newRow("last write") << "Currency";
}

void tst_frmoptions::refusedWriteSkipsTheRestAndTheCache() {
    QFETCH(QString, refused);
    TestDatabase db;
    _var::psCurrency = QStringLiteral("$");
    frmOptions dialog(nullptr, true);
    dialog.show();
    retype(child<QLineEdit>(dialog, "tbCurrency"), "CHF");
    // Set after the dialog has loaded, so every value the dialog writes differs from "old" and an
    // unwritten one still reads "old".
    for (const QString& p : kFive)
        setStored(db, p, "old");
    // SQLite's RAISE(ABORT) fails any UPDATE of the refused row, making that one write fail.
    db.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Settings WHEN OLD.Parameter "
                           "= '%1' BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(refused));
    LogCapture log;
    click(dialog, "btnOK");
    // Exactly one severe entry: the first failure ends the writing instead of logging a failure
    // for each remaining parameter.
    QCOMPARE(log.severe(QStringLiteral("frmOptions")), 1);
    // The dialog still closes and still sets bOK although the writing stopped part-way.
    QVERIFY(!dialog.isVisible());
    QVERIFY(frmOptions::bOK);
    // Example: refused "LogoW" gives failed 2, so InvoiceTo and Logo hold new values while LogoW,
    // LogoH and Currency stay "old".
    const int failed = int(kFive.indexOf(refused));
    for (int i = 0; i < kFive.size(); ++i)
        QCOMPARE(stored(kFive[i]) == QLatin1String("old"), i >= failed);
    // Currency is written last, so with any refused row the cache keeps "$".
    QCOMPARE(_var::psCurrency.value_or(QString()), QStringLiteral("$"));
}

void tst_frmoptions::failedLoadNeverOverwritesTheStoredLogo_data() {
    QTest::addColumn<bool>("typeWidth");
    QTest::newRow("untouched") << false;
    QTest::newRow("width typed") << true;
}

void tst_frmoptions::failedLoadNeverOverwritesTheStoredLogo() {
    QFETCH(bool, typeWidth);
    TestDatabase db;
    setStored(db, "Currency", "€");
    // Captured before the load, because the dialog is about to show defaults instead of these
    // values.
    const QStringList logo = {stored("Logo"), stored("LogoW"), stored("LogoH")};
    // With the InvoiceTo row gone the load fails; the test expects one severe entry and default
    // logo fields, while the currency is still read.
    db.exec(QStringLiteral("DELETE FROM Settings WHERE Parameter = 'InvoiceTo'"));
    LogCapture log;
    frmOptions dialog(nullptr, true);
    QCOMPARE(log.severe(QStringLiteral("frmOptions")), 1);
    QCOMPARE(child<QLabel>(dialog, "lblLogo")->text(), QStringLiteral("Logo...."));
    QCOMPARE(child<QLineEdit>(dialog, "tbW")->text(), QStringLiteral("100"));
    QCOMPARE(child<QLineEdit>(dialog, "tbH")->text(), QStringLiteral("100"));
    QVERIFY(child<QTextEdit>(dialog, "tbInvoiceFrom")->toPlainText().isEmpty());
    QCOMPARE(child<QLineEdit>(dialog, "tbCurrency")->text(), QStringLiteral("€"));
    dialog.show();
    if (typeWidth)
        retype(child<QLineEdit>(dialog, "tbW"), "300");
    click(dialog, "btnOK");
    // OK adds no second severe entry to the one logged at load.
    QCOMPARE(log.severeTotal(), 1);
    // The defaults the fields show are never stored: Logo and LogoH keep their stored values, and
    // LogoW changes only when the user typed a width, for example 300.
    QCOMPARE(stored("Logo"), logo[0]);
    QCOMPARE(stored("LogoW"), typeWidth ? QStringLiteral("300") : logo[1]);
    QCOMPARE(stored("LogoH"), logo[2]);
    QCOMPARE(stored("Currency"), QStringLiteral("€"));
}

void tst_frmoptions::lockedLoadWritesOnlyWhatTheUserChanged_data() {
    QTest::addColumn<QString>("typed");  // into the header, which showed nothing
    QTest::addColumn<QString>("header"); // stored after OK
    // In the typed row the stored header is expected to carry four leading spaces before the typed
    // text.
    QTest::newRow("untouched") << QString() << "<b>MY SHOP GmbH</b><br>Street 5";
    QTest::newRow("header typed") << "New Shop"
                                  << "    New Shop";
}

// Another connection holds the database while the dialog loads: nothing is
// read, and OK writes only what the user changed.
void tst_frmoptions::lockedLoadWritesOnlyWhatTheUserChanged() {
    QFETCH(QString, typed);
    QFETCH(QString, header);
    TestDatabase db;
    setStored(db, "InvoiceTo", "<b>MY SHOP GmbH</b><br>Street 5");
    setStored(db, "Currency", "€");
    QStringList before = storedFive();
    LogCapture log;
    std::optional<frmOptions> dialog;
    {
        const test::ShortLockWait shortWait; // the lock outlasts any wait
        // The holder's exclusive transaction blocks the dialog's reads while it is constructed;
        // leaving the block destroys the holder and releases the lock before the dialog is used.
        SqlConnection holder(db.path());
        holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        dialog.emplace(nullptr, true);
    }
    // Two severe entries are expected from frmOptions during the locked load.
    QCOMPARE(log.severe(QStringLiteral("frmOptions")), 2);
    auto* editor = child<QTextEdit>(*dialog, "tbInvoiceFrom");
    QVERIFY(editor->toPlainText().isEmpty());
    dialog->show();
    if (!typed.isEmpty()) {
        editor->setFocus();
        QTest::keyClicks(editor, typed);
    }
    click(*dialog, "btnOK");
    QVERIFY(frmOptions::bOK);
    // Only the header entry may differ: in the untouched row it keeps the stored text, so OK did
    // not overwrite it with the empty editor.
    before[0] = header;
    QCOMPARE(storedFive(), before);
}

void tst_frmoptions::enterInsertsOneLineBreakAndMovesTheCaretOn_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void tst_frmoptions::enterInsertsOneLineBreakAndMovesTheCaretOn() {
    QFETCH(int, key);
    TestDatabase db;
    setStored(db, "InvoiceTo", "<b>Acme Ltd</b><br>Main Street 1");
    frmOptions dialog(nullptr, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* editor = child<QTextEdit>(dialog, "tbInvoiceFrom");
    editor->setFocus();
    // toRawText keeps QChar::LineSeparator characters that toPlainText would turn into newlines,
    // so the inserted break can be compared exactly.
    const QString before = editor->document()->toRawText();
    const int blocks = editor->document()->blockCount();
    QTextCursor caret = editor->textCursor();
    // The caret goes just before "Ltd", inside the first line; the raw-text index is used directly
    // as the document position.
    caret.setPosition(int(before.indexOf(QStringLiteral("Ltd"))));
    editor->setTextCursor(caret);
    const int position = caret.position();

    // Keypad Enter is sent with KeypadModifier, as a real keypad would deliver it.
    QTest::keyClick(editor, Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QString expected = before;
    expected.insert(position, QChar::LineSeparator);
    // The rebuild may add a blank at the end; the text itself only gains the break.
    QCOMPARE(editor->document()->toRawText().trimmed(), expected.trimmed());
    // An unchanged block count shows Enter added a line separator inside the paragraph, not a new
    // paragraph.
    QCOMPARE(editor->document()->blockCount(), blocks);
    // The caret ends just past the one inserted character.
    QCOMPARE(editor->textCursor().position(), position + 1);
}

void tst_frmoptions::swatchesColourOnlyASelection() {
    TestDatabase db;
    setStored(db, "InvoiceTo", "Acme Trading Ltd");
    frmOptions dialog(nullptr, true);
    dialog.show();
    auto* editor = child<QTextEdit>(dialog, "tbInvoiceFrom");
    auto* black = child<QLabel>(dialog, "lblColor29");
    const QString html = editor->toHtml();
    const QTextCharFormat typing = editor->currentCharFormat();
    // With no selection a swatch click must change neither the text nor the format new typing
    // would get.
    QTest::mouseClick(black, Qt::LeftButton);
    QCOMPARE(editor->toHtml(), html);
    QCOMPARE(editor->currentCharFormat(), typing);

    QTextCursor words = editor->textCursor();
    // In "Acme Trading Ltd", "Trading" runs from position 5 to 12 (A=0 to the space at 4, then
    // seven letters).
    words.setPosition(5);
    words.setPosition(12, QTextCursor::KeepAnchor); // "Trading"
    editor->setTextCursor(words);
    QTest::mouseClick(black, Qt::LeftButton);
    // charFormat at a position is the format of the character before it, so 6 falls inside
    // "Trading", 2 inside "Acme" and 15 inside "Ltd".
    const auto colourAt = [&](int position) {
        QTextCursor at(editor->document());
        at.setPosition(position);
        return at.charFormat();
    };
    QCOMPARE(colourAt(6).foreground().color(), QColor(0, 0, 0));
    // Besides the colour, no UserProperty may be put on the coloured characters.
    QVERIFY(!colourAt(6).hasProperty(QTextFormat::UserProperty));
    QVERIFY(!colourAt(2).hasProperty(QTextFormat::ForegroundBrush));
    QVERIFY(!colourAt(15).hasProperty(QTextFormat::ForegroundBrush));
}

QTEST_MAIN(tst_frmoptions)
#include "tst_frmoptions.moc"
