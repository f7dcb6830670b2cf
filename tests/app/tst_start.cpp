/*
 * Drives the main window class start through its section buttons, welcome panel, theme and wizard
 * buttons and its closing, checking colours, counts and the shared frmData panel. The section
 * buttons are static members of start, so the helpers reach them without holding the window. Each
 * test builds its TestDatabase before the window, and init and cleanup create and destroy a fresh
 * ClassWideValues around every test. Modal windows opened by a click are answered by ModalScript
 * steps that are set up before that click, and script.finished() confirms that every step ran.
 */
#include "ClassWideValues.h"
#include "LogCapture.h"
#include "ModalScript.h"
#include "PassingLock.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "app/frmData.h"
#include "app/start.h"
#include "base/_var.h"
#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/ColorTable.h"
#include "controls/MyMenuButton.h"
#include "controls/jtButton.h"
#include "db/conn.h"
#include "dialogs/msgbox.h"
#include "settings/LinePanel.h"
#include "settings/frmTheme.h"
#include "wizard/frmWizard.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest>
#include <memory>
#include <optional>

using namespace brevoria;

namespace {
// The colour that all three gradient stops of a section button take when it is not chosen.
const QColor idle(52, 73, 94);

// The seven static section buttons in menu order; the tests check each one with highlighted or
// atRest.
QList<MyMenuButton*> sectionButtons() {
    return {start::menuOffers,    start::menuInvoices, start::menuProducts,  start::menuCustomers,
            start::menuPayMethod, start::menuTax,      start::menuSignatures};
}

// A chosen button has exactly this three-stop gradient and this light text colour, and all four
// must match.
bool highlighted(const MyMenuButton* b) {
    return b->getColor1() == QColor(13, 158, 231) && b->getColor2() == QColor(7, 138, 205) &&
           b->getColor3() == QColor(7, 121, 180) && b->foreground() == QColor(179, 231, 248);
}

// At rest a button has idle in every stop, the given text colour and no count in its status text;
// the caller passes the colour read from a button before any click.
bool atRest(const MyMenuButton* b, const QColor& text) {
    return b->getColor1() == idle && b->getColor2() == idle && b->getColor3() == idle &&
           b->foreground() == text && b->getStatusText().isEmpty();
}

// Runs once on the theme editor: later polls while it is still up do nothing.
test::ModalScript::Step onThemeEditor(std::function<void(frmTheme*)> act) {
    // The flag sits in a shared_ptr, so every copy of the returned step sees the same flag. A
    // second onThemeEditor step gets a flag of its own and can act on an editor that an earlier
    // step already handled.
    auto ran = std::make_shared<bool>(false);
    return [act, ran](QWidget* w) {
        // Any widget other than a frmTheme makes the step return false, so it does not claim that
        // window.
        auto* editor = qobject_cast<frmTheme*>(w);
        if (!editor)
            return false;
        if (!*ran) {
            *ran = true;
            act(editor);
        }
        return true;
    };
}

jtButton* buttonOf(QWidget* w, const char* name) {
    // Returns null when no jtButton with that object name exists under the widget.
    return w->findChild<jtButton*>(QLatin1String(name));
}
} // namespace

class tst_start : public QObject {
    Q_OBJECT
private slots:
    // Every test starts with a new ClassWideValues, which cleanup drops again.
    void init() { kept.emplace(); }
    void cleanup();
    void welcomeBoxAtStart();
    void switchingHighlightsOnlyTheChosenSection();
    void sameSectionAgainReadsTheDatabaseAgain();
    void documentSectionsSetTheKind();
    void sectionWaitsForADatabaseHeldForAMoment_data();
    void sectionWaitsForADatabaseHeldForAMoment();
    void themeAndWizardButtons();
    void themeReachesLaterMessageBoxesNotTheMainWindow();
    void closingEndsTheProgramWithOtherWindowsOpen();

private:
    // Optional, so the value can be emplaced in init and reset in cleanup.
    std::optional<test::ClassWideValues> kept;
};

void tst_start::cleanup() {
    kept.reset();
}

