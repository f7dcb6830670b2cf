/*
 * Tests the setup wizard by driving it as a user would, through Fixture: a TestDatabase with a
 * trigger that copies each UPDATE of Settings into a written table, plus a wizard built on that
 * database. Tests click Next and Back, type into named child widgets and pick theme presets, then
 * finish or close. They compare what landed in written, Settings and tblTheme, and the cached
 * values. Fixture declares db before wizard, so the wizard is destroyed first and the database
 * fixture outlives it; kept is emplaced before each test function and reset after it.
 */
#include "ClassWideValues.h"
#include "FileChooserAnswer.h"
#include "LogCapture.h"
#include "ModalScript.h"
#include "ShortLockWait.h"
#include "TestDatabase.h"
#include "base/_var.h"
#include "config/Theme.h"
#include "controls/jtButton.h"
#include "db/SqlConnection.h"
#include "db/conn.h"
#include "wizard/HeaderTextEditor.h"
#include "wizard/frmWizard.h"
#include "wizard/pnlStep0.h"
#include "wizard/pnlStep3.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>
#include <memory>
#include <optional>

using namespace brevoria;

namespace {

// A database whose Settings updates are recorded, and a wizard on it.
struct Fixture {
    // Only updates are recorded, so rows CreateDB inserted never appear; tests that arrange
    // settings with UPDATE clear written afterwards.
    Fixture() {
        db.exec("CREATE TABLE written (Parameter TEXT, Value TEXT)");
        db.exec("CREATE TRIGGER record AFTER UPDATE ON Settings BEGIN "
                "INSERT INTO written VALUES (NEW.Parameter, NEW.Value); END");
    }
    void open() {
        // UcitajParametre runs before the wizard is built, here and in the test that builds the
        // wizard by hand.
        _var::UcitajParametre();
        wizard = std::make_unique<frmWizard>(nullptr, true);
        wizard->show();
    }
    jtButton* button(const char* name) const {
        return wizard->findChild<jtButton*>(QLatin1String(name));
    }
    void next() const { QTest::mouseClick(button("btnNext"), Qt::LeftButton); }
    void back() const { QTest::mouseClick(button("btnBack"), Qt::LeftButton); }
    // Clicks Next until iKorak reaches iSumKorak, then once more on the last step. Example: with
    // iSumKorak 6 and the wizard on step 1, five clicks reach step 6 and the sixth presses Finish.
    void finish() {
        while (wizard->iKorak < wizard->iSumKorak)
            next();
        next();
    }
    template <class W> W* child(const char* name) const {
        return wizard->findChild<W*>(QLatin1String(name));
    }
    QString title() const { return child<QLabel>("lbl")->text(); }
    // Settings written since the wizard opened, in order, without the
    // header and logo pages' own.
    QStringList generalWrites() {
        QStringList out;
        const QString general =
            QStringLiteral("'PaperFormat','Currency','InvText','InvSufix','OffText','OffSufix'");
        // Counts the matching rows first, then fetches one Parameter per row by OFFSET, in the
        // order the query yields them; InvoiceTo, Logo, LogoW and LogoH fall outside the IN list.
        const int n = int(db.count(
            QStringLiteral("SELECT COUNT(*) FROM written WHERE Parameter IN (") + general + ")"));
        for (int i = 0; i < n; ++i)
            out << conn::VratiStringPolje(
                QStringLiteral("Parameter"),
                QStringLiteral("SELECT Parameter FROM written WHERE Parameter IN (") + general +
                    QStringLiteral(") LIMIT 1 OFFSET ") + QString::number(i));
        return out;
    }
    // A missing row or a NULL value reads as an empty string.
    QString setting(const char* key) const {
        return conn::VratiPoljeBaza(QStringLiteral("Settings"), QStringLiteral("Value"),
                                    QStringLiteral("WHERE Parameter = ?"), {QLatin1String(key)})
            .value_or(QString());
    }
    // Reads row 1 of tblTheme, one text per Theme::columns() entry in that order, with an empty
    // string where a value is missing.
    QStringList storedTheme() const {
        QStringList out;
        for (const QString& column : Theme::columns())
            out << conn::VratiPoljeBaza(QStringLiteral("tblTheme"), column,
                                        QStringLiteral("WHERE ID = 1"))
                       .value_or(QString());
        return out;
    }

