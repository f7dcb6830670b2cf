/*
 * Drives HeaderTextEditor through its buttons, colour swatches and keys, in both the wizard-page
 * and the options-dialog variants, and checks the character formats and stored text that result.
 * Block builds a shown host widget holding one editor and gives the text edit focus. It also
 * offers helpers to select, to click controls by object name and to read the format of one
 * character. Tests set content with setHtml, act on a selection or a bare caret, then check
 * formats through at() and points(), and often the markup from storedText(). Some tests also load
 * and store through HeaderText, on the database TestDatabase sets up.
 */
#include "ClassWideValues.h"
#include "TestDatabase.h"
#include "controls/jtButton.h"
#include "wizard/HeaderText.h"
#include "wizard/HeaderTextEditor.h"
#include "wizard/PreWrapHTMLEditorKit.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <memory>
#include <optional>

using namespace brevoria;

namespace {
// Passed to every HeaderTextEditor that Block builds.
Q_LOGGING_CATEGORY(lcTest, "tst_headertexteditor")

// A host panel with the editor block in one of its two variants.
struct Block {
    // The flag picks the options-dialog variant; the default is the wizard page. The host is shown
    // and the text edit focused so that simulated clicks and typed keys act on it.
    explicit Block(bool optionsDialog = false)
        : host(std::make_unique<QWidget>()),
          editor(new HeaderTextEditor(host.get(),
                                      optionsDialog ? HeaderTextEditor::Options::optionsDialog()
                                                    : HeaderTextEditor::Options::wizardPage(),
                                      lcTest())) {
        host->resize(600, 300);
        host->show();
        editor->editor()->setFocus();
    }
    QTextEdit* text() const { return editor->editor(); }
    // Finds a jtButton by object name and clicks it; an unknown name fails the check.
    void click(const char* name) const {
        auto* button = host->findChild<jtButton*>(QLatin1String(name));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Swatches are QLabels found by object name and clicked like buttons.
    void clickSwatch(const char* name) const {
        auto* swatch = host->findChild<QLabel*>(QLatin1String(name));
        QVERIFY(swatch);
        QTest::mouseClick(swatch, Qt::LeftButton);
    }
    // Anchor at from and position at to, handed to the text edit so the editor's controls see it
    // as the current selection.
    void select(int from, int to) const {
        QTextCursor c(text()->document());
        c.setPosition(from);
        c.setPosition(to, QTextCursor::KeepAnchor);
        text()->setTextCursor(c);
    }
    void caretAt(int position) const { select(position, position); }
    // The format of the character at position.
    QTextCharFormat at(int position) const {
        // QTextCursor::charFormat gives the format of the character before the cursor, hence
        // position + 1: at(0) is the first character.
        QTextCursor c(text()->document());
        c.setPosition(position + 1);
        return c.charFormat();
    }
    std::unique_ptr<QWidget> host;
    HeaderTextEditor* editor;
};

// 0.0 stands for no explicit point size, so a run left at the default is told apart from one set
// to 12.
qreal points(const QTextCharFormat& f) {
    return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : 0.0;
}

} // namespace

class TestHeaderTextEditor : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void styleButtons_data();
    void styleButtons();
    void styleButtonsWithoutSelectionChangeNothing_data();
    void styleButtonsWithoutSelectionChangeNothing();
    void fontPlusOnTheDemoNameGives19AndSurvivesReload();
    void fontStepsWhereNoSizeIsSet();
    void fontStepOverMixedSelection_data();
    void fontStepOverMixedSelection();
    void swatchColoursTheSelection_data();
    void swatchColoursTheSelection();
    void swatchOverSwatchRunsOfBothEditors();
    void swatchWithoutSelection_data();
    void swatchWithoutSelection();
    void twoGreySwatchesApplyTheSameColour();
    void enterInsertsOneBreak();
    void enterKeepsColourAndSizeOfTheLine_data();
    void enterKeepsColourAndSizeOfTheLine();
    void enterInTheOptionsDialogRebuildsAndIsConsumed();
    void controlsTakeNoFocus();

private:
    std::optional<test::ClassWideValues> kept;
};

