/*
 * Qt Test cases for the print preview window PR, its page painter EditorPanePrinter and the
 * PageSetupPanel. Cases that read settings first open a test::TestDatabase and set _var values
 * such as the paper format. They then build a PR, either directly with AddText or through
 * PR::open, and read back page sizes, widget geometry, page counts or a printed PDF. Pages exist
 * only once pnlPreview is non-null, so cases that open the window asynchronously wait for it
 * before counting pages. The page setup cases build a PageSetupPanel on its own and check its
 * spinner steps and limits, and the margins and paper it reports in points.
 */
#include "RunEventLoop.h"
#include "TestDatabase.h"
#include "base/_var.h"
#include "controls/jtButton.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/PR.h"
#include "printing/PageSetupPanel.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>
#include <sstream>

using namespace brevoria;

namespace {

// Builds one numbered paragraph per line, starting at 1, so 3 gives a short page while 120 or more
// spreads over several pages; zero or a negative count gives an empty string.
QString longDocument(int lines) {
    QString html;
    for (int i = 1; i <= lines; ++i)
        html += QStringLiteral("<p>Line %1 of a long document</p>").arg(i);
    return html;
}

// Whether the preview window had its pages when it was first painted.
class FirstPaint : public QObject {
public:
    // Stays null until the test assigns it after PR::open; until then every paint is ignored.
    PR* window = nullptr;
    bool painted = false;
    // Records whether pnlPreview existed at the first paint only, because painted is set at the
    // same time and later paints are skipped.
    bool withPages = false;

protected:
    // Installed on qApp, the filter sees every object's events, so non-widgets are dropped and
    // widget->window() matches any child of the preview. Returning false lets each paint go
    // through as usual.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !painted && window && widget &&
            widget->window() == window) {
            painted = true;
            withPages = window->pnlPreview != nullptr;
        }
        return false;
    }
};

// Restarts the search one byte after each hit, so overlapping matches count too: "aaa" holds "aa"
// twice.
int count(const QByteArray& data, const QByteArray& what) {
    int n = 0;
    for (qsizetype at = data.indexOf(what); at >= 0; at = data.indexOf(what, at + 1))
        ++n;
    return n;
}

} // namespace

class tst_preview : public QObject {
    Q_OBJECT
private slots:
    void paperFromTheSetting_data();
    void paperFromTheSetting();
    void windowAndToolbar();
    void packedToItsPreferredSize();
    void documentPreviewTitleAndNormalSize();
    void windowShowsBeforeItsPages();
    void printsIntoAPdf();
    void pageSetupSpinners();
    void pageSetupMarginsAndPaper_data();
    void pageSetupMarginsAndPaper();
};

// A lower-case "a4" is not recognised and falls back to 612 x 792, like the row with no setting.
void tst_preview::paperFromTheSetting_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("absent");
    QTest::addColumn<QSize>("page");
    QTest::newRow("A4") << "A4" << false << QSize(594, 841);
    QTest::newRow("Letter") << "Letter" << false << QSize(612, 792);
    QTest::newRow("a4") << "a4" << false << QSize(612, 792);
    QTest::newRow("none") << QString() << true << QSize(612, 792);
}

void tst_preview::paperFromTheSetting() {
    QFETCH(QString, format);
    QFETCH(bool, absent);
    QFETCH(QSize, page);
    test::TestDatabase db;
    // The "none" row leaves psPaperFormat as the fresh test database left it.
    if (!absent)
        _var::psPaperFormat = format;
    PR window;
    window.AddText(HtmlView(longDocument(3)));
    QCOMPARE(QSize(window.pnlPreview->getPageWidth(), window.pnlPreview->getPageHeight()), page);
    // For A4 this is 594 - 60 = 534 points across and 841 - 85 = 756 points down; the 85 is the
    // top margin of 30 plus the bottom margin of 55 checked below.
    QCOMPARE(window.pnlPreview->printableWidth(), page.width() - 60);
    QCOMPARE(window.pnlPreview->printableHeight(), page.height() - 85);
    // The caller's own margins read 55 at the bottom afterwards.
    QCOMPARE(window.margins.bottom, 55);
    QCOMPARE(window.margins.top, 30);
}

