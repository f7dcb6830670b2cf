/*
 * Tests the msgbox dialog. Each case either builds a msgbox directly or goes through msgbox::ask,
 * and a ModalScript answers the box while it runs modally. The case then checks the class-wide
 * bYes flag, the visible buttons, the fixed geometry and the class-wide label pointer lbl. A fresh
 * ClassWideValues object exists from init to cleanup of every case, and the theme case puts back
 * the three Theme colours it changes itself.
 */
#include "ClassWideValues.h"
#include "MessageBoxAnswer.h"
#include "ModalScript.h"

#include "config/Theme.h"
#include "controls/jtButton.h"
#include "dialogs/msgbox.h"

#include <QLabel>
#include <QtTest>
#include <functional>
#include <optional>

using namespace brevoria;
using test::ModalScript;

namespace {

// Finds a jtButton by object name and left-clicks it. The QVERIFYs record a failure when the
// button is missing or hidden, but they return only from this helper, so the calling step goes on
// afterwards.
void click(QDialog* box, const char* name) {
    auto* button = box->findChild<jtButton*>(QString::fromLatin1(name));
    QVERIFY(button);
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TestMsgbox : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void answers_data();
    void answers();
    void windowControlAnswersNoAfterYes();
    void escapeDoesNotCloseTheBox();
    void okOnlyFormHasOneCentredButton();
    void themeAppliedWhileLabelStillHoldsPlaceholder();
    void longMessageStaysOnOneLine();
    void eachBoxHasItsOwnLabel();

private:
    // Emplaced in init and reset in cleanup, so the object lives for exactly one case or data row.
    std::optional<test::ClassWideValues> kept;
};

// Each row names the box form, the button the script presses and the bYes value expected
// afterwards; the OK-only row expects false.
void TestMsgbox::answers_data() {
    QTest::addColumn<bool>("okOnly");
    QTest::addColumn<test::BoxAnswer>("button");
    QTest::addColumn<bool>("expected");
    QTest::newRow("YES") << false << test::BoxAnswer::Yes << true;
    QTest::newRow("NO") << false << test::BoxAnswer::No << false;
    QTest::newRow("OK") << true << test::BoxAnswer::Ok << false;
}

void TestMsgbox::answers() {
    QFETCH(bool, okOnly);
    QFETCH(test::BoxAnswer, button);
    QFETCH(bool, expected);
    // bYes starts at the opposite of the expected value, so the last QCOMPARE passes only if the
    // answer wrote the flag.
    msgbox::bYes = !expected;
    QStringList seen;
    // The script's single step answers the box with the row's button and appends the message it
    // saw to seen.
    ModalScript script({test::answerBox(button, &seen)});
    msgbox box(nullptr, true, QStringLiteral("Do you really want drop selected rows?"), okOnly);
    box.centreOnScreen();
    box.exec();
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first(), QStringLiteral("Do you really want drop selected rows?"));
    QCOMPARE(msgbox::bYes, expected);
    QVERIFY(box.isHidden());
}

// A YES to the first box leaves bYes true, so the second box, closed through its window control,
// must both return false and clear the flag itself.
void TestMsgbox::windowControlAnswersNoAfterYes() {
    {
        // The block destroys the first script before the second is made, so each script serves one
        // box.
        ModalScript script({test::answerBox(test::BoxAnswer::Yes)});
        QVERIFY(msgbox::ask(nullptr, QStringLiteral("First?")));
    }

    QStringList second;
    ModalScript script({test::answerBox(test::BoxAnswer::Close, &second)});
    QCOMPARE(msgbox::ask(nullptr, QStringLiteral("Second?")), false);
    QCOMPARE(second.size(), 1);
    QCOMPARE(msgbox::bYes, false);
}

void TestMsgbox::escapeDoesNotCloseTheBox() {
    bool visibleAfterEscape = false;
    // Escape and then Return are sent before visibleAfterEscape is taken, so the flag shows the
    // box outlived both keys. The click on btnYes is what ends the box and makes ask return true.
    ModalScript script({test::onMessageBox([&visibleAfterEscape](msgbox* box) {
        QTest::keyClick(box, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Return);
        visibleAfterEscape = box->isVisible();
        click(box, "btnYes");
    })});
    QVERIFY(msgbox::ask(nullptr, QStringLiteral("Still there?")));
    QVERIFY(visibleAfterEscape);
}