void TestHeaderTextEditor::styleButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    // Characters 1 and 2 of a red run are selected; each button sets or clears bold and italic
    // there only, leaving the red.
    QTest::newRow("Bold") << "btnBold"
                          << "abcd" << true << false;
    QTest::newRow("Italic") << "btnItalic"
                            << "abcd" << false << true;
    QTest::newRow("Normal") << "btnNormal"
                            << "<b><i>abcd</i></b>" << false << false;
}

void TestHeaderTextEditor::styleButtons() {
    QFETCH(QString, button);
    QFETCH(QString, start);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    Block b;
    b.editor->setHtml(QStringLiteral("<font color=\"#ff0000\">") + start +
                      QStringLiteral("</font>"));
    b.select(1, 3);
    b.click(button.toLatin1().constData());
    for (int i : {1, 2}) {
        QCOMPARE(b.at(i).fontWeight() > QFont::Medium, bold);
        QCOMPARE(b.at(i).fontItalic(), italic);
        // Other attributes stay.
        QCOMPARE(b.at(i).foreground().color(), QColor(255, 0, 0));
    }
    // Outside the selection nothing changed.
    QCOMPARE(b.at(0).fontWeight() > QFont::Medium, start.startsWith(QLatin1String("<b>")));
    // Character 3 is italic only in the Normal row, where the start text is bold italic
    // throughout.
    QCOMPARE(b.at(3).fontItalic(), start.startsWith(QLatin1String("<b>")));
}

void TestHeaderTextEditor::styleButtonsWithoutSelectionChangeNothing_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Bold") << "btnBold";
    QTest::newRow("Italic") << "btnItalic";
    QTest::newRow("Normal") << "btnNormal";
}

void TestHeaderTextEditor::styleButtonsWithoutSelectionChangeNothing() {
    QFETCH(QString, button);
    Block b;
    b.editor->setHtml(QStringLiteral("ab<b><i>cd</i></b>"));
    const QString before = b.editor->html();
    // With only a caret, no button may change the markup or the format used for typing.
    b.caretAt(1);
    const QTextCharFormat typingBefore = b.text()->currentCharFormat();
    b.click(button.toLatin1().constData());
    QCOMPARE(b.editor->html(), before);
    QCOMPARE(b.text()->currentCharFormat(), typingBefore);
    // The caret sits after the bold italic c, so a typed x continues that run.
    b.caretAt(3);
    b.click(button.toLatin1().constData());
    QCOMPARE(b.editor->html(), before);
    // Typed text takes the run's attributes, not the button's.
    QTest::keyClicks(b.text(), QStringLiteral("x"));
    QCOMPARE(b.at(3).fontWeight() > QFont::Medium, true);
    QCOMPARE(b.at(3).fontItalic(), true);
}

void TestHeaderTextEditor::fontPlusOnTheDemoNameGives19AndSurvivesReload() {
    test::TestDatabase db;
    Block b;
    // The stored default header begins with the demo name at step 5, 18 points.
    b.editor->setHtml(HeaderText::load());
    const QString name = QStringLiteral("DEMO INVOICE NAME");
    QCOMPARE(b.text()->document()->toPlainText().left(name.size()), name);
    b.select(0, name.size());
    // One click on the 18-point name gives 19 points, a size with no step, which must still be
    // there after storing.
    b.click("btnFontPlus");
    for (int i = 0; i < name.size(); ++i)
        QCOMPARE(points(b.at(i)), 19.0);

    // Stores what the editor would save and builds a second editor from the setting.
    HeaderText::store(b.editor->storedText());
    Block reloaded;
    reloaded.editor->setHtml(HeaderText::load());
    for (int i = 0; i < name.size(); ++i) {
        QCOMPARE(points(reloaded.at(i)), 19.0);
        QVERIFY(reloaded.at(i).fontWeight() > QFont::Medium);
        QCOMPARE(reloaded.at(i).foreground().color(), QColor(0x33, 0x00, 0xff));
    }
    // The address line keeps its step size.
    QCOMPARE(points(reloaded.at(name.size() + 1)), 18.0);
}