void tst_preview::windowAndToolbar() {
    test::TestDatabase db;
    PR window;
    window.AddText(HtmlView(longDocument(120)));
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.windowTitle().isEmpty());
    QVERIFY(window.testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!window.pnlPageSetupPanel->isVisible());
    // The print button is 94 x 51 and jtButton6 fills the rest of its row: at a width of 900 it is
    // 806 wide, starting at x = 94.
    QCOMPARE(window.btnPrint->size(), QSize(94, 51));
    QCOMPARE(window.jtButton6->y(), window.btnPrint->y());
    QCOMPARE(window.jtButton6->x(), window.btnPrint->x() + 94);
    QCOMPARE(window.jtButton6->width(), window.width() - 94);
    // Each click on a scroll arrow moves the pages by 16 pixels.
    QCOMPARE(window.jScrollPane1->verticalScrollBar()->singleStep(), 16);
    // The pages stand centred in the scrolled area.
    const QRect preview = window.pnlPreview->geometry();
    // One pixel of slack allows for integer rounding when a width is odd.
    QVERIFY(qAbs(preview.center().x() - window.pnl->width() / 2) <= 1);
    QVERIFY(window.pnlPreview->getNumberOfPages() >= 2);
    // The filler does nothing.
    QTest::mouseClick(window.jtButton6, Qt::LeftButton);
    QVERIFY(window.isVisible());
}

void tst_preview::packedToItsPreferredSize() {
    test::TestDatabase db;
    PR window;
    // The toolbar's 94 + 606, and 51 + 444 + 24 from top to bottom.
    QCOMPARE(window.size(), QSize(700, 519));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The scroll pane starts under the 51-pixel toolbar and leaves 24 pixels below it: 51 + 444 +
    // 24 = 519.
    QCOMPARE(window.jScrollPane1->geometry(), QRect(0, 51, 700, 444));
    // Packing does not hold the window at that size.
    window.resize(700, 300);
    // QTRY waits for the layout to follow the resize: 300 - 51 - 24 = 225.
    QTRY_COMPARE(window.jScrollPane1->height(), 300 - 51 - 24);
}

void tst_preview::documentPreviewTitleAndNormalSize() {
    test::TestDatabase db;
    // A QPointer is used because the window deletes itself on close and the pointer must turn null
    // instead of dangling.
    QPointer<PR> window = PR::open(longDocument(120));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A blank title bar, not the program's name.
    QVERIFY(window->windowTitle().isEmpty());
    QCOMPARE(window->windowHandle()->title(), QStringLiteral(" "));
    // Un-maximised, the window goes back to its packed size.
    window->showNormal();
    // Back in the normal state, the window must return to the size that packing gave it, with the
    // scroll pane 444 tall again.
    QTRY_COMPARE(window->size(), QSize(700, 519));
    QCOMPARE(window->jScrollPane1->height(), 444);
    window->close();
    // WA_DeleteOnClose deletes through deleteLater, so the test waits for the event loop to clear
    // the pointer.
    QTRY_VERIFY(!window);
}

// A long document takes its time to lay out: the window is painted first,
// and the pages follow without any input. Print before they are there
// prints them all.
void tst_preview::windowShowsBeforeItsPages() {
    test::TestDatabase db;
    FirstPaint watch;
    // The filter goes in before PR::open, and window is set before the event loop runs again, so
    // the first paint of the preview cannot be missed.
    qApp->installEventFilter(&watch);
    QPointer<PR> window = PR::open(longDocument(300));
    watch.window = window;
    QVERIFY(test::runEventLoopUntil([&] { return watch.painted; }));
    // Removed at once, so later paints do not reach watch, which lives only in this function.
    qApp->removeEventFilter(&watch);
    QVERIFY(!watch.withPages);
    // Only the event loop runs here, no input: the pages must arrive on their own.
    QVERIFY(test::runEventLoopUntil([&] { return window->pnlPreview != nullptr; }));
    QVERIFY(window->pnlPreview->getNumberOfPages() >= 6);
    window->close();
    QTRY_VERIFY(!window);

    std::ostringstream errors;
    // Anything the printer reports during the early click goes to a local stream; the stream is
    // reset to nullptr before errors leaves scope.
    EditorPanePrinter::errorStream = &errors;
    window = PR::open(longDocument(300));
    // The click comes straight after open, before the event loop has run, so the pages may not
    // exist yet; afterwards they must, all of them.
    QTest::mouseClick(window->btnPrint, Qt::LeftButton);
    EditorPanePrinter::errorStream = nullptr;
    QVERIFY(window->pnlPreview);
    QVERIFY(window->pnlPreview->getNumberOfPages() >= 6);
    window->close();
    QTRY_VERIFY(!window);
}

