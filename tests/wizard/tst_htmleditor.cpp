/*
 * Checks the HTML editor window only from outside: its size and layout, its six buttons, the save
 * and load round trip, and how the style buttons treat a selection. initTestCase must run first,
 * because it points HOME at a temporary folder, and every later test reads and writes example.html
 * there. The tests find buttons by object name and click them, then read the editor's plain text,
 * HTML or character formats.
 */
#include "wizard/htmlEditor.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

using namespace brevoria;

class TestHtmlEditor : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void frameIs500By500WithAllButtonsInside();
    void loadReadsWhatSaveWrote();
    void loadOfAMissingFileLeavesTheView();
    void styleButtonsActOnlyOnASelection();

private:
    // Looks the button up by object name, so each name passed in must be an object name the frame
    // gives its buttons.
    void click(htmlEditor& frame, const char* button) {
        QTest::mouseClick(frame.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
    }
    // Temporary folder that serves as HOME for every test in the class; it is removed when the
    // test object is destroyed.
    QTemporaryDir home;
};

void TestHtmlEditor::initTestCase() {
    // The fixed file lives in the home folder here; keep it out of the real one.
    QVERIFY(home.isValid());
    // Set before any frame exists, so the path checked below and every later test resolve inside
    // the temporary folder.
    qputenv("HOME", home.path().toLocal8Bit());
    QCOMPARE(htmlEditor::examplePath(), home.filePath(QStringLiteral("example.html")));
}

void TestHtmlEditor::frameIs500By500WithAllButtonsInside() {
    htmlEditor frame;
    // Waits until the window is really shown, so the child geometry read below comes from the
    // finished layout.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QCOMPARE(frame.size(), QSize(500, 500));
    QStringList order;
    int right = 0;
    const QList<QPushButton*> buttons = frame.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 6);
    for (QPushButton* button : buttons) {
        // Left to right in the bar, each wide enough for its text, all inside the frame.
        QVERIFY2(button->x() >= right, qPrintable(button->text()));
        // geometry().right() is x + width - 1: a button at x 10 that is 80 wide leaves right at 89
        // for the next check.
        right = button->geometry().right();
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                 qPrintable(button->text()));
        QVERIFY2(right < 500, qPrintable(button->text()));
        order << button->text();
    }
    // findChildren returns children in creation order, so this fixes both the button texts and the
    // order the frame makes them, which the x checks above tie to left-to-right order.
    QCOMPARE(order, QStringList({"Load", "Build", "Save", "Bold", "Italic", "Normal"}));
    // The text area must also end above the frame's bottom edge.
    QVERIFY(frame.editor()->geometry().bottom() < 500);
}

void TestHtmlEditor::loadReadsWhatSaveWrote() {
    htmlEditor frame;
    QCOMPARE(frame.windowTitle(), QStringLiteral("HTML Example"));
    // An empty document still gives a complete HTML text.
    click(frame, "Save");
    QFile saved(htmlEditor::examplePath());
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray empty = saved.readAll();
    saved.close();
    QVERIFY(empty.contains("<html") && empty.contains("</html>"));

    // Build puts a fixed sentence into the editor; saving it, clearing, then loading must bring
    // back the same plain text.
    click(frame, "Build");
    QCOMPARE(frame.editor()->toPlainText(), QStringLiteral("This text added in code"));
    click(frame, "Save");
    // Clearing first proves the text seen after Load came from the file and not from Build.
    frame.editor()->clear();
    click(frame, "Load");
    QCOMPARE(frame.editor()->toPlainText(), QStringLiteral("This text added in code"));
}

void TestHtmlEditor::loadOfAMissingFileLeavesTheView() {
    // With the file gone, Load has nothing to read, and the text typed next must stay.
    QFile::remove(htmlEditor::examplePath());
    htmlEditor frame;
    frame.editor()->setPlainText(QStringLiteral("kept"));
    click(frame, "Load");
    QCOMPARE(frame.editor()->toPlainText(), QStringLiteral("kept"));
}

void TestHtmlEditor::styleButtonsActOnlyOnASelection() {
    htmlEditor frame;
    frame.editor()->setPlainText(QStringLiteral("abcd"));
    QTextCursor caret(frame.editor()->document());
    // A caret at 2 with no anchor sits between b and c and selects nothing, so Bold and Italic
    // must leave the HTML unchanged.
    caret.setPosition(2);
    frame.editor()->setTextCursor(caret);
    const QString before = frame.editor()->toHtml();
    click(frame, "Bold");
    click(frame, "Italic");
    QCOMPARE(frame.editor()->toHtml(), before);

    caret.setPosition(1);
    // Anchor 1 and position 3 select "bc".
    caret.setPosition(3, QTextCursor::KeepAnchor);
    frame.editor()->setTextCursor(caret);
    click(frame, "Bold");
    click(frame, "Italic");
    // charFormat reads the character just before the cursor, so position 2 probes "b", inside the
    // selection.
    QTextCursor probe(frame.editor()->document());
    probe.setPosition(2);
    // A weight above Medium counts as bold, and at most Medium as not bold.
    QVERIFY(probe.charFormat().fontWeight() > QFont::Medium);
    QVERIFY(probe.charFormat().fontItalic());
    // Normal acts on the same selection and must clear both weight and italic.
    click(frame, "Normal");
    probe.setPosition(2);
    QVERIFY(probe.charFormat().fontWeight() <= QFont::Medium);
    QVERIFY(!probe.charFormat().fontItalic());
}

QTEST_MAIN(TestHtmlEditor)
#include "tst_htmleditor.moc"