void TestHeaderTextEditor::fontStepsWhereNoSizeIsSet() {
    Block b;
    b.editor->setHtml(QStringLiteral("abc"));
    // Plain text carries no size, so stepping starts from 12: + sets 13 on the typing format only,
    // the typed x takes it and b stays unset.
    b.caretAt(3);
    b.click("btnFontPlus");
    QCOMPARE(points(b.text()->currentCharFormat()), 13.0);
    QTest::keyClicks(b.text(), QStringLiteral("x"));
    QCOMPARE(points(b.at(3)), 13.0);
    QCOMPARE(points(b.at(2)), 0.0);
    b.click("btnFontMinus");
    QCOMPARE(points(b.text()->currentCharFormat()), 12.0);

    // Over a selection: 13, then back to 12; "- font" alone gives 11.
    b.editor->setHtml(QStringLiteral("abc"));
    b.select(0, 3);
    b.click("btnFontPlus");
    QCOMPARE(points(b.at(1)), 13.0);
    b.click("btnFontMinus");
    QCOMPARE(points(b.at(1)), 12.0);
    // Starting from unset, a single - gives 11.
    b.editor->setHtml(QStringLiteral("abc"));
    b.select(0, 3);
    b.click("btnFontMinus");
    QCOMPARE(points(b.at(0)), 11.0);
}

void TestHeaderTextEditor::fontStepOverMixedSelection_data() {
    QTest::addColumn<bool>("optionsDialog");
    QTest::addColumn<bool>("boldKept");
    // Both variants give all four characters the caret run's green and 13 points; only the options
    // dialog keeps the bold of ab.
    QTest::newRow("wizard: replaced by the typing format") << false << false;
    QTest::newRow("options dialog: merged") << true << true;
}

void TestHeaderTextEditor::fontStepOverMixedSelection() {
    QFETCH(bool, optionsDialog);
    QFETCH(bool, boldKept);
    Block b(optionsDialog);
    b.editor->setHtml(QStringLiteral("<b>ab</b><font color=\"#00ff00\">cd</font>"));
    // Caret at the end, in the plain green run.
    b.select(0, 4);
    b.click("btnFontPlus");
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(points(b.at(i)), 13.0);
        QCOMPARE(b.at(i).foreground().color(), QColor(0, 255, 0));
    }
    QCOMPARE(b.at(0).fontWeight() > QFont::Medium, boldKept);
}

void TestHeaderTextEditor::swatchColoursTheSelection_data() {
    QTest::addColumn<bool>("optionsDialog");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("inlineStyle");
    QTest::addColumn<QString>("stored");
    // Swatch 26 is #002C92. The wizard marks the run with an InlineStyle property, written as an
    // extra span, while the options dialog sets only the foreground.
    QTest::newRow("wizard") << false << "<b>abcd</b>" << true
                            << "    <b>a<font color=\"#002c92\"><span "
                               "style=\"color:#002C92\">bc</span></font>d</b>";
    QTest::newRow("options dialog")
        << true << "<b>abcd</b>" << false << "    <b>a<font color=\"#002c92\">bc</font>d</b>";
    // The red of an earlier swatch would win in print over the new colour.
    QTest::newRow("options dialog, red swatch text")
        << true << "<b><font color=\"#ff0000\"><span style=\"color:#FF0000\">abcd</span></font></b>"
        << false
        << "    <b><font color=\"#ff0000\"><span style=\"color:#FF0000\">a</span></font><font "
           "color=\"#002c92\">bc</font><font color=\"#ff0000\"><span "
           "style=\"color:#FF0000\">d</span></font></b>";
}

