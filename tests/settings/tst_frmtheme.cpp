// The theme editor driven through its real widgets: the colour chooser is
// answered from the test, the stored theme read back from the database.
#include "ClassWideValues.h"
#include "LogCapture.h"
#include "ModalScript.h"
#include "TestDatabase.h"

#include "config/Theme.h"
#include "controls/jtButton.h"
#include "db/SqlConnection.h"
#include "db/SqlStatement.h"
#include "settings/LinePanel.h"
#include "settings/frmTheme.h"
#include "wizard/frmWizard.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QtTest>
#include <optional>

using namespace brevoria;
using test::LogCapture;
using test::ModalScript;
using test::TestDatabase;

namespace {

// The index in this list is the row number used by pick and the tests; it is expected to match the
// order of Theme::colors(), since expected[row] is compared with swatchColors and the stored
// texts.
const QStringList kSwatches = {
    "pnlHeaderFormColor", "pnlHeaderFormForeGround", "pnlFormBackcolor",   "pnlFormForeground",
    "pnlButtonTopColor",  "pnlButtonBottomColor",    "pnlButtonForeground"};

// Answers the colour chooser with a colour; records what it was preset to.
ModalScript::Step choose(const QColor& colour, QColor* preset = nullptr, QPoint* centre = nullptr) {
    // Returns false for any widget that is not a colour chooser titled "Select Color", and true
    // once it has answered one. The pointers are captured by value, so what they point to must
    // outlive the step.
    return [=](QWidget* w) {
        auto* chooser = qobject_cast<QColorDialog*>(w);
        if (!chooser || chooser->windowTitle() != QLatin1String("Select Color"))
            return false;
        if (preset)
            *preset = chooser->currentColor();
        if (centre)
            *centre = chooser->geometry().center();
        // The chooser reports the colour current when Ok is clicked, so setting it first decides
        // the answer.
        chooser->setCurrentColor(colour);
        auto* box = chooser->findChild<QDialogButtonBox*>();
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return true;
    };
}

// Unlike choose, this accepts any QColorDialog whatever its title; preset must not be null.
ModalScript::Step cancelChooser(bool viaCloseControl, QColor* preset) {
    return [=](QWidget* w) {
        auto* chooser = qobject_cast<QColorDialog*>(w);
        if (!chooser)
            return false;
        *preset = chooser->currentColor();
        // A distinct colour is set before cancelling, so a dialog that kept the colour despite the
        // cancel would show (1, 2, 3).
        chooser->setCurrentColor(QColor(1, 2, 3));
        if (viaCloseControl) {
            chooser->close();
        } else {
            auto* box = chooser->findChild<QDialogButtonBox*>();
            QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        }
        return true;
    };
}

LinePanel* swatch(QWidget& dialog, int row) {
    return dialog.findChild<LinePanel*>(kSwatches.at(row));
}

jtButton* button(QWidget& dialog, const char* name) {
    return dialog.findChild<jtButton*>(QLatin1String(name));
}

QLabel* header(QWidget& dialog) {
    return dialog.findChild<QLabel*>(QStringLiteral("lblTop"));
}

// Clicks a swatch and answers the chooser with colour.
bool pick(frmTheme& dialog, int row, const QColor& colour, Qt::MouseButton mouse = Qt::LeftButton) {
    ModalScript script({choose(colour)});
    QTest::mouseClick(swatch(dialog, row), mouse);
    return script.finished();
}

// The seven stored texts of tblTheme row 1.
QStringList storedTheme(const TestDatabase& db) {
    SqlConnection connection(db.path());
    // Columns come from Theme::columns in order, and the first seven are read by position, so that
    // order decides the order of the texts; with no row 1 the list is empty.
    SqlStatement statement(connection, QStringLiteral("SELECT ") + Theme::columns().join(',') +
                                           QStringLiteral(" FROM tblTheme WHERE ID = 1"));
    QStringList texts;
    if (statement.next())
        for (int i = 0; i < 7; ++i)
            texts << statement.value(i).toString();
    return texts;
}

// Uses Theme::colorText, so expectations are in the same text form the store uses.
QStringList texts(const QList<QColor>& colours) {
    QStringList all;
    for (const QColor& c : colours)
        all << Theme::colorText(c);
    return all;
}

// grab renders the widget, so this checks what was actually painted, not only what was set in a
// palette.
QColor pixel(QWidget* w, QPoint at) {
    return w->grab().toImage().pixelColor(at);
}

} // namespace

