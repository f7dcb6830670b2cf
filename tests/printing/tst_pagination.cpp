#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/_var.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/Invoice3.h"
#include "printing/PagePanel.h"
#include "printing/Pagination.h"
#include "printing/PaintRecorder.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <memory>

using namespace brevoria;

namespace {

constexpr int kPaperWidth = 300;
constexpr int kMargin = 30;
constexpr int kWidth = kPaperWidth - 2 * kMargin;

QString paragraphs(int count) {
    QString html;
    for (int i = 1; i <= count; ++i)
        html += QStringLiteral("<p>Line %1 of the document</p>").arg(i);
    return html;
}

// The document as the preview lays it out, at the printable width.
std::unique_ptr<QTextDocument> laidOut(const QString& html, int width = kWidth) {
    auto document = std::make_unique<QTextDocument>();
    HtmlView::prepare(*document);
    document->setHtml(html);
    document->setTextWidth(width);
    return document;
}

// A block's line in document coordinates.
QRectF lineRect(const QTextDocument& document, const QTextBlock& block, int line) {
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
    return block.layout()->lineAt(line).rect().translated(origin);
}

// Every text line's exact rectangle in document coordinates; with withText,
// only the lines that hold some text.
QList<QRectF> exactLineRects(const QTextDocument& document, bool withText = false) {
    QList<QRectF> rects;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            if (!withText || block.layout()->lineAt(i).textLength() > 0)
                rects << lineRect(document, block, i);
    return rects;
}

// The same, truncated once.
QList<QRect> lineRects(const QTextDocument& document, bool withText = false) {
    QList<QRect> rects;
    for (const QRectF& r : exactLineRects(document, withText))
        rects << QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
    return rects;
}

QPainterPath rectPath(const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

// Shapes as point sets, compared by subtraction: an intersection of shapes
// keeps the edges they share.
bool samePoints(const QPainterPath& a, const QPainterPath& b) {
    return a.subtracted(b).isEmpty() && b.subtracted(a).isEmpty();
}

// Whether every point of the rectangle lies in the shape.
bool covers(const QPainterPath& shape, const QRectF& r) {
    return rectPath(r).subtracted(shape).isEmpty();
}

// Whether no point of the rectangle lies in the shape, its edges aside.
bool leavesOut(const QPainterPath& shape, const QRectF& r) {
    const QPainterPath piece = rectPath(r);
    return piece.subtracted(piece.subtracted(shape)).isEmpty();
}

int documentHeight(const QString& html) {
    return int(laidOut(html)->size().height());
}

struct Printer {
    HtmlView view;
    PageMargins margins{kMargin, kMargin, kMargin, kMargin};
    EditorPanePrinter printer;
    Printer(const QString& html, const Paper& paper) : view(html), printer(view, paper, margins) {}
    Printer(const QString& html, double paperHeight)
        : Printer(html, Paper{kPaperWidth, paperHeight, {}}) {}
    QImage page(int index) {
        QImage image(printer.getPageWidth(), printer.getPageHeight(), QImage::Format_RGB32);
        image.fill(Qt::gray);
        QPainter painter(&image);
        printer.print(painter, index);
        return image;
    }
};

// A rendered invoice with the given number of lines.
QString invoice(int lines) {
    test::TestDatabase db;
    _var::UcitajParametre();
    db.insert("Customers", {"Code", "Name", "Active"}, {"C1", "Customer with a name", "1"});
    test::insertDocument(db, {.no = "T-1"},
                         test::sampleLines(lines, QStringLiteral("Product %1"), 5));
    return Invoice3::html(1, 1);
}

// A page height whose bottom edge runs through the second of two lines of
// one block that end and begin within the same whole point, below the given
// y; -1 when there are none.
int edgeThroughASharedPoint(const QString& html, int width, double below) {
    const auto document = laidOut(html, width);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (int i = 1; i < block.layout()->lineCount(); ++i) {
            const QRectF first = lineRect(*document, block, i - 1);
            const QRectF second = lineRect(*document, block, i);
            if (second.top() > below && std::floor(second.top()) < first.bottom())
                return int(second.top()) + 1;
        }
    return -1;
}

// The yardstick: one hit test at every x along a probe line, on the lines
// the pagination answers for a point. A line counts by the whole points that
// cover it and is left out from its exact top to its exact bottom.
struct PerXScan {
    const Pagination& pagination;
    int pageWidth;
    int width;
    int height;

    // The probe moves up to the top of each line it meets that reaches
    // below the desired end; a line taller than the page never moves it.
    int endPageY(int start) const {
        const int desired = start + height;
        int probe = desired;
        for (int x = 1; x < pageWidth; ++x) {
            const auto line = pagination.getLeafViewAtPoint(QPoint(x, probe));
            if (line && line->cover.height() <= height && line->cover.bottom() + 1 > desired)
                probe = std::min(probe, line->cover.y());
        }
        return probe;
    }

    // The printable area less every line that the top or the bottom edge
    // runs through.
    QPainterPath shape(int start) const {
        QList<QRectF> cut;
        for (const int edge : {start, start + height})
            for (int x = 1; x < width; ++x) {
                const auto line = pagination.getLeafViewAtPoint(QPoint(x, edge));
                if (!line || !(line->exact.top() < edge && edge < line->exact.bottom()))
                    continue;
                const QRectF r(line->cover.x(), line->exact.y() - start, line->cover.width(),
                               line->exact.height());
                if (!cut.contains(r))
                    cut << r;
            }
        QPainterPath area = rectPath(QRectF(0, 0, width, height));
        for (const QRectF& r : cut)
            area = area.subtracted(rectPath(r));
        return area;
    }
};

// The pages against the per-x scan: each begins where the one before ends,
// ends where the scan ends a page from its start and leaves out what the
// scan leaves out; the last is the first whose printable height reaches the
// document's end. Shapes compare as point sets. Counts the pages that leave
// some line out.
void compareWithPerXScan(const Pagination& pagination, int pageWidth, int width, int height,
                         int& cutPages) {
    const PerXScan scan{pagination, pageWidth, width, height};
    const QList<Pagination::Page> pages = pagination.calculatePageInfo();
    QVERIFY(!pages.isEmpty());
    int start = 0;
    for (int i = 0; i < pages.size(); ++i) {
        const QString where = QStringLiteral("page %1 of height %2").arg(i).arg(height);
        QCOMPARE(pages[i].startY, start);
        QCOMPARE(pages[i].endY, scan.endPageY(start));
        const QPainterPath shape = scan.shape(start);
        QVERIFY2(samePoints(pages[i].shape, shape), qPrintable(where));
        QVERIFY2((start + height >= pagination.documentHeight()) == (i == pages.size() - 1),
                 qPrintable(where));
        if (!covers(shape, QRectF(0, 0, width, height)))
            ++cutPages;
        start = pages[i].endY;
    }
}

// The pixels in the area of an image that the test picks.
template <typename Pick> int pixels(const QImage& image, const QRect& area, Pick pick) {
    int count = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += pick(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Non-white pixels in the area of an image.
int inked(const QImage& image, const QRect& area) {
    return pixels(image, area, [](const QColor& c) { return c != QColor(Qt::white); });
}

// Pixels darker than the line table's grey borders: ink of some text.
int textInk(const QImage& image, const QRect& area) {
    return pixels(image, area, [](const QColor& c) { return qGray(c.rgb()) < 150; });
}

// The printable area of a page in sheet coordinates for a document rectangle.
QRect onSheet(const QRect& documentRect, int pageStart) {
    return documentRect.translated(kMargin, kMargin - pageStart);
}

} // namespace

class tst_pagination : public QObject {
    Q_OBJECT
private slots:
    void exactlyOnePageTall();
    void slightlyTallerBreaksAtTheCrossingLine();
    void pictureTallerThanThePage();
    void shortCellBesideTallOneOnBothPages();
    void pageEndsFollowTheLines_data();
    void pageEndsFollowTheLines();
    void everyLineWholeOnExactlyOnePage_data();
    void everyLineWholeOnExactlyOnePage();
    void noPrintableHeightGivesOnePage();
    void cutLinesAreNotDrawnWhereCut_data();
    void cutLinesAreNotDrawnWhereCut();
    void noSliverOfACutLineAt300Dpi_data();
    void noSliverOfACutLineAt300Dpi();
    void captionsAndLabels();
    void noSuchPage();
    void leafViewAtAPoint();
    void sourceChangesDoNotReachThePages();
    void sameAsThePerXScan_data();
    void sameAsThePerXScan();

private:
    QTemporaryDir pictures;
};

void tst_pagination::exactlyOnePageTall() {
    const QString html = paragraphs(12);
    const int height = documentHeight(html);
    // The bottom margin gains 25 points for the page numbers.
    Printer p(html, height + kMargin + kMargin + 25);
    QCOMPARE(p.printer.printableHeight(), height);
    QCOMPARE(p.printer.getNumberOfPages(), 1);
    QCOMPARE(p.margins.bottom, kMargin + 25);
}

void tst_pagination::slightlyTallerBreaksAtTheCrossingLine() {
    const QString html = paragraphs(12);
    const QList<QRect> lines = lineRects(*laidOut(html));
    // The bottom edge runs one point above the last line's bottom.
    Printer p(html, lines.last().bottom() + kMargin + kMargin + 25);
    const int h = p.printer.printableHeight();
    QCOMPARE(p.printer.getNumberOfPages(), 2);
    QRect crossing;
    for (const QRect& line : lines)
        if (line.y() < h && line.y() + line.height() > h)
            crossing = line;
    QVERIFY(crossing.isValid());
    QCOMPARE(p.printer.page(0)->pageStartY, 0);
    QCOMPARE(p.printer.page(1)->pageStartY, crossing.y());
    // Cut out of page 1, whole at the top of page 2; the line above it stays.
    const QImage first = p.page(0);
    const QImage second = p.page(1);
    QCOMPARE(inked(first, onSheet(crossing, 0)), 0);
    QVERIFY(inked(second, onSheet(crossing, crossing.y())) > 0);
    const QRect above = lines[lines.indexOf(crossing) - 1];
    QVERIFY(inked(first, onSheet(above, 0)) > 0);
}

void tst_pagination::pictureTallerThanThePage() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tall.png"));
    QImage picture(40, 600, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QVERIFY(picture.save(file));
    const int h = 300;
    const QString html =
        paragraphs(3) + QStringLiteral("<p><img src='file:%1'></p>").arg(file) + paragraphs(3);
    const auto document = laidOut(html);
    const Pagination pagination(document.get(), kPaperWidth, kWidth, h);
    QRectF tall;
    for (const QRectF& line : exactLineRects(*document))
        if (line.height() > h)
            tall = line;
    QVERIFY(tall.isValid());
    const QList<Pagination::Page> pages = pagination.calculatePageInfo();
    QVERIFY(pages.size() >= 2);
    int cut = 0;
    for (const Pagination::Page& page : pages) {
        const bool crossesTop = tall.top() < page.startY && page.startY < tall.bottom();
        const bool crossesBottom = tall.top() < page.startY + h && page.startY + h < tall.bottom();
        // It never moves a page end, and every page it crosses leaves it out.
        if (crossesTop || crossesBottom) {
            ++cut;
            QVERIFY(leavesOut(page.shape, tall.translated(0, -page.startY)));
        }
    }
    QVERIFY(cut >= 2);
    QCOMPARE(pages[1].startY, h);
}

void tst_pagination::shortCellBesideTallOneOnBothPages() {
    const QString html =
        paragraphs(2) + QStringLiteral("<table width=\"100%\"><tr><td valign=\"top\"><span "
                                       "style=\"font-size:60pt\">Tall</span></td><td "
                                       "valign=\"top\">short</td></tr></table>");
    const auto document = laidOut(html);
    const QList<QRectF> lines = exactLineRects(*document);
    QRectF tall;
    QRectF shortLine;
    for (const QRectF& line : lines) {
        if (line.height() > 50)
            tall = line;
    }
    for (const QRectF& line : lines)
        if (int(line.y()) == int(tall.y()) && line.x() > tall.x())
            shortLine = line;
    QVERIFY(tall.isValid() && shortLine.isValid());
    // The bottom edge runs through the tall line, below the short one.
    const int h = int(tall.bottom()) - 5;
    QVERIFY(h >= tall.height() && h > shortLine.bottom());
    const Pagination pagination(document.get(), kPaperWidth, kWidth, h);
    const QList<Pagination::Page> pages = pagination.calculatePageInfo();
    QVERIFY(pages.size() >= 2);
    QCOMPARE(pages[1].startY, int(tall.y()));
    QVERIFY(covers(pages[0].shape, shortLine));
    QVERIFY(covers(pages[1].shape, shortLine.translated(0, -pages[1].startY)));
    QVERIFY(leavesOut(pages[0].shape, tall));
}

void tst_pagination::pageEndsFollowTheLines_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("height");
    QTest::newRow("paragraphs") << paragraphs(40) << 200;
    QString table = QStringLiteral("<table border=\"1\" width=\"100%\">");
    for (int i = 0; i < 30; ++i)
        table += QStringLiteral("<tr><td>%1</td><td>Row %1 with a longer text that wraps over "
                                "the cell</td></tr>")
                     .arg(i);
    QTest::newRow("table") << table + QStringLiteral("</table>") << 250;
    QTest::newRow("one line per page") << paragraphs(5) << 20;
}

void tst_pagination::pageEndsFollowTheLines() {
    QFETCH(QString, html);
    QFETCH(int, height);
    const auto document = laidOut(html);
    const Pagination pagination(document.get(), kPaperWidth, kWidth, height);
    const QList<Pagination::Page> pages = pagination.calculatePageInfo();
    const QList<QRect> lines = lineRects(*document);
    // Each page begins where the last one ended, at the top of a line no
    // taller than the page, and holds something.
    QCOMPARE(pages.first().startY, 0);
    for (int i = 1; i < pages.size(); ++i) {
        QCOMPARE(pages[i].startY, pages[i - 1].endY);
        QVERIFY(pages[i].startY > pages[i - 1].startY);
        QVERIFY(pages[i].startY <= pages[i - 1].startY + height);
        bool atLineTop = pages[i].startY == pages[i - 1].startY + height;
        for (const QRect& line : lines)
            atLineTop = atLineTop || line.y() == pages[i].startY;
        QVERIFY2(atLineTop, qPrintable(QString::number(pages[i].startY)));
    }
    QVERIFY(pages.last().startY + height >= pagination.documentHeight());
    // No line stands cut: one that crosses a page's bottom edge is left out there.
    for (const Pagination::Page& page : pages)
        for (const QRectF& line : exactLineRects(*document))
            if (line.top() < page.startY + height && page.startY + height < line.bottom())
                QVERIFY(leavesOut(page.shape, line.translated(0, -page.startY)));
}

void tst_pagination::everyLineWholeOnExactlyOnePage_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<int>("height");
    QTest::newRow("paragraphs") << paragraphs(40) << kPaperWidth << 200;
    QTest::newRow("one line per page") << paragraphs(5) << kPaperWidth << 20;
    QString table = QStringLiteral("<table border=\"1\" width=\"100%\">");
    for (int i = 0; i < 30; ++i)
        table += QStringLiteral("<tr><td>%1</td><td>Row %1 with a longer text that wraps over "
                                "the cell</td></tr>")
                     .arg(i);
    QTest::newRow("table") << table + QStringLiteral("</table>") << kPaperWidth << 250;
    QTest::newRow("headings and a list")
        << QStringLiteral("<h1>Title</h1><p>Text</p><h2>Part</h2><ul><li>one</li><li>two "
                          "that runs over the end of its line and wraps</li></ul><h3>End</h3>") +
               paragraphs(10)
        << kPaperWidth << 64;
    // Letter with the preview's margins: 552 x 707 printable.
    QTest::newRow("120-line invoice") << invoice(120) << 612 << 707;
    // The line above stands whole on the first page, the wrapped line whole
    // on the next, though a whole point holds the end of the one and the
    // start of the other.
    const QString wrapped = invoice(60);
    QTest::newRow("wrapped product name across the page end")
        << wrapped << 612 << edgeThroughASharedPoint(wrapped, 612 - 2 * kMargin, 300);
}

void tst_pagination::everyLineWholeOnExactlyOnePage() {
    QFETCH(QString, html);
    QFETCH(int, pageWidth);
    QFETCH(int, height);
    const int width = pageWidth - 2 * kMargin;
    QVERIFY(height > 0);
    const auto document = laidOut(html, width);
    const Pagination pagination(document.get(), pageWidth, width, height);
    const QList<Pagination::Page> pages = pagination.calculatePageInfo();
    // Some page ends early, at the top of a line its bottom edge runs through.
    bool pulledUp = false;
    for (int i = 0; i + 1 < pages.size(); ++i)
        pulledUp = pulledUp || pages[i].endY < pages[i].startY + height;
    QVERIFY(pulledUp);
    for (const QRectF& line : exactLineRects(*document, true)) {
        // Whole: inside the page's band and nothing of it left out there,
        // down to the fraction of a point where it ends.
        int whole = 0;
        for (const Pagination::Page& page : pages) {
            const QRectF onPage = line.translated(0, -page.startY);
            if (onPage.top() >= 0 && onPage.bottom() <= height && covers(page.shape, onPage))
                ++whole;
        }
        QVERIFY2(whole == 1, qPrintable(QStringLiteral("the line at %1 stands whole on %2 pages")
                                            .arg(line.y())
                                            .arg(whole)));
    }
}

void tst_pagination::noPrintableHeightGivesOnePage() {
    const auto document = laidOut(paragraphs(5));
    const Pagination pagination(document.get(), kPaperWidth, kWidth, 0);
    QCOMPARE(pagination.calculatePageInfo().size(), 1);
    Printer p(paragraphs(5), 80); // less than the margins
    QCOMPARE(p.printer.getNumberOfPages(), 1);
}

void tst_pagination::cutLinesAreNotDrawnWhereCut_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("lines");
    QTest::newRow("Letter, 150 lines") << "Letter" << 150;
    QTest::newRow("A4, 500 lines") << "A4" << 500;
}