void TestHeaderTextEditor::swatchColoursTheSelection() {
    QFETCH(bool, optionsDialog);
    QFETCH(QString, start);
    QFETCH(bool, inlineStyle);
    QFETCH(QString, stored);
    Block b(optionsDialog);
    b.editor->setHtml(start);
    const QTextCharFormat outside = b.at(0);
    b.select(1, 3);
    // Characters 1 and 2 take the colour and must keep the bold of the start text.
    b.clickSwatch("lblColor26");
    for (int i : {1, 2}) {
        QCOMPARE(b.at(i).foreground().color(), QColor(0, 44, 146));
        QVERIFY(b.at(i).fontWeight() > QFont::Medium);
        QCOMPARE(b.at(i).stringProperty(PreWrapHTMLEditorKit::InlineStyle),
                 inlineStyle ? QStringLiteral("color:#002C92") : QString());
    }
    // Character 0 keeps its whole format, inline style included.
    QCOMPARE(b.at(0), outside);
    QCOMPARE(b.editor->storedText(), stored);
}

// Runs coloured by the wizard's swatches (with their inline element) beside
// runs of the same colour from the options dialog: once the element goes,
// neighbours with equal formats join while the colour is being set.
void TestHeaderTextEditor::swatchOverSwatchRunsOfBothEditors() {
    Block b(true);
    const QString wizardRun =
        QStringLiteral("<font color=\"#002c92\"><span style=\"color:#002C92\">%1</span></font>");
    const QString dialogRun = QStringLiteral("<font color=\"#002c92\">%1</font>");
    b.editor->setHtml(wizardRun.arg("ab") + dialogRun.arg("cd") + wizardRun.arg("ef") +
                      dialogRun.arg("gh"));
    // One selection over all eight characters of the four alternating runs.
    b.select(0, 8);
    b.clickSwatch("lblColor26");
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(b.at(i).foreground().color(), QColor(0x00, 0x2c, 0x92));
        QVERIFY(!b.at(i).hasProperty(PreWrapHTMLEditorKit::InlineStyle));
    }
    QCOMPARE(b.editor->storedText(), QStringLiteral("    <font color=\"#002c92\">abcdefgh</font>"));
}

void TestHeaderTextEditor::swatchWithoutSelection_data() {
    QTest::addColumn<bool>("optionsDialog");
    QTest::addColumn<bool>("typedColoured");
    QTest::newRow("wizard: the text typed next") << false << true;
    QTest::newRow("options dialog: nothing") << true << false;
}

// Swatch 20 is red. With a bare caret the markup stays the same in both variants; only the wizard
// colours the text typed next.
void TestHeaderTextEditor::swatchWithoutSelection() {
    QFETCH(bool, optionsDialog);
    QFETCH(bool, typedColoured);
    Block b(optionsDialog);
    b.editor->setHtml(QStringLiteral("ab"));
    b.caretAt(2);
    const QString before = b.editor->html();
    b.clickSwatch("lblColor20");
    QCOMPARE(b.editor->html(), before);
    QTest::keyClicks(b.text(), QStringLiteral("x"));
    QCOMPARE(b.at(2).foreground().style() != Qt::NoBrush, typedColoured);
    if (typedColoured)
        QCOMPARE(b.at(2).foreground().color(), QColor(255, 0, 0));
    // The b already there stays without a foreground brush in both variants.
    QCOMPARE(b.at(1).foreground().style(), Qt::NoBrush);
}

void TestHeaderTextEditor::twoGreySwatchesApplyTheSameColour() {
    Block b;
    // Resets the text each time, colours both characters and returns the inline style the swatch
    // left on the first.
    const auto grey = [&](const char* swatch) {
        b.editor->setHtml(QStringLiteral("ab"));
        b.select(0, 2);
        b.clickSwatch(swatch);
        return b.at(0).stringProperty(PreWrapHTMLEditorKit::InlineStyle);
    };
    QCOMPARE(grey("lblColor4"), QStringLiteral("color:#999999"));
    QCOMPARE(grey("lblColor"), QStringLiteral("color:#999999"));
    // Two swatches share the grey; the editor holds 30 swatches in all.
    QCOMPARE(b.editor->swatches().size(), 30);
}