    test::TestDatabase db;
    std::unique_ptr<frmWizard> wizard;
};

// The presets' seven colours, written out: header, header text, body, body
// text, button top, button bottom, button text.
const QList<QColor> defaultColors{{33, 47, 61},   {255, 255, 255}, {52, 73, 94},   {204, 204, 204},
                                  {70, 105, 140}, {52, 73, 94},    {255, 255, 255}};
const QList<QColor> blueColors{{0, 92, 184},   {239, 239, 239}, {125, 178, 230}, {2, 72, 137},
                               {95, 138, 222}, {29, 59, 118},   {255, 255, 255}};
const QList<QColor> greenColors{{0, 82, 0},    {239, 239, 239}, {113, 190, 146}, {0, 102, 102},
                                {70, 124, 68}, {17, 59, 1},     {255, 255, 255}};
const QList<QColor> orangeColors{{212, 148, 0}, {239, 239, 239}, {230, 220, 151}, {146, 80, 0},
                                 {242, 183, 0}, {157, 109, 0},   {255, 255, 255}};
const QList<QColor> darkColors{{30, 30, 30}, {230, 230, 230}, {45, 45, 48},   {200, 200, 200},
                               {85, 85, 90}, {40, 40, 43},    {255, 255, 255}};
const QList<QColor> purpleColors{{74, 20, 140},   {239, 239, 239}, {209, 196, 233}, {74, 20, 140},
                                 {149, 117, 205}, {81, 45, 168},   {255, 255, 255}};

// Turns colours into the text form Theme::colorText gives, which the stored theme values are
// compared against.
QStringList texts(const QList<QColor>& colors) {
    QStringList out;
    for (const QColor& c : colors)
        out << Theme::colorText(c);
    return out;
}

} // namespace

class TestFrmWizard : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void frameIsPackedAndTheContentTakesExtraHeight_data();
    void frameIsPackedAndTheContentTakesExtraHeight();
    void stepsBackNextAndTitles();
    void typedTextSurvivesBackAndNext();
    void finishWritesOnlyChangedGeneralSettings_data();
    void finishWritesOnlyChangedGeneralSettings();
    void themeStoredIsThePresetShown_data();
    void themeStoredIsThePresetShown();
    void themePageOpensOnDefaultAndKeepsAnEmptySelection();
    void closingWithoutFinishStoresNothing();
    void enterAndEscapeChangeNothing();
    void failingThemeStoreStillSavesHeaderAndLogo();
    void unreadHeaderAndLogoAreWrittenOnlyWhenChanged_data();
    void unreadHeaderAndLogoAreWrittenOnlyWhenChanged();
    void openWizardReloadsAroundTheWizard();

private:
    std::optional<test::ClassWideValues> kept;
};

// Walks all six steps: Back is hidden only on step 1 and Next reads Finish only on step 6. A
// single Back then gives Next its own text again.
void TestFrmWizard::stepsBackNextAndTitles() {
    Fixture f;
    f.open();
    const QStringList titles{
        "Welcome", "General", "Theme", "Invoice/Offer header text", "Invoice/Offer header LOGO",
        "Finish"};
    for (int step = 1; step <= 6; ++step) {
        QCOMPARE(f.wizard->iKorak, step);
        QCOMPARE(f.title(), titles[step - 1]);
        QCOMPARE(f.button("btnBack")->isVisible(), step != 1);
        QCOMPARE(f.button("btnNext")->text(), step == 6 ? "Finish" : "Next");
        if (step < 6)
            f.next();
    }
    f.back();
    QCOMPARE(f.wizard->iKorak, 5);
    QCOMPARE(f.button("btnNext")->text(), QStringLiteral("Next"));
    QVERIFY(f.wizard->isVisible());
    // Only the current page shows.
    QVERIFY(f.child<QWidget>("tbW")->isVisible());
    QVERIFY(!f.child<QWidget>("tbCurrency")->isVisible());
}

// selectAll before typing makes the typed text replace the field's contents. Going on to the Theme
// page and back must keep both the text and the field shown.
void TestFrmWizard::typedTextSurvivesBackAndNext() {
    Fixture f;
    f.open();
    f.next();
    auto* currency = f.child<QLineEdit>("tbCurrency");
    currency->selectAll();
    QTest::keyClicks(currency, QStringLiteral("EUR"));
    f.next();
    f.back();
    QCOMPARE(currency->text(), QStringLiteral("EUR"));
    QVERIFY(currency->isVisible());
}