// The OK-only box shows a single visible OK button. Its x of 197 plus half its width of 84 is 239,
// beside the middle (240) of the 480-wide box.
void TestMsgbox::okOnlyFormHasOneCentredButton() {
    msgbox box(nullptr, true, QStringLiteral("Name cannot be empty?"), true);
    box.show();
    QList<jtButton*> visible;
    // Hidden buttons remain children of the box, so only visible ones are counted.
    for (jtButton* b : box.findChildren<jtButton*>())
        if (b->isVisible())
            visible.append(b);
    QCOMPARE(visible.size(), 1);
    QCOMPARE(visible.first()->text(), QStringLiteral("OK"));
    QCOMPARE(visible.first()->geometry(), QRect(197, 67, 84, 22));
    QCOMPARE(box.windowTitle(), QString());
    QCOMPARE(box.size(), QSize(480, 100));
    box.hide();
}

// The three colours change just before construction and are restored right after it, so the later
// checks pass only if the box took them while it was being built.
void TestMsgbox::themeAppliedWhileLabelStillHoldsPlaceholder() {
    const QColor keptForm = Theme::pcFormForeground;
    const QColor keptBack = Theme::pcFormBackground;
    const QColor keptTop = Theme::pcButtonTopColor;
    Theme::pcFormForeground = QColor(1, 2, 3);
    Theme::pcFormBackground = QColor(4, 5, 6);
    Theme::pcButtonTopColor = QColor(7, 8, 9);
    // The excepted text of the box is "PRODUCT"; the rule ran on "jLabel1".
    msgbox box(nullptr, true, QStringLiteral("PRODUCT"), false);
    Theme::pcFormForeground = keptForm;
    Theme::pcFormBackground = keptBack;
    Theme::pcButtonTopColor = keptTop;

    // lbl points at the label of the box built last, as eachBoxHasItsOwnLabel checks.
    QCOMPARE(msgbox::lbl->palette().color(QPalette::WindowText), QColor(1, 2, 3));
    auto* body = box.findChild<QWidget*>(QStringLiteral("pnl"));
    QVERIFY(body);
    QCOMPARE(body->palette().color(QPalette::Window), QColor(4, 5, 6));
    auto* yes = box.findChild<jtButton*>(QStringLiteral("btnYes"));
    QCOMPARE(yes->get_ColorTop(), QColor(7, 8, 9));
    QCOMPARE(yes->get_RollOverColorTop(), QColor(7, 8, 9));
}

void TestMsgbox::longMessageStaysOnOneLine() {
    // Sixty copies of "word " followed by "end?" make a 304-character message for one unwrapped
    // label.
    const QString message = QStringLiteral("word ").repeated(60) + QStringLiteral("end?");
    msgbox box(nullptr, true, message, false);
    box.show();
    QVERIFY(!msgbox::lbl->wordWrap());
    // With wrapping off, the label keeps its fixed 480 × 60 rectangle and its whole text, whatever
    // the length.
    QCOMPARE(msgbox::lbl->geometry(), QRect(0, 0, 480, 60));
    QCOMPARE(msgbox::lbl->text(), message);
    // The beginning of a cut line stays readable.
    QVERIFY(msgbox::lbl->alignment() & Qt::AlignLeft);
    box.hide();
}

void TestMsgbox::eachBoxHasItsOwnLabel() {
    // Building a box replaces msgbox::lbl, so the first label is read before the second box
    // exists.
    msgbox first(nullptr, true, QStringLiteral("One?"), false);
    QLabel* firstLabel = msgbox::lbl;
    msgbox second(nullptr, true, QStringLiteral("<html>Two<br>lines?"), true);
    QVERIFY(msgbox::lbl != firstLabel);
    QCOMPARE(firstLabel->text(), QStringLiteral("One?"));
    QCOMPARE(msgbox::lbl->text(), QStringLiteral("<html>Two<br>lines?"));
    // The text that begins with <html> is shown as rich text, while the first box's label stays
    // plain text.
    QCOMPARE(msgbox::lbl->textFormat(), Qt::RichText);
    QCOMPARE(firstLabel->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestMsgbox)
#include "tst_msgbox.moc"
