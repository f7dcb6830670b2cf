/*
 * Tests for the PrintApp example window, its PreviewDialog, the insets of JPrintPreviewPageBorder
 * and the static geometry helpers getLeftInset, getTopInset and getOffset on a QTextFrame. The
 * frame cases build one fixed document with framedDocument and pick its root or inner frame. They
 * compare the helpers' results while ErrorConsole captures std::cerr, so any message printed is
 * part of the check. Preview cases find dialogs by scanning the visible top-level widgets, and
 * cleanup deletes them after each case so that each count starts from zero.
 */
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/JPrintPreviewPageBorder.h"
#include "printing/PreviewDialog.h"
#include "printing/PrintApp.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <QtTest>
#include <iostream>
#include <memory>
#include <sstream>

using namespace brevoria;

namespace {
// Hidden dialogs are skipped, so only previews actually on screen count.
QList<PreviewDialog*> previews() {
    QList<PreviewDialog*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<PreviewDialog*>(w); p && !p->isHidden())
            found << p;
    return found;
}

// What the error console receives while it lives.
class ErrorConsole {
public:
    // text is declared before saved, so it is built first and its buffer exists when cerr is
    // pointed at it. The destructor body puts the old buffer back before text is destroyed.
    ErrorConsole() : saved(std::cerr.rdbuf(text.rdbuf())) {}
    ~ErrorConsole() { std::cerr.rdbuf(saved); }
    QString written() const { return QString::fromStdString(text.str()); }

private:
    std::ostringstream text;
    std::streambuf* saved;
};

// A line of exactly the given height, followed by the given gap.
QTextBlockFormat fixedLine(double height, double gapBelow = 0) {
    QTextBlockFormat format;
    format.setLineHeight(height, QTextBlockFormat::FixedHeight);
    format.setBottomMargin(gapBelow);
    return format;
}

// Root frame (margin 8): a 20-point line, a frame (margins 10 left and 7
// top, border 2, padding 4) holding a 20-point line with a gap of 6 below
// and a line indented by 12, then the block that follows every frame.
std::unique_ptr<QTextDocument> framedDocument() {
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(8);
    QTextCursor cursor(document.get());
    cursor.setBlockFormat(fixedLine(20));
    cursor.insertText(QStringLiteral("Before the frame"));
    QTextFrameFormat frame;
    frame.setMargin(10);
    frame.setTopMargin(7);
    frame.setBorder(2);
    frame.setPadding(4);
    cursor.insertFrame(frame);
    // After insertFrame the cursor sits at the start of the new frame, so this block and the next
    // one go inside it.
    cursor.setBlockFormat(fixedLine(20, 6));
    cursor.insertText(QStringLiteral("First line inside"));
    QTextBlockFormat indented = fixedLine(20);
    indented.setLeftMargin(12);
    cursor.insertBlock(indented);
    cursor.insertText(QStringLiteral("Indented line inside"));
    // Setting the width lays the document out, and getOffset reads that layout; the "layout"
    // failure case undoes it with a null page size.
    document->setTextWidth(300);
    return document;
}

QTextFrame* innerFrame(QTextDocument& document) {
    const QList<QTextFrame*> frames = document.rootFrame()->childFrames();
    // Gives the root's first child frame, or null when there is none.
    return frames.isEmpty() ? nullptr : frames.first();
}
} // namespace

class tst_printapp : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qDeleteAll(previews()); }
    void previewByButtonAndF2_data();
    void previewByButtonAndF2();
    void sourcesApplyOnlyOnRequest();
    void pageBorderInsets_data();
    void pageBorderInsets();
    void frameInsetsAndOffsets_data();
    void frameInsetsAndOffsets();
    void noSuchValueGivesZero_data();
    void noSuchValueGivesZero();
    void previewBackground();
};

void tst_printapp::previewByButtonAndF2_data() {
    QTest::addColumn<bool>("key");
    QTest::newRow("button") << false;
    QTest::newRow("F2") << true;
}