void TestFrmWizard::finishWritesOnlyChangedGeneralSettings_data() {
    QTest::addColumn<QString>("arrange"); // SQL run before the wizard opens
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    // With nothing changed, no general setting is written and Currency keeps the database's "$".
    QTest::newRow("nothing changed") << ""
                                     << ""
                                     << "" << QStringList() << "Currency"
                                     << "$";
    QTest::newRow("currency only") << ""
                                   << "tbCurrency"
                                   << "EUR" << QStringList{"Currency"} << "Currency"
                                   << "EUR";
    QTest::newRow("currency emptied") << ""
                                      << "tbCurrency"
                                      << "" << QStringList{"Currency"} << "Currency"
                                      << "";
    // Retyping the value already stored is not a change and writes nothing.
    QTest::newRow("same text typed again") << ""
                                           << "tbInvPrefix"
                                           << "Invoice No. :" << QStringList() << "InvText"
                                           << "Invoice No. :";
    QTest::newRow("offer suffix") << ""
                                  << "tbOffSufix"
                                  << "/2025" << QStringList{"OffSufix"} << "OffSufix"
                                  << "/2025";
    // A NULL setting is written on Finish even though its field stays empty.
    QTest::newRow("no cached value")
        << "UPDATE Settings SET Value = NULL WHERE Parameter = 'InvSufix'"
        << ""
        << "" << QStringList{"InvSufix"} << "InvSufix"
        << "";
    QTest::newRow("unknown paper shows and stores A4")
        << "UPDATE Settings SET Value = 'B5' WHERE Parameter = 'PaperFormat'"
        << ""
        << "" << QStringList{"PaperFormat"} << "PaperFormat"
        << "A4";
}

void TestFrmWizard::finishWritesOnlyChangedGeneralSettings() {
    QFETCH(QString, arrange);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QStringList, written);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    Fixture f;
    if (!arrange.isEmpty())
        f.db.exec(arrange);
    // Clears the row the arranging UPDATE put into written, so only the wizard's own writes are
    // compared.
    f.db.exec("DELETE FROM written");
    f.open();
    if (!field.isEmpty()) {
        auto* edit = f.child<QLineEdit>(field.toLatin1().constData());
        edit->selectAll();
        // Select all and then Backspace empties the field, so an empty typed value leaves it
        // empty.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, typed);
    }
    f.finish();
    QVERIFY(!f.wizard->isVisible());
    QCOMPARE(f.generalWrites(), written);
    QCOMPARE(f.setting(key.toLatin1().constData()), stored);
    // Finish reloaded the cache.
    QCOMPARE(_var::psCurrency.value_or(QString()), f.setting("Currency"));
}

void TestFrmWizard::frameIsPackedAndTheContentTakesExtraHeight_data() {
    QTest::addColumn<QSize>("grow"); // added to the packed size
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("content");
    QTest::addColumn<QRect>("back");
    QTest::addColumn<QRect>("next");
    // Packed: 35 header + 300 content + 6 + 23 buttons + 10; 412 + 86 + 6 + 86 + 10.
    QTest::newRow("packed") << QSize(0, 0) << QSize(600, 374) << QRect(0, 35, 600, 300)
                            << QRect(412, 341, 86, 23) << QRect(504, 341, 86, 23);
    // The extra height goes entirely to the content area (300 to 400) and moves the buttons down
    // by the same 100 (341 to 441).
    QTest::newRow("taller") << QSize(0, 100) << QSize(600, 474) << QRect(0, 35, 600, 400)
                            << QRect(412, 441, 86, 23) << QRect(504, 441, 86, 23);
    // The extra width widens the content and the header and shifts both buttons right by 80 (412
    // to 492, 504 to 584).
    QTest::newRow("wider") << QSize(80, 0) << QSize(680, 374) << QRect(0, 35, 680, 300)
                           << QRect(492, 341, 86, 23) << QRect(584, 341, 86, 23);
}

void TestFrmWizard::frameIsPackedAndTheContentTakesExtraHeight() {
    QFETCH(QSize, grow);
    QFETCH(QSize, size);
    QFETCH(QRect, content);
    QFETCH(QRect, back);
    QFETCH(QRect, next);
    Fixture f;
    f.open();
    QVERIFY(QTest::qWaitForWindowExposed(f.wizard.get()));
    // The first page was placed on the packed content area.
    QCOMPARE(f.wizard->pnl0->geometry(), QRect(0, 0, 600, 300));
    f.next(); // Back shows from step 2
    f.wizard->resize(f.wizard->size() + grow);
    // QTRY_COMPARE keeps processing events until the resize and the relayout have been applied.
    QTRY_COMPARE(f.wizard->size(), size);
    // Gives each child's rectangle in the wizard's own coordinates, whatever its parent is.
    const auto place = [&](const char* name) {
        QWidget* w = f.child<QWidget>(name);
        return QRect(w->mapTo(f.wizard.get(), QPoint(0, 0)), w->size());
    };
    QTRY_COMPARE(place("pnlContent"), content);
    QCOMPARE(place("colorPanel2"), QRect(0, 0, size.width(), 35));
    QCOMPARE(place("btnBack"), back);
    QCOMPARE(place("btnNext"), next);
}