class tst_frmtheme : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void swatchesAndDialogStartFromTheTheme();
    void okStoresEveryColourAsItsSignedArgbText_data();
    void okStoresEveryColourAsItsSignedArgbText();
    void cancelledChooserChangesNothing_data();
    void cancelledChooserChangesNothing();
    void cancelStoresNothing();
    void escapeAndCloseControlLeaveTheFlag_data();
    void escapeAndCloseControlLeaveTheFlag();
    void previewsShowOnTheDialogAtOnce();
    void formForegroundPreviewRecoloursTheHeaderUntilReloaded();
    void buttonPreviewsReverseTheRollOver();
    void failedStoreKeepsTheNewColoursAndCloses();
    void wizardButtonDropsUnsavedPicks();

private:
    std::optional<test::ClassWideValues> kept;
};

void tst_frmtheme::init() {
    kept.emplace();
    frmTheme::bOK = false;
}

void tst_frmtheme::cleanup() {
    kept.reset();
}

void tst_frmtheme::swatchesAndDialogStartFromTheTheme() {
    TestDatabase db;
    Theme().UcitajTheme();
    frmTheme dialog(nullptr, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.swatchColors(), Theme::colors());
    QVERIFY(dialog.windowTitle().isEmpty());
    QCOMPARE(dialog.size(), QSize(305, 304));
    // Painted, not only set: a swatch's inside and the header band.
    QWidget* s = swatch(dialog, 2);
    QCOMPARE(pixel(s, {s->width() / 2, s->height() / 2}), Theme::pcFormBackground);
    // The corner pixel is expected to be (0, 102, 102), not the swatch's own fill.
    QCOMPARE(pixel(s, {0, 0}), QColor(0, 102, 102));
    QCOMPARE(pixel(header(dialog), {3, 3}), Theme::pcHeaderBackground);
    for (const char* name : {"btnOK", "btnCancel", "jtButton1"}) {
        QVERIFY(!button(dialog, name)->autoDefault());
        // Each button's roll-over bottom is expected to equal the theme's button top colour.
        QCOMPARE(button(dialog, name)->get_RollOverColorBottom(), Theme::pcButtonTopColor);
    }
}

// The stored text is the signed 32-bit ARGB value: white 0xFFFFFFFF reads -1, and (33, 47, 61) is
// 0xFF212F3D = 4280364861, minus 2^32 gives -14602435. The right-button row shows a swatch also
// answers a right click; row -1 picks nothing.
void tst_frmtheme::okStoresEveryColourAsItsSignedArgbText_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("mouse");
    QTest::newRow("white header background")
        << 0 << QColor(Qt::white) << "-1" << int(Qt::LeftButton);
    QTest::newRow("dark button foreground, right button")
        << 6 << QColor(33, 47, 61) << "-14602435" << int(Qt::RightButton);
    QTest::newRow("no change") << -1 << QColor() << QString() << 0;
}