// A line that crosses a page's bottom edge belongs to the next page: the
// page it is cut out of does not draw it at all, so that a PDF of the pages
// holds its text once; and the page's pixels are the whole band's, clipped
// to its shape.
void tst_pagination::cutLinesAreNotDrawnWhereCut() {
    QFETCH(QString, format);
    QFETCH(int, lines);
    Printer fixture(invoice(lines), Paper::forFormat(format));
    EditorPanePrinter& printer = fixture.printer;
    const QTextDocument& document = *printer.document();
    const int h = printer.printableHeight();
    const int w = printer.printableWidth();
    const auto texts = [&](int page) {
        PaintRecorder recorder;
        QPainter painter(&recorder);
        printer.print(painter, page);
        QStringList drawn;
        for (const PaintRecorder::Operation& operation : recorder.operations())
            drawn << operation.text;
        return drawn;
    };
    int moved = 0;
    for (int i = 0; i + 1 < printer.getNumberOfPages(); ++i) {
        const int start = printer.page(i)->pageStartY;
        const QStringList here = texts(i);
        const QStringList next = texts(i + 1);
        // Product names on one line are texts that stand once in the document.
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.layout()->lineCount() != 1)
                continue;
            const QRectF r = lineRect(document, block, 0);
            if (!block.text().trimmed().startsWith(QLatin1String("Product ")) ||
                !(r.top() < start + h && start + h < r.bottom()))
                continue;
            ++moved;
            const QString name = block.text().trimmed();
            QVERIFY2(!here.contains(name), qPrintable(name));
            QVERIFY2(next.contains(name), qPrintable(name));
        }
        // The page as the whole band draws it, clipped to the page's shape,
        // drawn first so that both draw with the same glyphs.
        PagePanel* page = printer.page(i);
        QImage whole(w, h, QImage::Format_RGB32);
        whole.fill(Qt::white);
        {
            QPainter painter(&whole);
            painter.setClipPath(page->pageShape);
            painter.translate(0, -start);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = QRectF(0, start, w, h);
            context.palette.setColor(QPalette::Text, Qt::black);
            document.documentLayout()->draw(&painter, context);
        }
        QImage sheet(printer.getPageWidth(), printer.getPageHeight(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        {
            QPainter painter(&sheet);
            printer.print(painter, i);
        }
        QVERIFY2(sheet.copy(kMargin, kMargin, w, h) == whole, qPrintable(QString::number(i)));
    }
    QVERIFY(moved > 0);
}