void TestFrmWizard::themeStoredIsThePresetShown_data() {
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("stored");
    // Default without visiting the page differs from the blue theme stored beforehand, so Finish
    // must write the preset the page shows rather than keep what was stored.
    QTest::newRow("Default without visiting the page")
        << QStringList()
        << QStringList{"-14602435", "-1", "-13350562", "-3355444", "-12162676", "-13350562", "-1"};
    QTest::newRow("Default chosen again")
        << QStringList{"Orange", "Default"} << texts(defaultColors);
    QTest::newRow("Green then Blue") << QStringList{"Green", "Blue"} << texts(blueColors);
    QTest::newRow("Green") << QStringList{"Green"} << texts(greenColors);
    QTest::newRow("Orange") << QStringList{"Orange"} << texts(orangeColors);
    QTest::newRow("Dark") << QStringList{"Dark"} << texts(darkColors);
    QTest::newRow("Purple") << QStringList{"Blue", "Purple"} << texts(purpleColors);
}

void TestFrmWizard::themeStoredIsThePresetShown() {
    QFETCH(QStringList, choices);
    QFETCH(QStringList, stored);
    Fixture f;
    // A stored theme other than the preset the page opens on.
    Theme::store(blueColors);
    f.open();
    auto* list = f.child<QListWidget>("listTheme");
    for (const QString& name : choices) {
        // Each choice is clicked in the list's viewport at the item's centre, as a user would; the
        // last choice is the one stored.
        QListWidgetItem* item = list->findItems(name, Qt::MatchExactly).constFirst();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    f.finish();
    QCOMPARE(f.storedTheme(), stored);
    // The theme cache must hold the same colours as the stored row.
    QCOMPARE(texts(Theme::colors()), stored);
}

void TestFrmWizard::themePageOpensOnDefaultAndKeepsAnEmptySelection() {
    Fixture f;
    f.open();
    auto* list = f.child<QListWidget>("listTheme");
    QCOMPARE(list->count(), 6);
    QCOMPARE(list->selectedItems().size(), 1);
    QCOMPARE(list->selectedItems().constFirst()->text(), QStringLiteral("Default"));
    QListWidgetItem* orange = list->findItems("Orange", Qt::MatchExactly).constFirst();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(orange).center());
    // Clearing the selection after choosing Orange must not lose the choice: Orange is still what
    // Finish stores.
    list->clearSelection();
    f.finish();
    QCOMPARE(f.storedTheme(), texts(orangeColors));
}

void TestFrmWizard::closingWithoutFinishStoresNothing() {
    Fixture f;
    // The theme is read before the wizard opens, so it can be compared after closing.
    const QStringList themeBefore = f.storedTheme();
    f.open();
    f.next();
    QTest::keyClicks(f.child<QLineEdit>("tbCurrency"), QStringLiteral("X"));
    QListWidget* list = f.child<QListWidget>("listTheme");
    // setCurrentRow picks the second preset without a click.
    list->setCurrentRow(1);
    auto* width = f.child<QLineEdit>("tbW");
    QTest::keyClicks(width, QStringLiteral("9"));
    // Four more Next clicks go from step 2 to step 6, where Next reads Finish.
    for (int i = 0; i < 4; ++i)
        f.next();
    QCOMPARE(f.button("btnNext")->text(), QStringLiteral("Finish"));
    f.wizard->close();
    QVERIFY(!f.wizard->isVisible());
    // Nothing is written: closing by the window control discards every page's edits.
    QCOMPARE(f.db.count("SELECT COUNT(*) FROM written"), 0);
    QCOMPARE(f.storedTheme(), themeBefore);
}