void tst_start::welcomeBoxAtStart() {
    test::TestDatabase db;
    start window;
    window.resize(1280, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* welcome = window.findChild<ColorPanel*>("colorPanel5");
    QVERIFY(welcome && welcome->isVisible());
    QCOMPARE(welcome->getColor1(), QColor(51, 116, 140));
    auto* version = window.findChild<QLabel*>("jLabel2");
    QCOMPARE(version->text(), QStringLiteral("Brevoria v1.21"));
    QVERIFY(!window.findChild<QLabel*>("jLabel3")->pixmap().isNull());
    auto* box = window.findChild<ColorPanel*>("colorPanel6");
    QCOMPARE(box->size(), QSize(395, 235));
    // Centred in the content area.
    const QRect area = window.contents()->rect();
    // The box centre is mapped into the coordinates of the contents widget so it can be compared
    // with that widget's own rect. The one-pixel tolerance allows for the integer centre of odd
    // sizes such as the box width of 395.
    const QPoint centre = box->mapTo(window.contents(), box->rect().center());
    QVERIFY(qAbs(centre.x() - area.center().x()) <= 1);
    QVERIFY(qAbs(centre.y() - area.center().y()) <= 1);
    for (MyMenuButton* b : sectionButtons()) {
        QVERIFY(!highlighted(b));
        QVERIFY(b->getStatusText().isEmpty());
    }
    QVERIFY(!start::menuTax->isVisible());
    QCOMPARE(start::menuInvoices->size(), QSize(188, 25));
    // No data panel exists before a section is chosen.
    QVERIFY(frmData::pnlData.isNull());
}

void tst_start::switchingHighlightsOnlyTheChosenSection() {
    test::TestDatabase db;
    // Seven active customers and one inactive one; the count "  7" shows that only the active rows
    // are counted, written with two leading spaces.
    for (int i = 0; i < 7; ++i)
        db.insert("Customers", {"Code", "Name", "Active"}, {QString::number(i), "C", "1"});
    db.insert("Customers", {"Code", "Name", "Active"}, {"x", "inactive", "0"});
    db.insert("items", {"Code", "Name", "Active"}, {"P1", "Product", "1"});
    start window;
    window.resize(1280, 800);
    window.show();
    // Read before any click, this is the text colour a button at rest must show.
    const QColor defaultText = start::menuOffers->foreground();

    QTest::mouseClick(start::menuCustomers, Qt::LeftButton);
    QVERIFY(highlighted(start::menuCustomers));
    QCOMPARE(start::menuCustomers->getStatusText(), QStringLiteral("  7"));
    // Choosing a section places the data panel in the content area.
    QVERIFY(frmData::pnlData && frmData::pnlData->parent() == window.contents());
    // After a section is chosen, the welcome panel is either gone or hidden.
    QVERIFY(window.findChild<ColorPanel*>("colorPanel5") == nullptr ||
            !window.findChild<ColorPanel*>("colorPanel5")->isVisible());

    QTest::mouseClick(start::menuProducts, Qt::LeftButton);
    QVERIFY(atRest(start::menuCustomers, defaultText));
    QVERIFY(highlighted(start::menuProducts));
    QCOMPARE(start::menuProducts->getStatusText(), QStringLiteral("  1"));
    for (MyMenuButton* b : sectionButtons())
        if (b != start::menuProducts)
            QVERIFY(atRest(b, defaultText));
    // The list fills the content area.
    QApplication::processEvents();
    QCOMPARE(frmData::pnlData->geometry(), window.contents()->rect());
    auto* grid = frmData::pnlData->findChild<ColorTable*>();
    // The single active product gives one row in the grid.
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(frmData::psModul, QStringLiteral("Products"));
    QCOMPARE(frmData::psModulType, QStringLiteral("DataView"));
}

void tst_start::sameSectionAgainReadsTheDatabaseAgain() {
    test::TestDatabase db;
    start window;
    window.show();
    QTest::mouseClick(start::menuPayMethod, Qt::LeftButton);
    // The count of 3 comes from the rows that TestDatabase sets up; the insert below raises it to
    // 4 on the second click of the same button.
    QCOMPARE(start::menuPayMethod->getStatusText(), QStringLiteral("  3"));
    const QPointer<QWidget> first = frmData::pnlData;
    db.insert("PaymentMethods", {"Name", "Active"}, {"CHEQUE", "1"});
    QTest::mouseClick(start::menuPayMethod, Qt::LeftButton);
    QCOMPARE(start::menuPayMethod->getStatusText(), QStringLiteral("  4"));
    // A second click on the chosen section builds a new panel instead of keeping the old one.
    QVERIFY(frmData::pnlData != first);
    QVERIFY(highlighted(start::menuPayMethod));
    // The previous panel is gone once the events ran.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The old panel becomes null only once deferred deletes have run, which shows it was scheduled
    // for deletion rather than deleted at once.
    QVERIFY(first.isNull());
}

void tst_start::documentSectionsSetTheKind() {
    test::TestDatabase db;
    start window;
    window.show();
    // Reset to 0 so that only the clicks set the value: Offers gives 2, Customers leaves it
    // unchanged, and Invoices gives 1.
    frmData::iDok = 0;
    QTest::mouseClick(start::menuOffers, Qt::LeftButton);
    QCOMPARE(frmData::iDok, 2);
    QTest::mouseClick(start::menuCustomers, Qt::LeftButton);
    QCOMPARE(frmData::iDok, 2); // master-data sections leave it alone
    QTest::mouseClick(start::menuInvoices, Qt::LeftButton);
    QCOMPARE(frmData::iDok, 1);
    // A fresh database holds no invoices, so the count reads "  0".
    QCOMPARE(start::menuInvoices->getStatusText(), QStringLiteral("  0"));
}

void tst_start::sectionWaitsForADatabaseHeldForAMoment_data() {
    // Each row gives a section, the count its button must show and the text of the cell in row 0,
    // column 1.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("first"); // the first row's second cell
    QTest::newRow("payment methods") << "PaymentMethods"
                                     << "  3"
                                     << "TRANSFER";
    QTest::newRow("customers") << "Customers"
                               << "  2"
                               << "C1";
    QTest::newRow("invoices") << "Invoices"
                              << "  1"
                              << "7";
}

// Another program holds the database while a section is chosen: the list
// waits for it and shows every row.
void tst_start::sectionWaitsForADatabaseHeldForAMoment() {
    QFETCH(QString, section);
    QFETCH(QString, count);
    QFETCH(QString, first);
    test::TestDatabase db;
    db.insert("customers", {"Code", "Name", "Active"}, {"C1", "Shop", "1"});
    db.insert("customers", {"Code", "Name", "Active"}, {"C2", "Bakery", "1"});
    // The single document numbered 7 is the one invoice counted in the invoices row.
    test::insertDocument(db, {.no = "7"});
    start window;
    window.resize(1280, 800);
    window.show();
    MyMenuButton* button = section == "PaymentMethods" ? start::menuPayMethod
                           : section == "Customers"    ? start::menuCustomers
                                                       : start::menuInvoices;
    // The capture starts before the click so that any severe message logged while the list waits
    // is counted.
    test::LogCapture log;
    {
        // The lock exists only while the click runs; the list must still come out whole, and no
        // severe message may be logged.
        const test::PassingLock lock(db.path());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(button->getStatusText(), count);
    auto* grid = frmData::pnlData->findChild<ColorTable*>();
    QCOMPARE(grid->model()->index(0, 1).data().toString(), first);
    QCOMPARE(log.severeTotal(), 0);
}

void tst_start::themeAndWizardButtons() {
    test::TestDatabase db;
    db.exec("UPDATE Settings SET Value = '0' WHERE Parameter = 'Tips'");
    _var::UcitajParametre();
    start window;
    window.show();
    QWidget* themeOwner = nullptr;
    QPoint themeCentre;
    // The step records the editor's parent and centre, then cancels it.
    test::ModalScript script({onThemeEditor([&](frmTheme* editor) {
        themeOwner = editor->parentWidget();
        themeCentre = editor->geometry().center();
        QTest::mouseClick(buttonOf(editor, "btnCancel"), Qt::LeftButton);
    })});
    QTest::mouseClick(window.findChild<jtButton*>("btnTheme"), Qt::LeftButton);
    QVERIFY(script.finished());
    // The theme editor is owned by the main window, yet it is centred on the primary screen's
    // available area to within 4 pixels of Manhattan distance.
    QCOMPARE(themeOwner, &window);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY((themeCentre - screenCentre).manhattanLength() <= 4);

    // The wizard opens on the cache reloaded just before, without an owner;
    // the cache is reloaded again after it closed, whatever it stored.
    QString seen;
    // Starts as the window, so a wizard step that never runs leaves it non-null and the null check
    // fails.
    QWidget* wizardOwner = &window;
    test::ModalScript wizardScript({[&](QWidget* w) {
        auto* wizard = qobject_cast<frmWizard*>(w);
        if (!wizard)
            return false;
        wizardOwner = wizard->parentWidget();
        seen = wizard->findChild<QLineEdit*>("tbCurrency")->text();
        // Changed while the wizard is open; psCurrency then reads HRK, which shows the cache is
        // loaded again after the wizard closes.
        db.exec("UPDATE Settings SET Value = 'HRK' WHERE Parameter = 'Currency'");
        wizard->close();
        return true;
    }});
    // Written just before the click; the wizard shows USD, so the cache is reloaded at the click
    // and not only by the earlier load.
    db.exec("UPDATE Settings SET Value = 'USD' WHERE Parameter = 'Currency'");
    QTest::mouseClick(window.findChild<jtButton*>("btnOptions"), Qt::LeftButton);
    QVERIFY(wizardScript.finished());
    QCOMPARE(seen, QStringLiteral("USD"));
    QCOMPARE(wizardOwner, nullptr);
    QCOMPARE(_var::psCurrency.value_or(QString()), QStringLiteral("HRK"));
}

void tst_start::themeReachesLaterMessageBoxesNotTheMainWindow() {
    test::TestDatabase db;
    Theme().UcitajTheme();
    start window;
    window.resize(1024, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbed before the theme changes so the test can show that the main window's own look does
    // not change.
    const QImage before = window.grab().toImage();
    const QColor body(230, 250, 200);
    // The editor's swatch opens a chooser of its own: click it after this step returns.
    test::ModalScript script(
        {onThemeEditor([](frmTheme* editor) {
             // The timer is parented to the editor, so it fires only while the editor exists; the
             // chooser it opens becomes the next window the script must answer.
             QTimer::singleShot(0, editor, [editor] {
                 QTest::mouseClick(editor->findChild<LinePanel*>("pnlFormBackcolor"),
                                   Qt::LeftButton);
             });
         }),
         [&](QWidget* w) {
             auto* chooser = qobject_cast<QColorDialog*>(w);
             if (!chooser)
                 return false;
             // The chosen body colour is what Theme::pcFormBackground and the later message box
             // must show.
             chooser->setCurrentColor(body);
             QTest::mouseClick(
                 chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                 Qt::LeftButton);
             return true;
         },
         onThemeEditor([](frmTheme* editor) {
             // With the chooser closed, the editor is confirmed with OK so the new colour is
             // stored.
             QTest::mouseClick(buttonOf(editor, "btnOK"), Qt::LeftButton);
         })});
    QTest::mouseClick(window.findChild<jtButton*>("btnTheme"), Qt::LeftButton);
    QVERIFY(script.finished());
    QCOMPARE(Theme::pcFormBackground, body);
    // The main window's image matches the one taken before the theme change, pixel for pixel.
    QCOMPARE(window.grab().toImage(), before);

    msgbox box(&window, true, QStringLiteral("Saved?"), true);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QWidget* pnl = box.findChild<QWidget*>(QStringLiteral("pnl"));
    // A message box built after the change paints its panel in the new body colour.
    QCOMPARE(pnl->grab().toImage().pixelColor(2, 2), body);
}

void tst_start::closingEndsTheProgramWithOtherWindowsOpen() {
    test::TestDatabase db;
    start window;
    window.show();
    // A window of its own, as a print preview is: it must not keep the program alive.
    QWidget preview;
    // A top-level widget with no parent stands for the print preview.
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    // Queued with a zero timeout so the close runs inside the exec call below.
    QTimer::singleShot(0, &window, &QWidget::close);
    // Only reached when closing the main window did not end the program.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    // exec must return 0, which the program only does when closing the main window quits it while
    // the preview is still open.
    QCOMPARE(QCoreApplication::exec(), 0);
}

QTEST_MAIN(tst_start)
#include "tst_start.moc"