void tst_pagination::noSliverOfACutLineAt300Dpi_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("lines");
    QTest::newRow("A4, 150 lines") << "A4" << 150;
    QTest::newRow("Letter, 500 lines") << "Letter" << 500;
}

// A line that crosses a page's top or bottom edge stands whole on another
// page; on this one not a pixel of it may show, wherever its glyphs end
// between two whole points.
void tst_pagination::noSliverOfACutLineAt300Dpi() {
    QFETCH(QString, format);
    QFETCH(int, lines);
    const Paper paper = Paper::forFormat(format);
    Printer fixture(invoice(lines), paper);
    EditorPanePrinter& printer = fixture.printer;
    const int h = printer.printableHeight();
    const int w = printer.printableWidth();
    const QList<QRectF> rects = exactLineRects(*printer.document());
    const double dpi = 300.0 / 72.0;
    int cutLines = 0;
    for (int i = 0; i < printer.getNumberOfPages(); ++i) {
        const int start = printer.page(i)->pageStartY;
        QImage sheet(qCeil(paper.width * dpi), qCeil(paper.height * dpi), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        painter.scale(dpi, dpi);
        printer.print(painter, i);
        painter.end();
        const QRect printable =
            QRectF(kMargin * dpi, kMargin * dpi, w * dpi, h * dpi).toAlignedRect();
        for (const QRectF& line : rects) {
            bool crosses = false;
            for (const int edge : {start, start + h})
                crosses = crosses || (line.top() < edge && edge < line.bottom());
            if (!crosses)
                continue;
            ++cutLines;
            const QRectF onSheet = line.translated(kMargin, kMargin - start);
            const QRect pixels =
                QRectF(onSheet.topLeft() * dpi, onSheet.bottomRight() * dpi).toAlignedRect();
            QVERIFY2(textInk(sheet, pixels & printable) == 0,
                     qPrintable(QStringLiteral("page %1, line at %2,%3")
                                    .arg(i + 1)
                                    .arg(line.x())
                                    .arg(line.y())));
        }
    }
    QVERIFY(cutLines > 0);
}

void tst_pagination::captionsAndLabels() {
    const QString html = paragraphs(30);
    Printer p(html, 300);
    const int n = p.printer.getNumberOfPages();
    QVERIFY(n >= 3);
    const QList<QLabel*> captions =
        p.printer.findChildren<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
    QCOMPARE(captions.size(), n);
    for (int i = 0; i < n; ++i) {
        QCOMPARE(captions[i]->text(), QStringLiteral("Page:%1").arg(i + 1));
        QCOMPARE(captions[i]->geometry(),
                 QRect(25 + kPaperWidth / 2 - 20, (25 + 300) * (i + 1), 80, 15));
        PagePanel* page = p.printer.page(i);
        QCOMPARE(page->geometry(), QRect(25, 25 + i * (300 + 25), kPaperWidth, 300));
        QCOMPARE(page->innerPage()->geometry(),
                 QRect(kMargin, kMargin, kWidth, 300 - 2 * kMargin - 25));
        QLabel* label = page->pageNumberLabel();
        QCOMPARE(label->text(), QStringLiteral("Page:%1 of %2  ").arg(i + 1).arg(n));
        QCOMPARE(label->geometry(), QRect(kMargin, 300 - 50, kPaperWidth - 2 * kMargin - 5, 15));
        QVERIFY(label->alignment() & Qt::AlignRight);
        // The label is printed with its page; the caption is not.
        const QImage sheet = p.page(i);
        QVERIFY(inked(sheet, label->geometry()) > 0);
        QCOMPARE(inked(sheet, QRect(0, 300 - 35, kPaperWidth, 35)), 0);
    }
    QCOMPARE(p.printer.size(), QSize(kPaperWidth + 50, 25 + n * (300 + 25)));
}

void tst_pagination::noSuchPage() {
    Printer p(paragraphs(30), 300);
    QImage image(kPaperWidth, 300, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter painter(&image);
    const int n = p.printer.getNumberOfPages();
    QCOMPARE(p.printer.print(painter, n - 1), EditorPanePrinter::PAGE_EXISTS);
    image.fill(Qt::gray);
    QCOMPARE(p.printer.print(painter, n), EditorPanePrinter::NO_SUCH_PAGE);
    QCOMPARE(image.pixelColor(5, 5), QColor(Qt::gray));
    // Every page is drawn by the printer itself.
    QCOMPARE(p.printer.getPrintable(0), &p.printer);
    QCOMPARE(p.printer.getPrintable(n), &p.printer);
}

void tst_pagination::leafViewAtAPoint() {
    const auto document = laidOut(paragraphs(5));
    const Pagination pagination(document.get(), kPaperWidth, kWidth, 100);
    const QList<QRect> lines = lineRects(*document, true);
    QCOMPARE(lines.size(), 5);
    QTextBlock block = document->begin();
    for (const QRect& line : lines) {
        const std::optional<Pagination::Leaf> leaf = pagination.getLeafViewAtPoint(line.center());
        QVERIFY(leaf);
        QCOMPARE(leaf->rect, line);
        QCOMPARE(Pagination::getAllocation(block, block.layout()->lineAt(0)).rect, line);
        block = block.next();
    }
    // Nothing outside the root view: left of it, right of the printable
    // width and below the document.
    const int y = lines.first().center().y();
    QVERIFY(!pagination.getLeafViewAtPoint(QPoint(-1, y)));
    QVERIFY(!pagination.getLeafViewAtPoint(QPoint(kWidth + 5, y)));
    QVERIFY(!pagination.getLeafViewAtPoint(QPoint(10, pagination.documentHeight() + 5)));
    QVERIFY(pagination.rootView().contains(QPoint(10, y)));
}

void tst_pagination::sourceChangesDoNotReachThePages() {
    Printer p(paragraphs(30), 300);
    const int n = p.printer.getNumberOfPages();
    const QString text = p.printer.document()->toPlainText();
    p.view.setHtml(paragraphs(2));
    QCOMPARE(p.printer.getNumberOfPages(), n);
    QCOMPARE(p.printer.document()->toPlainText(), text);
    QVERIFY(inked(p.page(n - 1), QRect(kMargin, kMargin, kWidth, 20)) > 0);
}

void tst_pagination::sameAsThePerXScan_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<QList<int>>("heights");
    // Every probe start from 0 in these steps is compared too (0: none).
    QTest::addColumn<int>("startStep");
    const QList<int> small = {20, 37, 64, 101, 150, 200, 215, 250};
    QTest::newRow("paragraphs") << paragraphs(40) << kPaperWidth << small << 3;
    QTest::newRow("twelve paragraphs")
        << paragraphs(12) << kPaperWidth
        << QList<int>{documentHeight(paragraphs(12)), documentHeight(paragraphs(12)) - 1,
                      lineRects(*laidOut(paragraphs(12))).last().bottom() - 1}
        << 0;
    QString wrapping = QStringLiteral("<table border=\"1\" width=\"100%\">");
    for (int i = 0; i < 30; ++i)
        wrapping += QStringLiteral("<tr><td>%1</td><td>Row %1 with a longer text that wraps over "
                                   "the cell</td></tr>")
                        .arg(i);
    wrapping += QStringLiteral("</table>");
    QTest::newRow("rows crossing the page end") << wrapping << kPaperWidth << small << 5;
    // Cells of different heights side by side, aligned to top, middle and
    // bottom, some empty, one holding a table of its own.
    QString uneven = paragraphs(2) + QStringLiteral("<table border=\"1\" width=\"100%\">");
    const QString aligns[] = {QStringLiteral("top"), QStringLiteral("middle"),
                              QStringLiteral("bottom")};
    for (int i = 0; i < 16; ++i)
        uneven +=
            QStringLiteral("<tr><td valign=\"%1\">%2</td><td><span "
                           "style=\"font-size:%3pt\">Tall %2</span></td><td>%4</td>"
                           "<td>%5</td></tr>")
                .arg(aligns[i % 3])
                .arg(i)
                .arg(10 + (i * 7) % 40)
                .arg(i % 4 ? QStringLiteral("one two three four five six seven eight") : QString())
                .arg(i % 5 ? QString::number(i)
                           : QStringLiteral("<table border=\"1\"><tr><td>in</td></tr>"
                                            "<tr><td>side</td></tr></table>"));
    uneven += QStringLiteral("</table>") + paragraphs(3);
    QTest::newRow("cells of different heights")
        << uneven << kPaperWidth << QList<int>{37, 64, 101, 215} << 19;
    // Cells spanning rows and columns, between tables of plain rows.
    QString spans = paragraphs(2) + QStringLiteral("<table border=\"1\" width=\"100%\">");
    for (int i = 0; i < 12; ++i)
        spans += i % 4 == 0
                     ? QStringLiteral("<tr><td rowspan=\"3\" valign=\"bottom\">Span %1 "
                                      "over three rows</td><td colspan=\"2\">Wide %1</td>"
                                      "</tr>")
                           .arg(i)
                     : QStringLiteral("<tr><td>%1</td><td>Row %1 of the span</td></tr>").arg(i);
    spans += QStringLiteral("</table>") + wrapping + paragraphs(2);
    QTest::newRow("cells spanning rows") << spans << kPaperWidth << QList<int>{37, 101, 215} << 7;
    QTest::newRow("short cell beside a tall one")
        << paragraphs(2) +
               QStringLiteral("<table width=\"100%\"><tr><td valign=\"top\"><span "
                              "style=\"font-size:60pt\">Tall</span></td><td "
                              "valign=\"top\">short</td></tr></table>") +
               paragraphs(2)
        << kPaperWidth << QList<int>{40, 60, 80, 90, 100, 120} << 1;
    const QString file = pictures.filePath(QStringLiteral("tall.png"));
    QImage picture(40, 600, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.save(file);
    QTest::newRow("picture taller than the page")
        << paragraphs(3) + QStringLiteral("<p>Before <img src='file:%1'> after</p>").arg(file) +
               paragraphs(6)
        << kPaperWidth << QList<int>{60, 150, 300, 449, 451} << 4;
    QTest::newRow("headings and a list")
        << QStringLiteral("<h1>Title</h1><p>Text</p><h2>Part</h2><ul><li>one</li><li>two "
                          "that runs over the end of its line and wraps</li></ul><h3>End</h3>") +
               paragraphs(10)
        << kPaperWidth << small << 2;
    QTest::newRow("long invoice") << invoice(150) << 612 << QList<int>{707, 451, 300} << 0;
}

void tst_pagination::sameAsThePerXScan() {
    QFETCH(QString, html);
    QFETCH(int, pageWidth);
    QFETCH(QList<int>, heights);
    QFETCH(int, startStep);
    const int width = pageWidth - 2 * kMargin;
    const auto document = laidOut(html, width);
    int cutPages = 0;
    for (const int height : heights) {
        const Pagination pagination(document.get(), pageWidth, width, height);
        compareWithPerXScan(pagination, pageWidth, width, height, cutPages);
        if (QTest::currentTestFailed())
            return;
    }
    // Lines crossing page edges are what the two must agree on.
    QVERIFY(cutPages > 0);
    if (startStep <= 0)
        return;
    // Page ends and shapes from any start, not only the ones the pages reach.
    const int height = heights.first();
    const Pagination pagination(document.get(), pageWidth, width, height);
    const PerXScan scan{pagination, pageWidth, width, height};
    for (int start = 0; start < pagination.documentHeight(); start += startStep) {
        QCOMPARE(pagination.getEndPageY(start), scan.endPageY(start));
        const QPainterPath shape = pagination.getPageShape(start, width, height);
        QVERIFY2(samePoints(shape, scan.shape(start)), qPrintable(QString::number(start)));
    }
}

QTEST_MAIN(tst_pagination)
#include "tst_pagination.moc"