void TestFrmWizard::enterAndEscapeChangeNothing() {
    Fixture f;
    f.open();
    f.next();
    auto* currency = f.child<QLineEdit>("tbCurrency");
    currency->setFocus();
    // Both the main Return key and the keypad Enter are tried, and neither may move past step 2.
    QTest::keyClick(currency, Qt::Key_Return);
    QTest::keyClick(currency, Qt::Key_Enter);
    QCOMPARE(f.wizard->iKorak, 2);
    QVERIFY(f.wizard->isVisible());
    for (int i = 0; i < 4; ++i)
        f.next();
    // On the last step Enter in the logo fields must not press Finish.
    f.back();
    QTest::keyClick(f.child<QLineEdit>("tbH"), Qt::Key_Return);
    // Escape sent to the wizard itself must neither close it nor step back.
    QTest::keyClick(f.wizard.get(), Qt::Key_Escape);
    QVERIFY(f.wizard->isVisible());
    QCOMPARE(f.wizard->iKorak, 5);
    // written is never cleared in this test, so the zero also shows that opening the wizard wrote
    // nothing.
    QCOMPARE(f.db.count("SELECT COUNT(*) FROM written"), 0);
}

void TestFrmWizard::failingThemeStoreStillSavesHeaderAndLogo() {
    Fixture f;
    f.open();
    // tblTheme is dropped after the wizard has opened, so its pages load normally and only storing
    // the theme on Finish fails.
    f.db.exec("DROP TABLE tblTheme");
    QTextEdit* header = f.child<QTextEdit>("tbInvoiceFrom");
    QTextCursor end(header->document());
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("R&D"));
    auto* width = f.child<QLineEdit>("tbW");
    width->setText(QStringLiteral("77"));
    // The log capture starts only now, so just the errors raised by Finish are counted: one, from
    // pnlStep2.
    test::LogCapture log;
    f.finish();
    QCOMPARE(log.severe(QStringLiteral("pnlStep2")), 1);
    QCOMPARE(log.severeTotal(), 1);
    // The header is stored escaped, so the typed & reads back as &amp;.
    QVERIFY(f.setting("InvoiceTo").endsWith(QLatin1String("R&amp;D")));
    QCOMPARE(f.setting("LogoW"), QStringLiteral("77"));
    // The new colours are in force for the rest of the run all the same.
    QCOMPARE(texts(Theme::colors()), texts(defaultColors));
}

void TestFrmWizard::unreadHeaderAndLogoAreWrittenOnlyWhenChanged_data() {
    QTest::addColumn<bool>("locked"); // another connection holds the database while the pages load
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("read fails, nothing touched") << true << "" << QStringList();
    QTest::newRow("read fails, header typed") << true << "header" << QStringList{"InvoiceTo"};
    QTest::newRow("read fails, logo chosen") << true << "path" << QStringList{"Logo"};
    QTest::newRow("read fails, width typed") << true << "width" << QStringList{"LogoW"};
    QTest::newRow("read fails, height typed") << true << "height" << QStringList{"LogoH"};
    QTest::newRow("read, nothing touched")
        << false << "" << QStringList{"InvoiceTo", "Logo", "LogoW", "LogoH"};
}