void tst_printapp::previewByButtonAndF2() {
    QFETCH(bool, key);
    PrintApp window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Printer example"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // F2 goes to the editor and the button is clicked directly; both routes must open exactly one
    // dialog.
    if (key)
        QTest::keyClick(window.editor, Qt::Key_F2);
    else
        QTest::mouseClick(window.btnPreview, Qt::LeftButton);
    const QList<PreviewDialog*> open = previews();
    QCOMPARE(open.size(), 1);
    PreviewDialog* preview = open.first();
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview"));
    QCOMPARE(preview->pnlPreview->getPageWidth(), 612);
    // The preview uses a 612-point page with a bottom margin of 43.
    QCOMPARE(preview->pnlPreview->getMargins().bottom, 43);
    QVERIFY(preview->pnlPreview->document()->toPlainText().contains(
        QStringLiteral("Press F2 to see Print Preview")));
}

void tst_printapp::sourcesApplyOnlyOnRequest() {
    PrintApp window;
    window.show();
    window.tab->setCurrentIndex(1);
    window.editorSource->setPlainText(QStringLiteral("<p>Changed page</p>"));
    QVERIFY(!window.editor->toPlainText().contains(QStringLiteral("Changed page")));
    QTest::mouseClick(window.btnApply, Qt::LeftButton);
    // Only Apply copies the source into the editor, which then shows its plain text, and Apply
    // switches back to the first tab.
    QCOMPARE(window.editor->toPlainText(), QStringLiteral("Changed page"));
    QCOMPARE(window.tab->currentIndex(), 0);
    // htmlString is class-wide, so it is put back to the sample page for the cases that follow.
    PrintApp::htmlString = PrintApp::samplePage();
}

void tst_printapp::pageBorderInsets_data() {
    QTest::addColumn<QList<int>>("arguments");
    QTest::addColumn<QMargins>("insets"); // left, top, right, bottom
    QTest::addColumn<int>("borderWidth");
    QTest::addColumn<int>("distance");
    // Right: the border width and the distance / 1.5 rounded up.
    QTest::newRow("no argument") << QList<int>{} << QMargins(1, 1, 5, 6) << 1 << 5;
    // A single argument leaves the defaults of 1 and 5 in place, so this row matches the row with
    // no arguments.
    QTest::newRow("one argument, not used") << QList<int>{9} << QMargins(1, 1, 5, 6) << 1 << 5;
    // Left and top are the border width and the bottom is border width plus distance, 2 + 3 = 5;
    // the right is 2 + ceil(3 / 1.5) = 4.
    QTest::newRow("2, 3") << QList<int>{2, 3} << QMargins(2, 2, 4, 5) << 2 << 3;
    QTest::newRow("0, 4") << QList<int>{0, 4} << QMargins(0, 0, 3, 4) << 0 << 4;
    QTest::newRow("3, 0") << QList<int>{3, 0} << QMargins(3, 3, 3, 3) << 3 << 0;
}

void tst_printapp::pageBorderInsets() {
    QFETCH(QList<int>, arguments);
    QFETCH(QMargins, insets);
    QFETCH(int, borderWidth);
    QFETCH(int, distance);
    // The constructor is chosen by the number of arguments the row holds.
    const JPrintPreviewPageBorder border =
        arguments.isEmpty()     ? JPrintPreviewPageBorder()
        : arguments.size() == 1 ? JPrintPreviewPageBorder(arguments[0])
                                : JPrintPreviewPageBorder(arguments[0], arguments[1]);
    QWidget page;
    QCOMPARE(border.getBorderInsets(&page), insets);
    // A null component gives the same insets as a real widget.
    QCOMPARE(border.getBorderInsets(nullptr), insets);
    QCOMPARE(border.getBorderWidth(), borderWidth);
    QCOMPARE(border.getDistance(), distance);
}