void tst_frmtheme::okStoresEveryColourAsItsSignedArgbText() {
    QFETCH(int, row);
    QFETCH(QColor, colour);
    QFETCH(QString, stored);
    QFETCH(int, mouse);
    TestDatabase db;
    // The colours in force differ from the stored ones: OK writes what the swatches show.
    Theme::pcFormBackground = QColor(250, 240, 230);
    // Taken after the change, so the swatches are expected to start from the colours in force, and
    // OK to store those.
    QList<QColor> expected = Theme::colors();
    frmTheme dialog(nullptr, true);
    dialog.show();
    if (row >= 0) {
        QVERIFY(pick(dialog, row, colour, Qt::MouseButton(mouse)));
        expected[row] = colour;
    }
    QTest::mouseClick(button(dialog, "btnOK"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(frmTheme::bOK);
    QCOMPARE(Theme::colors(), expected);
    const QStringList texts = storedTheme(db);
    QCOMPARE(texts, ::texts(expected));
    if (row >= 0)
        QCOMPARE(texts.at(row), stored);
}

void tst_frmtheme::cancelledChooserChangesNothing_data() {
    QTest::addColumn<bool>("viaCloseControl");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close control") << true;
}

void tst_frmtheme::cancelledChooserChangesNothing() {
    QFETCH(bool, viaCloseControl);
    TestDatabase db;
    Theme().UcitajTheme();
    frmTheme dialog(nullptr, true);
    dialog.show();
    QColor preset;
    QPoint centre;
    {
        ModalScript script({choose(QColor(9, 9, 9), &preset, &centre)});
        QTest::mouseClick(swatch(dialog, 0), Qt::LeftButton);
        QVERIFY(script.finished());
    }
    // The first chooser opens preset to the header background in force.
    QCOMPARE(preset, Theme::pcHeaderBackground);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The chooser must open within 4 pixels (Manhattan distance) of the centre of the primary
    // screen's available area.
    QVERIFY2((centre - screenCentre).manhattanLength() <= 4, "chooser centred on the screen");

    // A second chooser starts from the picked colour; cancelled, it changes nothing.
    ModalScript script({cancelChooser(viaCloseControl, &preset)});
    QTest::mouseClick(swatch(dialog, 0), Qt::LeftButton);
    QVERIFY(script.finished());
    // The second chooser opens preset to the colour just picked, and after it is cancelled both
    // the swatch and the painted header keep (9, 9, 9).
    QCOMPARE(preset, QColor(9, 9, 9));
    QCOMPARE(swatch(dialog, 0)->color(), QColor(9, 9, 9));
    QCOMPARE(pixel(header(dialog), {3, 3}), QColor(9, 9, 9));
}

void tst_frmtheme::cancelStoresNothing() {
    TestDatabase db;
    Theme().UcitajTheme();
    const QList<QColor> before = Theme::colors();
    const QStringList stored = storedTheme(db);
    // bOK starts true, so Cancel is shown to clear it rather than just leave it alone.
    frmTheme::bOK = true;
    frmTheme dialog(nullptr, true);
    dialog.show();
    QVERIFY(pick(dialog, 3, QColor(200, 0, 0)));
    QTest::mouseClick(button(dialog, "btnCancel"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!frmTheme::bOK);
    QCOMPARE(Theme::colors(), before);
    QCOMPARE(storedTheme(db), stored);
    // The next editor shows the stored colours again.
    frmTheme next(nullptr, true);
    // Cancel left the class-wide colours untouched, so a new editor starts from the earlier
    // colours again.
    QCOMPARE(next.swatchColors(), before);
}

void tst_frmtheme::escapeAndCloseControlLeaveTheFlag_data() {
    QTest::addColumn<bool>("escape");
    QTest::addColumn<bool>("flagBefore");
    QTest::newRow("Escape, flag true") << true << true;
    QTest::newRow("Escape, flag false") << true << false;
    QTest::newRow("close control, flag true") << false << true;
    QTest::newRow("close control, flag false") << false << false;
}

void tst_frmtheme::escapeAndCloseControlLeaveTheFlag() {
    QFETCH(bool, escape);
    QFETCH(bool, flagBefore);
    TestDatabase db;
    Theme().UcitajTheme();
    const QList<QColor> before = Theme::colors();
    const QStringList stored = storedTheme(db);
    frmTheme::bOK = flagBefore;
    frmTheme dialog(nullptr, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(pick(dialog, 0, QColor(10, 200, 10)));
    // After the chooser closes the dialog may not be active again; reactivating it makes sure
    // Escape or close reaches the dialog itself.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    if (escape) {
        // From a child with the focus: the binding belongs to the whole dialog.
        button(dialog, "btnOK")->setFocus();
        QTest::keyClick(button(dialog, "btnOK"), Qt::Key_Escape);
    } else {
        dialog.close();
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(frmTheme::bOK, flagBefore);
    QCOMPARE(Theme::colors(), before);
    QCOMPARE(storedTheme(db), stored);
}

void tst_frmtheme::previewsShowOnTheDialogAtOnce() {
    TestDatabase db;
    Theme().UcitajTheme();
    frmTheme dialog(nullptr, true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QColor a(200, 30, 30), b(20, 160, 40), c(240, 240, 100), d(90, 0, 90);
    QVERIFY(pick(dialog, 0, a));
    QVERIFY(pick(dialog, 1, b));
    QVERIFY(pick(dialog, 2, c));
    QVERIFY(pick(dialog, 6, d));
    QLabel* top = header(dialog);
    QCOMPARE(pixel(top, {3, 3}), a);
    QCOMPARE(top->palette().color(QPalette::WindowText), b);
    QWidget* body = dialog.findChild<QWidget*>(QStringLiteral("pnl"));
    // Point (5, 250) in the pnl panel is expected to be painted in the form background preview.
    QCOMPARE(pixel(body, {5, 250}), c);
    for (const char* name : {"btnOK", "btnCancel", "jtButton1"})
        QCOMPARE(button(dialog, name)->foreground(), d);
    // Labels still carry the form foreground of the theme.
    QCOMPARE(
        dialog.findChild<QLabel*>(QStringLiteral("jLabel9"))->palette().color(QPalette::WindowText),
        Theme::pcFormForeground);
    // Previews are not the theme.
    QVERIFY(Theme::pcHeaderBackground != a);
}

// The first dialog lives in a block so it is destroyed after OK; the next one shows which preview
// effects were stored and which were only on screen.
void tst_frmtheme::formForegroundPreviewRecoloursTheHeaderUntilReloaded() {
    TestDatabase db;
    Theme().UcitajTheme();
    const QColor fg(120, 10, 60);
    {
        frmTheme dialog(nullptr, true);
        dialog.show();
        QVERIFY(pick(dialog, 3, fg));
        for (const char* name : {"lblTop", "jLabel12", "jLabel5", "jLabel18", "jLabel17"})
            QCOMPARE(dialog.findChild<QLabel*>(QLatin1String(name))
                         ->palette()
                         .color(QPalette::WindowText),
                     fg);
        QTest::mouseClick(button(dialog, "btnOK"), Qt::LeftButton);
    }
    frmTheme next(nullptr, true);
    // On a fresh dialog the header label is back to the header foreground, while jLabel12 keeps
    // the stored form foreground.
    QCOMPARE(header(next)->palette().color(QPalette::WindowText), Theme::pcHeaderForeground);
    QCOMPARE(
        next.findChild<QLabel*>(QStringLiteral("jLabel12"))->palette().color(QPalette::WindowText),
        fg);
}

// While previewing, the roll-over swaps the two button colours: top a and bottom b become
// roll-over top b and bottom a.
void tst_frmtheme::buttonPreviewsReverseTheRollOver() {
    TestDatabase db;
    Theme().UcitajTheme();
    const QColor a(10, 80, 160), b(160, 200, 250);
    {
        frmTheme dialog(nullptr, true);
        dialog.show();
        QVERIFY(pick(dialog, 4, a));
        QVERIFY(pick(dialog, 5, b));
        for (const char* name : {"btnOK", "btnCancel", "jtButton1"}) {
            const ButtonColors seen = button(dialog, name)->colors();
            QCOMPARE(seen.top, a);
            QCOMPARE(seen.bottom, b);
            QCOMPARE(seen.rollOverTop, b);
            QCOMPARE(seen.rollOverBottom, a);
        }
        QTest::mouseClick(button(dialog, "btnOK"), Qt::LeftButton);
    }
    // Built from the theme: the roll-over is flat in the top colour.
    frmTheme next(nullptr, true);
    const ButtonColors seen = button(next, "btnOK")->colors();
    QCOMPARE(seen.top, a);
    QCOMPARE(seen.bottom, b);
    QCOMPARE(seen.rollOverTop, a);
    QCOMPARE(seen.rollOverBottom, a);
}

void tst_frmtheme::failedStoreKeepsTheNewColoursAndCloses() {
    TestDatabase db;
    Theme().UcitajTheme();
    frmTheme dialog(nullptr, true);
    dialog.show();
    QVERIFY(pick(dialog, 0, QColor(1, 100, 200)));
    // With the table dropped the store fails after a colour was picked.
    db.exec(QStringLiteral("DROP TABLE tblTheme"));
    LogCapture log;
    QTest::mouseClick(button(dialog, "btnOK"), Qt::LeftButton);
    // One severe entry from frmTheme and none elsewhere; the dialog still closes, bOK is set, and
    // the picked colour is already in force in Theme.
    QCOMPARE(log.severe(QStringLiteral("frmTheme")), 1);
    QCOMPARE(log.severeTotal(), 1);
    QVERIFY(!dialog.isVisible());
    QVERIFY(frmTheme::bOK);
    QCOMPARE(Theme::pcHeaderBackground, QColor(1, 100, 200));
}

void tst_frmtheme::wizardButtonDropsUnsavedPicks() {
    TestDatabase db;
    Theme().UcitajTheme();
    frmTheme dialog(nullptr, true);
    dialog.show();
    QVERIFY(pick(dialog, 0, QColor(99, 99, 99)));
    QVERIFY(pick(dialog, 3, QColor(98, 98, 98)));
    // Stored meanwhile (by another editor, say); the wizard reloads it.
    const QColor stored(5, 15, 25);
    // colorText yields the signed integer text, so it is spliced straight into the SQL as a
    // number.
    db.exec(QStringLiteral("UPDATE tblTheme SET pcFormBackground = ") + Theme::colorText(stored) +
            QStringLiteral(" WHERE ID = 1"));
    bool wizardShown = false;
    ModalScript script({[&](QWidget* w) {
        auto* wizard = qobject_cast<frmWizard*>(w);
        if (!wizard)
            return false;
        // The wizard counts as shown only if it has no parent widget; closing it stores nothing.
        wizardShown = !wizard->parentWidget();
        wizard->close(); // stores nothing
        return true;
    }});
    QTest::mouseClick(button(dialog, "jtButton1"), Qt::LeftButton);
    QVERIFY(script.finished());
    QVERIFY(wizardShown);
    // The editor stays open after the wizard, and Theme's colours are read again from the table,
    // so the stored (5, 15, 25) is in force while the picks (99, 99, 99) and (98, 98, 98) are gone
    // from the swatches, the header and the painted panel.
    QVERIFY(dialog.isVisible());
    QCOMPARE(Theme::pcFormBackground, stored);
    QCOMPARE(dialog.swatchColors(), Theme::colors());
    QCOMPARE(header(dialog)->palette().color(QPalette::WindowText), Theme::pcHeaderForeground);
    QCOMPARE(pixel(dialog.findChild<QWidget*>(QStringLiteral("pnl")), {5, 250}), stored);
}

// QTEST_MAIN supplies main with a QApplication, which the shown widgets and modal choosers need.
QTEST_MAIN(tst_frmtheme)
#include "tst_frmtheme.moc"