void TestFrmWizard::unreadHeaderAndLogoAreWrittenOnlyWhenChanged() {
    QFETCH(bool, locked);
    QFETCH(QString, edit);
    QFETCH(QStringList, written);
    Fixture f;
    f.db.exec("UPDATE Settings SET Value = '<b>MY SHOP GmbH</b><br>Street 5' "
              "WHERE Parameter = 'InvoiceTo'");
    f.db.exec("UPDATE Settings SET Value = 'C:\\shop\\logo.png' WHERE Parameter = 'Logo'");
    // The arranged header and logo values are set before written is cleared, so their own updates
    // are not counted.
    f.db.exec("DELETE FROM written");
    // The chosen picture lives in the temporary folder with native separators, because the stored
    // Logo value is compared to it.
    const QString picture = QDir::toNativeSeparators(f.db.dir() + QStringLiteral("/new.png"));
    QImage(8, 8, QImage::Format_RGB32).save(picture);

    // UcitajParametre runs before the lock is taken, so only the wizard's construction meets the
    // locked database.
    _var::UcitajParametre();
    test::LogCapture log;
    {
        // ShortLockWait and the holder's connection both end at the closing brace, so the lock is
        // gone before the wizard shows.
        const test::ShortLockWait shortWait; // the lock outlasts any wait
        std::optional<SqlConnection> holder;
        if (locked) {
            holder.emplace(f.db.path());
            // An exclusive transaction on a second connection keeps the pages from reading their
            // settings while they are built.
            holder->exec(QStringLiteral("BEGIN EXCLUSIVE"));
        }
        f.wizard = std::make_unique<frmWizard>(nullptr, true);
    }
    f.wizard->show();
    // When locked, pnlStep3 and pnlStep4 each log one severe error; when the read succeeds,
    // neither does.
    QCOMPARE(log.severe(QStringLiteral("pnlStep3")), locked ? 1 : 0);
    QCOMPARE(log.severe(QStringLiteral("pnlStep4")), locked ? 1 : 0);

    // Three clicks reach step 4, the header text page; one more click reaches the logo page.
    for (int i = 0; i < 3; ++i)
        f.next();
    if (edit == QLatin1String("header")) {
        auto* header = f.child<QTextEdit>("tbInvoiceFrom");
        header->setFocus();
        QTest::keyClicks(header, QStringLiteral("New Shop"));
    }
    f.next();
    const auto retype = [&](const char* field, const QString& text) {
        auto* line = f.child<QLineEdit>(field);
        line->selectAll();
        QTest::keyClicks(line, text);
    };
    if (edit == QLatin1String("width"))
        retype("tbW", QStringLiteral("300"));
    if (edit == QLatin1String("height"))
        retype("tbH", QStringLiteral("200"));
    if (edit == QLatin1String("path")) {
        // The script answers the file chooser that the button opens with the new picture.
        test::ModalScript script({test::answerFileChooser(picture)});
        QTest::mouseClick(f.child<jtButton>("btnLogoPath"), Qt::LeftButton);
        QVERIFY(script.finished());
    }
    f.finish();

    QStringList keys;
    for (const char* key : {"InvoiceTo", "Logo", "LogoW", "LogoH"})
        if (f.db.count(QStringLiteral("SELECT COUNT(*) FROM written WHERE Parameter = ?"),
                       {QLatin1String(key)}) > 0)
            keys << QLatin1String(key);
    // After a successful read, Finish rewrites all four keys; after a failed read, only the edited
    // key is written.
    QCOMPARE(keys, written);
    // A header that is read and written back gains four leading spaces. After a failed read, the
    // untouched value stays as stored, and typed text lands in an empty field.
    QCOMPARE(f.setting("InvoiceTo"),
             edit == QLatin1String("header") ? QStringLiteral("    New Shop")
             : locked                        ? QStringLiteral("<b>MY SHOP GmbH</b><br>Street 5")
                      : QStringLiteral("    <b>MY SHOP GmbH</b><br>Street 5"));
    QCOMPARE(f.setting("Logo"),
             edit == QLatin1String("path") ? picture : QStringLiteral("C:\\shop\\logo.png"));
    QCOMPARE(f.setting("LogoW"), edit == QLatin1String("width") ? "300" : "50");
    QCOMPARE(f.setting("LogoH"), edit == QLatin1String("height") ? "200" : "40");
}

void TestFrmWizard::openWizardReloadsAroundTheWizard() {
    Fixture f;
    // An unreadable theme colour and a known currency are stored before the wizard opens.
    f.db.exec("UPDATE tblTheme SET pcHeaderBackground = 'not a colour' WHERE ID = 1");
    f.db.exec("UPDATE Settings SET Value = 'USD' WHERE Parameter = 'Currency'");
    QString shown;
    // The script runs while the wizard is open: it records the currency shown, changes the stored
    // currency to GBP and closes the wizard; for any other window it returns false.
    test::ModalScript script({[&](QWidget* w) {
        auto* wizard = qobject_cast<frmWizard*>(w);
        if (!wizard)
            return false;
        shown = wizard->findChild<QLineEdit*>("tbCurrency")->text();
        f.db.exec("UPDATE Settings SET Value = 'GBP' WHERE Parameter = 'Currency'");
        wizard->close();
        return true;
    }});
    test::LogCapture log;
    frmWizard::openWizard();
    QVERIFY(script.finished());
    // USD shown means the settings are read before the wizard opens; GBP in the cache means they
    // are read again after it closes.
    QCOMPARE(shown, QStringLiteral("USD"));
    QCOMPARE(_var::psCurrency.value_or(QString()), QStringLiteral("GBP"));
    // The unreadable theme is logged and the wizard opens all the same.
    QCOMPARE(log.severe(QStringLiteral("frmWizard")), 1);
}

QTEST_MAIN(TestFrmWizard)
#include "tst_frmwizard.moc"