void tst_printapp::frameInsetsAndOffsets_data() {
    QTest::addColumn<bool>("inner");
    QTest::addColumn<int>("leftInset");
    QTest::addColumn<int>("topInset");
    QTest::addColumn<int>("axis");
    QTest::addColumn<int>("child");
    QTest::addColumn<int>("offset");
    const int x = PrintApp::X_AXIS;
    const int y = PrintApp::Y_AXIS;
    // The root frame's insets are the document margin of 8 on both sides.
    QTest::newRow("root, first line") << false << 8 << 8 << y << 0 << 0;
    // The frame starts below the 20-point first line.
    QTest::newRow("root, the frame below it") << false << 8 << 8 << y << 1 << 20;
    QTest::newRow("root, the frame's left") << false << 8 << 8 << x << 1 << 0;
    // The frame is 7 + 2 + 4 + 20 + 6 + 20 + 4 + 2 + 10 = 75 tall.
    QTest::newRow("root, the block after the frame") << false << 8 << 8 << y << 2 << 95;
    // The inner insets add margin, border and padding: left 10 + 2 + 4 = 16, top 7 + 2 + 4 = 13.
    QTest::newRow("frame, first line") << true << 16 << 13 << y << 0 << 0;
    // The second line follows the first line's 20 points plus its gap of 6.
    QTest::newRow("frame, second line") << true << 16 << 13 << y << 1 << 26;
    QTest::newRow("frame, first line's left") << true << 16 << 13 << x << 0 << 0;
}

void tst_printapp::frameInsetsAndOffsets() {
    QFETCH(bool, inner);
    QFETCH(int, leftInset);
    QFETCH(int, topInset);
    QFETCH(int, axis);
    QFETCH(int, child);
    QFETCH(int, offset);
    const auto document = framedDocument();
    const QTextFrame* frame = inner ? innerFrame(*document) : document->rootFrame();
    QVERIFY(frame);
    // Opened after the document is built, so only the helpers' output is captured, and that output
    // must be empty.
    ErrorConsole console;
    QCOMPARE(PrintApp::getLeftInset(frame), leftInset);
    QCOMPARE(PrintApp::getTopInset(frame), topInset);
    QCOMPARE(PrintApp::getOffset(frame, axis, child), offset);
    QCOMPARE(console.written(), QString());
}

void tst_printapp::noSuchValueGivesZero_data() {
    QTest::addColumn<QString>("failure");
    QTest::newRow("no frame") << "no frame";
    QTest::newRow("child past the last") << "child";
    QTest::newRow("negative child") << "negative";
    QTest::newRow("no such axis") << "axis";
    QTest::newRow("not laid out") << "layout";
}

void tst_printapp::noSuchValueGivesZero() {
    QFETCH(QString, failure);
    const auto document = framedDocument();
    const QTextFrame* frame = innerFrame(*document);
    int axis = PrintApp::Y_AXIS;
    // Child 1 of the inner frame is its second line, a valid child, so only the failure chosen
    // below breaks the call.
    int child = 1;
    if (failure == QLatin1String("no frame"))
        frame = nullptr;
    else if (failure == QLatin1String("child"))
        child = 2; // the frame holds two lines
    else if (failure == QLatin1String("negative"))
        child = -1;
    else if (failure == QLatin1String("axis"))
        axis = 2;
    else
        document->setPageSize(QSizeF(0, 0)); // the layout lays nothing out at a null size
    ErrorConsole console;
    // Each failure makes getOffset return 0 and write exactly one line that starts with its own
    // name.
    QCOMPARE(PrintApp::getOffset(frame, axis, child), 0);
    QCOMPARE(console.written().count(QLatin1Char('\n')), 1);
    QVERIFY(console.written().startsWith(QStringLiteral("PrintApp.getOffset: ")));
    if (!frame) {
        // With a null frame, both inset helpers also return 0 and write one line each, for three
        // lines in all.
        QCOMPARE(PrintApp::getLeftInset(frame), 0);
        QCOMPARE(PrintApp::getTopInset(frame), 0);
        QCOMPARE(console.written().count(QLatin1Char('\n')), 3);
    }
}

// The preview window sets its own background in place of the frame's dark one.
void tst_printapp::previewBackground() {
    const HtmlView page(QStringLiteral("<p>One short page</p>"));
    PreviewDialog window(nullptr, page);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // grab paints only the pages' panel, so both sampled points lie outside any page, 5 pixels in
    // from either edge.
    const QImage shot = window.pnlPreview->grab().toImage();
    // Left of the first page and between the pages' column and the right edge.
    for (const QPoint at : {QPoint(5, 100), QPoint(shot.width() - 5, 100)})
        QCOMPARE(shot.pixelColor(at), QColor(96, 110, 120));
}

QTEST_MAIN(tst_printapp)
#include "tst_printapp.moc"