void tst_preview::printsIntoAPdf() {
    test::TestDatabase db;
    PR window;
    window.AddText(HtmlView(longDocument(150)));
    EditorPanePrinter* preview = window.pnlPreview;
    const int pages = preview->getNumberOfPages();
    QVERIFY(pages >= 3);
    const QString file = db.dir() + QStringLiteral("/out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QVERIFY(preview->print(printer));
    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    // The page object marker may be followed by a newline, a carriage return or a space; "/Type
    // /Pages" matches none of the three, because an "s" follows.
    QCOMPARE(count(data, "/Type /Page\n") + count(data, "/Type /Page\r") +
                 count(data, "/Type /Page "),
             pages);
    // The sheet is the 612 x 792 point page that the preview laid out.
    QVERIFY(data.contains("/MediaBox [0 0 612.000000 792.000000]"));
    // Text with embedded fonts, not pictures of the pages.
    QVERIFY(data.contains("/FontFile2"));
    QVERIFY(!data.contains("/Subtype /Image"));
}

void tst_preview::pageSetupSpinners() {
    PageSetupPanel panel;
    QDoubleSpinBox* top = panel.spnrMarginTop;
    // The margin starts at a quarter inch and each step moves it by half an inch.
    QCOMPARE(top->value(), 0.25);
    top->stepDown(); // 0.25 - 0.5 leaves the range: refused, not clamped
    QCOMPARE(top->value(), 0.25);
    QList<double> reached;
    for (int i = 0; i < 5; ++i) {
        top->stepUp();
        reached << top->value();
    }
    // After 1.75, a further step would pass the maximum, so it is refused just as at the bottom.
    QCOMPARE(reached, QList<double>({0.75, 1.25, 1.75, 1.75, 1.75}));
    panel.spnrPaperWidth->setValue(1998);
    panel.spnrPaperWidth->stepUp();
    // A step past the top of the paper width is refused as well.
    QCOMPARE(panel.spnrPaperWidth->value(), 1998);
    // Restore default: Letter and a quarter inch everywhere.
    QTest::mouseClick(panel.btnRestoreDefault, Qt::LeftButton);
    QCOMPARE(panel.spnrPaperWidth->value(), 612);
    QCOMPARE(panel.spnrPaperHeight->value(), 792);
    QCOMPARE(top->value(), 0.25);
}

void tst_preview::pageSetupMarginsAndPaper_data() {
    QTest::addColumn<QString>("side");
    QTest::addColumn<double>("inches");
    QTest::addColumn<int>("points");
    // Inches become points at 72 a point per inch, cut to whole numbers: 0.15 * 72 = 10.8 gives
    // 10, 1.1 * 72 = 79.2 gives 79, 0.6 * 72 = 43.2 gives 43.
    QTest::newRow("top 0.15") << "top" << 0.15 << 10;
    QTest::newRow("left 0.25") << "left" << 0.25 << 18;
    QTest::newRow("left 0.15") << "left" << 0.15 << 10;
    QTest::newRow("left 2.0") << "left" << 2.0 << 144;
    QTest::newRow("bottom 1.1") << "bottom" << 1.1 << 79;
    QTest::newRow("bottom 2.0") << "bottom" << 2.0 << 144;
    QTest::newRow("right 0.6") << "right" << 0.6 << 43;
    QTest::newRow("right 0.15") << "right" << 0.15 << 10;
}

void tst_preview::pageSetupMarginsAndPaper() {
    QFETCH(QString, side);
    QFETCH(double, inches);
    QFETCH(int, points);
    PageSetupPanel panel;
    const QMap<QString, QDoubleSpinBox*> spinners{{"top", panel.spnrMarginTop},
                                                  {"left", panel.spnrMarginLeft},
                                                  {"bottom", panel.spnrMarginBottom},
                                                  {"right", panel.spnrMarginRight}};
    // QMap::value would give null for an unknown side; only the four keys above appear in the
    // rows.
    spinners.value(side)->setValue(inches);
    PageMargins& margins = panel.getMargins();
    // The others keep their quarter inch.
    const auto expected = [&](const char* name) { return side == name ? points : 18; };
    QCOMPARE(margins.top, expected("top"));
    QCOMPARE(margins.left, expected("left"));
    QCOMPARE(margins.bottom, expected("bottom"));
    QCOMPARE(margins.right, expected("right"));
    // getMargins hands back the same object on every call, so changes made through the reference
    // are the panel's own.
    QCOMPARE(&panel.getMargins(), &margins);
    panel.spnrPaperHeight->setValue(845);
    panel.spnrPaperWidth->setValue(600);
    Paper& paper = panel.getPaper();
    QCOMPARE(paper.height, 845.0);
    QCOMPARE(paper.width, 600.0);
    // The imageable area stays one inch inside a 612 x 792 sheet (612 - 144 = 468, 792 - 144 =
    // 648), although width and height were just changed.
    QCOMPARE(paper.imageable, QRectF(72, 72, 468, 648));
    QCOMPARE(&panel.getPaper(), &paper);
}

QTEST_MAIN(tst_preview)
#include "tst_preview.moc"