void TestHeaderTextEditor::enterInsertsOneBreak() {
    Block b;
    b.editor->setHtml(QStringLiteral("<b>abcd</b>"));
    b.caretAt(2);
    // In the wizard, Return leaves a U+2028 break at the end of the first block and starts a new
    // block holding cd.
    QTest::keyClick(b.text(), Qt::Key_Return);
    QCOMPARE(b.text()->document()->firstBlock().text(), QStringLiteral("ab") + QChar(0x2028));
    // The break is followed by the editor's own new paragraph, typed into after.
    QTest::keyClicks(b.text(), QStringLiteral("x"));
    QCOMPARE(b.text()->document()->lastBlock().text(), QStringLiteral("xcd"));
    // The break ends the first line and the paragraph shows an empty one:
    // both are lines in print as well.
    QCOMPARE(b.editor->storedText(), QStringLiteral("    <b>ab<br><br>xcd</b>"));
}

void TestHeaderTextEditor::enterKeepsColourAndSizeOfTheLine_data() {
    QTest::addColumn<bool>("optionsDialog");
    QTest::addColumn<QString>("stored");
    QTest::newRow("wizard")
        << false << "    <font color=\"#ff0000\" style=\"font-size:14pt\">Red1<br><br>Red2</font>";
    QTest::newRow("options dialog")
        << true << "    <font color=\"#ff0000\" style=\"font-size:14pt\">Red1<br>Red2</font>";
}

void TestHeaderTextEditor::enterKeepsColourAndSizeOfTheLine() {
    QFETCH(bool, optionsDialog);
    QFETCH(QString, stored);
    Block b(optionsDialog);
    b.editor->setHtml(
        QStringLiteral("<font color=\"#ff0000\" style=\"font-size:14pt\">Red1</font>"));
    b.caretAt(4);
    QTest::keyClick(b.text(), Qt::Key_Return);
    QTest::keyClicks(b.text(), QStringLiteral("Red2"));
    const QString text = b.text()->document()->toPlainText();
    // The wizard's extra block shows as a second newline in plain text.
    QCOMPARE(text, QStringLiteral("Red1\n") + (optionsDialog ? "" : "\n") + "Red2");
    // Checks only the last four characters, the typed Red2.
    for (int i = int(text.size()) - 4; i < text.size(); ++i) {
        QCOMPARE(b.at(i).foreground().color(), QColor(255, 0, 0));
        QCOMPARE(points(b.at(i)), 14.0);
    }
    QCOMPARE(b.editor->storedText(), stored);
}

void TestHeaderTextEditor::enterInTheOptionsDialogRebuildsAndIsConsumed() {
    Block b(true);
    b.editor->setHtml(QStringLiteral("<b>abcd</b>"));
    b.caretAt(2);
    // In the options dialog Return puts one U+2028 inside the same block with no new block, and
    // the caret lands just after it.
    QTest::keyClick(b.text(), Qt::Key_Return);
    QCOMPARE(b.text()->document()->blockCount(), 1);
    QCOMPARE(b.text()->document()->firstBlock().text(),
             QStringLiteral("ab") + QChar(0x2028) + "cd");
    QCOMPARE(b.text()->textCursor().position(), 3);
    QCOMPARE(b.editor->storedText().count(QLatin1String("<br>")), 1);
    // Character 3, the c, keeps the bold of the run after the break.
    QVERIFY(b.at(3).fontWeight() > QFont::Medium);
}

void TestHeaderTextEditor::controlsTakeNoFocus() {
    Block b;
    // No button takes focus or acts as an auto-default button, so clicking one leaves focus, and
    // with it the selection, in the text edit.
    for (auto* button : b.host->findChildren<jtButton*>()) {
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        QVERIFY(!button->autoDefault());
    }
    // The inactive highlight equals the active one, so a selection looks the same whichever window
    // has focus.
    const QPalette p = b.text()->palette();
    QCOMPARE(p.color(QPalette::Inactive, QPalette::Highlight),
             p.color(QPalette::Active, QPalette::Highlight));
}

QTEST_MAIN(TestHeaderTextEditor)
#include "tst_headertexteditor.moc"
