#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/PaintRecorder.h"
#include "base/_var.h"
#include "base/func.h"
#include "controls/ColorTable.h"
#include "db/conn.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/Invoice3.h"
#include "printing/PagePanel.h"
#include "printing/Pagination.h"
#include "printing/rpt.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>
#include <QtTest>
#include <algorithm>
#include <cmath>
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
    // Qt lays a long document out bit by bit; its size lays all of it out.
    document->size();
    return document;
}

// A block's line in document coordinates.
QRectF lineRect(const QTextDocument& document, const QTextBlock& block, int line) {
    const QPointF origin = document.documentLayout()->blockBoundingRect(block).topLeft();
    return block.layout()->lineAt(line).rect().translated(origin);
}

// Whether the block is the empty one after a table, which Qt tucks into the
// table's bottom right corner, where it takes no room.
bool tuckedAfterTable(const QTextBlock& block) {
    if (block.length() != 1 || !block.previous().isValid())
        return false;
    const QTextTable* table = QTextCursor(block.previous()).currentTable();
    return table && table->lastPosition() + 1 == block.position();
}

// Every text line's exact rectangle in document coordinates; with withText,
// only the lines that hold some text.
QList<QRectF> exactLineRects(const QTextDocument& document, bool withText = false) {
    QList<QRectF> rects;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount() && !tuckedAfterTable(block); ++i)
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

// Whether every point of the rectangle lies in the shape.
bool covers(const QPainterPath& shape, const QRectF& r) {
    QPainterPath piece;
    piece.addRect(r);
    return piece.subtracted(shape).isEmpty();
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
QString invoice(int lines, int wrapEvery = 5,
                const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
    test::TestDatabase db{locale};
    _var::UcitajParametre();
    db.insert("Customers", {"Code", "Name", "Active"}, {"C1", "Customer with a name", "1"});
    test::insertDocument(db, {.no = "T-1"},
                         test::sampleLines(lines, QStringLiteral("Product %1"), wrapEvery));
    return Invoice3::html(1, 1);
}

// The customer list of the given length as the record list prints it.
QString customerList(int rows) {
    test::TestDatabase db;
    _var::UcitajParametre();
    ColorTable grid;
    conn::TablicaStupci(&grid, QStringLiteral("ID;Code;Name;Street;Postcode;City;Country;IDN"));
    conn::setWidthAsPercentages(&grid, {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
    for (int i = 1; i <= rows; ++i)
        func::DodajRedUTablicu(&grid, {i, QStringLiteral("C%1").arg(i),
                                       QStringLiteral("Customer %1").arg(i),
                                       QStringLiteral("Main St %1").arg(i), "10000", "Zagreb", "HR",
                                       QString::number(1000000 + i)});
    return rpt::html(&grid, QStringLiteral("List of Customers"));
}

// An invoice of lines named "Plain jiggly gypsy product i", one of each at
// base + i, taxed 25 %, in the given locale and currency text, under a logo
// of the given height.
QString plainInvoice(int lines, int logoHeight, const QString& locale, const QString& currency,
                     int base) {
    test::TestDatabase db{QLocale(locale)};
    db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Currency'", {currency});
    db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'LogoH'",
            {QString::number(logoHeight)});
    _var::UcitajParametre();
    db.insert("Customers", {"Code", "Name", "Active"}, {"C1", "Customer with a name", "1"});
    QList<test::DocumentLineValues> values;
    for (int i = 1; i <= lines; ++i) {
        const int price = base + i;
        values.append({.no = QString::number(i),
                       .product = QStringLiteral("Plain jiggly gypsy product %1").arg(i),
                       .quantity = QStringLiteral("1"),
                       .price = QString::number(price),
                       .discP = QStringLiteral("0"),
                       .subTotal = QString::number(price),
                       .tax = QString::number(price * 0.25),
                       .taxP = QStringLiteral("25")});
    }
    test::insertDocument(db, {.no = "T-1"}, values);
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

// The yardstick for page ends: the highest whole-point top of every line
// that reaches below the desired end, but one taller than the page.
int endByEveryLine(const QList<QRectF>& lines, int start, int height) {
    const int desired = start + height;
    int end = desired;
    for (const QRectF& line : lines) {
        const int top = int(std::floor(line.top()));
        const int bottom = int(std::ceil(line.bottom()));
        if (bottom - top <= height && top < desired && desired < bottom)
            end = std::min(end, top);
    }
    return end;
}

// Every text line as the pagination takes it; with withText, only the lines
// that hold some text.
QList<Pagination::Leaf> leaves(const QTextDocument& document, bool withText = false) {
    QList<Pagination::Leaf> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            if (!withText || block.layout()->lineAt(i).textLength() > 0)
                lines << Pagination::getAllocation(block, block.layout()->lineAt(i));
    return lines;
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
bool isTextInk(QRgb pixel) {
    return qGray(pixel) < 150;
}

// The printable area of a page in sheet coordinates for a document rectangle.
QRect onSheet(const QRect& documentRect, int pageStart) {
    return documentRect.translated(kMargin, kMargin - pageStart);
}

// The words of a text, as drawn: blanks of any kind separate them, and
// pictures and invisible break characters print nothing.
QStringList words(QString text) {
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.remove(QChar::ObjectReplacementCharacter);
    text.remove(QChar(0x200B));
    static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    return text.split(blanks, Qt::SkipEmptyParts);
}

// A page as the printer prints it, at the given number of pixels per point.
QImage printedSheet(EditorPanePrinter& printer, int page, double scale = 1) {
    QImage sheet(qCeil(printer.getPageWidth() * scale), qCeil(printer.getPageHeight() * scale),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(scale, scale);
    printer.print(painter, page);
    return sheet;
}

// The document drawn plainly where the printer draws the page that begins at
// start, with the printer's own steps, so that both round alike.
QImage plainSheet(const EditorPanePrinter& printer, int start, double scale = 1) {
    QImage plain(qCeil(printer.getPageWidth() * scale), qCeil(printer.getPageHeight() * scale),
                 QImage::Format_RGB32);
    plain.fill(Qt::white);
    QPainter painter(&plain);
    painter.scale(scale, scale);
    painter.translate(printer.getMargins().left, printer.getMargins().top);
    painter.translate(0, -start);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    printer.document()->documentLayout()->draw(&painter, context);
    return plain;
}

// The pixels of the area where one image has ink of text and the other none.
int textInkDiffers(const QImage& one, const QImage& other, const QRect& area) {
    const QRect r = area & one.rect();
    int differ = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            differ += isTextInk(one.pixel(x, y)) != isTextInk(other.pixel(x, y));
    return differ;
}

// The text items a page draws, in sheet coordinates, one unit per point.
QList<PaintRecorder::Operation> drawnText(EditorPanePrinter& printer, int page) {
    PaintRecorder recorder;
    QPainter painter(&recorder);
    printer.print(painter, page);
    painter.end();
    QList<PaintRecorder::Operation> texts;
    for (const PaintRecorder::Operation& operation : recorder.operations())
        if (!operation.text.isEmpty())
            texts << operation;
    return texts;
}

} // namespace

class tst_pagination : public QObject {
    Q_OBJECT
private slots:
    void exactlyOnePageTall();
    void slightlyTallerBreaksAtTheCrossingLine();
    void pictureTallerThanThePage();
    void textTallerThanThePage_data();
    void textTallerThanThePage();
    void shortCellBesideTallOneOnceWithIt();
    void noPageEndInsideATableForItsTrailingBlock_data();
    void noPageEndInsideATableForItsTrailingBlock();
    void pageEndsFollowTheLines_data();
    void pageEndsFollowTheLines();
    void everyLineWholeOnExactlyOnePage_data();
    void everyLineWholeOnExactlyOnePage();
    void noPrintableHeightGivesOnePage();
    void firstPageDrawsAlikeForAnyLength();
    void printedLinesOnceAndWhole_data();
    void printedLinesOnceAndWhole();
    void noPageBeginsForWhatHoldsNoLine_data();
    void noPageBeginsForWhatHoldsNoLine();
    void boxOfEmptyLinesPrintsWhole();
    void textBesideAFloatPrintsWhole_data();
    void textBesideAFloatPrintsWhole();
    void listNumbersWithTheirItems_data();
    void listNumbersWithTheirItems();
    void ruleBesideUnderlinedTextPrints();
    void ruleBelowTheLastTextPrints();
    void wavyUnderlinePrintsUnderItsText();
    void captionsAndLabels();
    void noSuchPage();
    void leafViewAtAPoint();
    void sourceChangesDoNotReachThePages();
    void pageEndsByEveryLine_data();
    void pageEndsByEveryLine();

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
    QCOMPARE(p.printer.page(0)->band.startY, 0);
    QCOMPARE(p.printer.page(1)->band.startY, crossing.y());
    // Cut out of page 1, whole at the top of page 2; the line above it stays.
    const QImage first = p.page(0);
    const QImage second = p.page(1);
    QCOMPARE(inked(first, onSheet(crossing, 0)), 0);
    QVERIFY(inked(second, onSheet(crossing, crossing.y())) > 0);
    const QRect above = lines[lines.indexOf(crossing) - 1];
    QVERIFY(inked(first, onSheet(above, 0)) > 0);
}

// A picture taller than the page prints smaller in the preview's copy, its
// aspect ratio kept, so that its line fits on a page: it prints whole, on
// one page, inside the printable area.
void tst_pagination::pictureTallerThanThePage() {
    const QString file = pictures.filePath(QStringLiteral("tall.png"));
    QImage picture(40, 600, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(file));
    const int h = 300;
    const QString html =
        paragraphs(3) + QStringLiteral("<p><img src='file:%1'></p>").arg(file) + paragraphs(3);
    bool taller = false;
    for (const Pagination::Leaf& line : leaves(*laidOut(html)))
        taller = taller || line.exact.height() > h;
    QVERIFY2(taller, "laid out as it is, the picture's line is taller than the page");
    Printer p(html, h + 2 * kMargin + 25);
    for (const Pagination::Leaf& line : leaves(*p.printer.document()))
        QVERIFY2(line.cover.height() <= h, qPrintable(QString::number(line.cover.height())));
    const QRect printable(kMargin, kMargin, kWidth, h);
    QList<QRect> printed;
    for (int i = 0; i < p.printer.getNumberOfPages(); ++i) {
        const QImage sheet = p.page(i);
        QRect ink;
        for (int y = 0; y < sheet.height(); ++y)
            for (int x = 0; x < sheet.width(); ++x)
                if (const QColor c = sheet.pixelColor(x, y);
                    c.blue() > 200 && c.red() < 60 && c.green() < 60)
                    ink |= QRect(x, y, 1, 1);
        if (ink.isValid())
            printed << ink;
    }
    QCOMPARE(printed.size(), 1);
    const QRect ink = printed[0];
    QVERIFY2(printable.contains(ink) && ink.height() > h / 2,
             qPrintable(QStringLiteral("%1,%2 %3 x %4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    // 40 x 600 as the picture is, give or take a point of either side.
    QVERIFY2(qAbs(ink.width() * 600 - ink.height() * 40) <= 600,
             qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
}

void tst_pagination::textTallerThanThePage_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("letters"); // those too tall
    QTest::addColumn<int>("lines");       // of the paragraphs round it
    const QString tall = QStringLiteral("<span style=\"font-size:%1\">Tall</span>");
    QTest::newRow("in points, between paragraphs")
        << paragraphs(3) + "<p>" + tall.arg("400pt") + "</p>" + paragraphs(2) << "Tall" << 5;
    QTest::newRow("in pixels, first in the document")
        << "<p>" + tall.arg("1000px") + "</p>" + paragraphs(2) << "Tall" << 2;
    QTest::newRow("in a table cell beside a short one")
        << paragraphs(1) + "<table><tr><td>" + tall.arg("600pt") + "</td><td>short</td></tr>" +
               "</table>" + paragraphs(1)
        << "Tall" << 2;
    // The words beside it on its line fit, and keep their size.
    QTest::newRow("beside words on its line")
        << "<p><span style=\"font-size:400pt\">l</span> of the document</p>" + paragraphs(1) << "l"
        << 2;
    // The first line stands past the first page's end, on a page of its own.
    QTest::newRow("below a first line lower than a page")
        << "<p style=\"line-height:1000px\">Line 0 of the document</p><p>" + tall.arg("400pt") +
               "</p>" + paragraphs(1)
        << "Tall" << 2;
    // A paragraph whose margin passes the page is not one whose letters
    // are too wide: its margin narrows, its letters keep their size.
    QTest::newRow("after a paragraph with a margin wider than the page")
        << paragraphs(1) + "<p style=\"margin-left:400px\">Line 2 of the document</p><p>" +
               tall.arg("400pt") + "</p>"
        << "Tall" << 2;
    // Made smaller and broken, the letters come onto the line of a picture
    // as tall as a page.
    const QString file = pictures.filePath(QStringLiteral("narrow.png"));
    QImage picture(6, 110, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(file));
    QTest::newRow("on a line with a picture as tall as the page")
        << QStringLiteral("<p><img src='file:%1' width='60' height='1100'>").arg(file) +
               tall.arg("800pt") + " document</p>" + paragraphs(1)
        << "Tall" << 2;
}

// A line of letters taller than the page prints smaller in the preview's
// copy, so that it fits on a page: its letters print, and so does all
// round it.
void tst_pagination::textTallerThanThePage() {
    QFETCH(QString, html);
    QFETCH(QString, letters);
    QFETCH(int, lines);
    const int h = 300;
    bool taller = false;
    for (const Pagination::Leaf& line : leaves(*laidOut(html)))
        taller = taller || line.exact.height() > h;
    QVERIFY2(taller, "laid out as it is, the tall line is taller than the page");
    Printer p(html, h + 2 * kMargin + 25);
    for (const Pagination::Leaf& line : leaves(*p.printer.document()))
        QVERIFY2(line.cover.height() <= h, qPrintable(QString::number(line.cover.height())));
    QStringList all;
    for (int i = 0; i < p.printer.getNumberOfPages(); ++i)
        for (const PaintRecorder::Operation& text : drawnText(p.printer, i)) {
            if (text.text.startsWith(QStringLiteral("Page:")))
                continue;
            QVERIFY2(QRectF(kMargin, kMargin, kWidth, h).contains(text.bounds),
                     qPrintable(text.text));
            // Letters that fit keep the size they were given.
            if (text.text.contains(QStringLiteral("document")))
                QCOMPARE(text.font.pointSizeF(), 12.0);
            all += words(text.text);
        }
    // A word too wide for the page at any size that fits prints in pieces,
    // the cell beside drawn with the first.
    QVERIFY(html.contains("short") == (all.removeAll(QStringLiteral("short")) == 1));
    QCOMPARE(all.join(QString()).count(letters), 1);
    QCOMPARE(all.count(QStringLiteral("document")), lines);
}

// A short cell beside a tall one that moves to the next page moves with it:
// it stands whole on both pages, and is printed on the second alone, where
// its text reaches the printer once, and on no other page, not even clipped.
void tst_pagination::shortCellBesideTallOneOnceWithIt() {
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
    Printer p(html, h + 2 * kMargin + 25);
    QVERIFY(p.printer.getNumberOfPages() >= 2);
    QCOMPARE(p.printer.page(1)->band.startY, int(tall.y()));
    QList<QStringList> printed;
    for (int i = 0; i < p.printer.getNumberOfPages(); ++i) {
        printed.append(QStringList());
        for (const PaintRecorder::Operation& text : drawnText(p.printer, i))
            printed.last() += words(text.text);
    }
    QCOMPARE(printed[0].count(QStringLiteral("short")), 0);
    QCOMPARE(printed[0].count(QStringLiteral("Tall")), 0);
    QCOMPARE(printed[1].count(QStringLiteral("short")), 1);
    QCOMPARE(printed[1].count(QStringLiteral("Tall")), 1);
    for (int i = 2; i < printed.size(); ++i)
        QVERIFY(!printed[i].contains(QStringLiteral("short")));
    const QRect area = shortLine.toAlignedRect();
    QVERIFY(inked(p.page(1), onSheet(area, int(tall.y()))) > 0);
}

void tst_pagination::noPageEndInsideATableForItsTrailingBlock_data() {
    QTest::addColumn<QString>("width");
    QTest::newRow("full width") << QStringLiteral("100%");
    QTest::newRow("right-aligned box") << QStringLiteral("40%\" align=\"right");
}

// Qt lays the empty block that follows a table out at the table's bottom
// right corner, a line high, where it takes no room and draws nothing. A
// page whose bottom edge runs through the table's bottom padding ends
// there, not at that block's top inside the table's last row, which would
// print a strip of the table again at the top of the next page.
void tst_pagination::noPageEndInsideATableForItsTrailingBlock() {
    QFETCH(QString, width);
    const QString html = paragraphs(2) +
                         QStringLiteral("<table width=\"%1\" style=\"background-color:#c0c0c0\">"
                                        "<tr><td style=\"padding:8px\">Total</td></tr></table>")
                             .arg(width) +
                         paragraphs(3);
    const auto document = laidOut(html);
    QRectF total;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.text() == QLatin1String("Total"))
            total = lineRect(*document, block, 0);
    QVERIFY(total.isValid());
    // Two points below the text, in the cell's bottom padding.
    const int h = int(std::ceil(total.bottom())) + 2;
    const Pagination pagination(document.get(), kWidth, h);
    const QList<Pagination::Page> pages = pagination.calculatePageInfo();
    QVERIFY(pages.size() >= 2);
    QCOMPARE(pages[1].startY, h);
}

void tst_pagination::pageEndsFollowTheLines_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("height");
    // The number of pages, and where the last begins: it is the first page
    // that reaches the document's last line, which prints. Read once from
    // the laid-out lines.
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("lastStart");
    // Lines 13 points tall, 23 apart, the first at 3: line 40 ends at 914.
    // Pages begin at the top of the line their edge runs through, or at the
    // edge where it runs between lines: 187 (line 9), 387, 578 (line 26) and
    // 778; 778 + 200 reaches 914.
    QTest::newRow("paragraphs") << paragraphs(40) << 200 << 5 << 778;
    QString table = QStringLiteral("<table border=\"1\" width=\"100%\">");
    for (int i = 0; i < 30; ++i)
        table += QStringLiteral("<tr><td>%1</td><td>Row %1 with a longer text that wraps over "
                                "the cell</td></tr>")
                     .arg(i);
    // Rows of two lines; the last line, of row 29, ends at 963. Pages begin
    // at 245, 487 and 725, each the top of the line their edge runs through.
    QTest::newRow("table") << table + QStringLiteral("</table>") << 250 << 4 << 725;
    // Lines at 3, 26, 49, 72 and 95. Pages of 20 begin at 20 and 40, then
    // at 49 (the third line crosses 60), 69 and 89, which holds the fifth.
    QTest::newRow("one line per page") << paragraphs(5) << 20 << 6 << 89;
}

void tst_pagination::pageEndsFollowTheLines() {
    QFETCH(QString, html);
    QFETCH(int, height);
    QFETCH(int, pageCount);
    QFETCH(int, lastStart);
    const auto document = laidOut(html);
    const Pagination pagination(document.get(), kWidth, height);
    const QList<Pagination::Page> pages = pagination.calculatePageInfo();
    const QList<QRect> lines = lineRects(*document);
    // Each page begins where the last one ended, at the top of a line no
    // taller than the page, and holds something.
    QCOMPARE(pages.first().startY, 0);
    for (int i = 1; i < pages.size(); ++i) {
        QCOMPARE(pages[i].startY, pages[i - 1].linesEnd);
        QVERIFY(pages[i].startY > pages[i - 1].startY);
        QVERIFY(pages[i].startY <= pages[i - 1].startY + height);
        bool atLineTop = pages[i].startY == pages[i - 1].startY + height;
        for (const QRect& line : lines)
            atLineTop = atLineTop || line.y() == pages[i].startY;
        QVERIFY2(atLineTop, qPrintable(QString::number(pages[i].startY)));
    }
    QCOMPARE(pages.size(), pageCount);
    QCOMPARE(pages.last().startY, lastStart);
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
    const Pagination pagination(document.get(), width, height);
    const QList<Pagination::Page> pages = pagination.calculatePageInfo();
    // Some page ends early, at the top of a line its bottom edge runs through.
    bool pulledUp = false;
    for (int i = 0; i + 1 < pages.size(); ++i)
        pulledUp = pulledUp || pages[i].linesEnd < pages[i].startY + height;
    QVERIFY(pulledUp);
    for (const Pagination::Leaf& leaf : leaves(*document, true)) {
        const QRectF& line = leaf.exact;
        // Drawn on one page, inside its printable height and the band it shows.
        int drawn = 0;
        for (const Pagination::Page& page : pages) {
            if (!pagination.draws(page, leaf))
                continue;
            ++drawn;
            const QRectF onPage = line.translated(0, -page.startY);
            QVERIFY(onPage.top() >= 0 && onPage.bottom() <= height);
            QVERIFY(covers(page.shape, QRectF(0, onPage.top(), width, onPage.height())));
        }
        QVERIFY2(
            drawn == 1,
            qPrintable(
                QStringLiteral("the line at %1 is drawn on %2 pages").arg(line.y()).arg(drawn)));
    }
}

void tst_pagination::noPrintableHeightGivesOnePage() {
    const auto document = laidOut(paragraphs(5));
    const Pagination pagination(document.get(), kWidth, 0);
    QCOMPARE(pagination.calculatePageInfo().size(), 1);
    Printer p(paragraphs(5), 80); // less than the margins
    QCOMPARE(p.printer.getNumberOfPages(), 1);
}

// A page draws its own band of the document, not the whole document less
// what falls outside it: the first page of a 400-line invoice draws as many
// operations as that of a 40-line one.
void tst_pagination::firstPageDrawsAlikeForAnyLength() {
    QList<qsizetype> operations;
    for (const int lines : {40, 400}) {
        Printer p(invoice(lines), Paper::letter());
        QVERIFY(p.printer.getNumberOfPages() >= 2);
        PaintRecorder recorder;
        QPainter painter(&recorder);
        QCOMPARE(p.printer.print(painter, 0), EditorPanePrinter::PAGE_EXISTS);
        painter.end();
        operations << recorder.operations().size();
    }
    QCOMPARE(operations[1], operations[0]);
}

void tst_pagination::printedLinesOnceAndWhole_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("invoices");
    // Runs of line counts that put each part of the totals box at a page
    // end: its top padding, every row, the gaps between them. A line moves
    // the box by a product line, a taller logo by a few points.
    QStringList letter;
    QStringList a4;
    for (const int logoHeight : {40, 49}) {
        for (int lines = 28; lines <= 33; ++lines)
            letter << plainInvoice(lines, logoHeight, QStringLiteral("en_US"),
                                   QStringLiteral("EUR"), 10);
        for (int lines = 31; lines <= 37; ++lines)
            a4 << plainInvoice(lines, logoHeight, QStringLiteral("de_DE"),
                               QStringLiteral("&euro; <small>EUR</small>"), 1000);
    }
    QTest::newRow("Letter, en_US, totals box at a page end") << "Letter" << letter;
    QTest::newRow("A4, de_DE, totals box at a page end") << "A4" << a4;
    // Product names wrapped over two lines, split by page ends.
    QTest::newRow("Letter, wrapped names") << "Letter" << QStringList{invoice(160, 2)};
    QTest::newRow("A4, wrapped names") << "A4" << QStringList{invoice(160, 3)};
}

// What a printer draws: every line of text once, on one page, inside its
// printable area, with every pixel a plain drawing of the document gives it,
// and nothing of a line another page prints.
void tst_pagination::printedLinesOnceAndWhole() {
    QFETCH(QString, format);
    QFETCH(QStringList, invoices);
    const Paper paper = Paper::forFormat(format);
    const double dpi = 300.0 / 72.0;
    const auto toPixels = [dpi](const QRectF& r) {
        return QRectF(r.topLeft() * dpi, r.bottomRight() * dpi).toAlignedRect();
    };
    QSet<QString> labelsAtAPageEnd;
    for (const QString& html : invoices) {
        Printer fixture(html, paper);
        EditorPanePrinter& printer = fixture.printer;
        const QTextDocument& document = *printer.document();
        const int h = printer.printableHeight();
        const int w = printer.printableWidth();
        const QRectF printable(kMargin, kMargin, w, h);
        QStringList expected;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            expected += words(block.text());
        QStringList printed;
        for (int i = 0; i < printer.getNumberOfPages(); ++i) {
            const int start = printer.page(i)->band.startY;
            const QString where =
                QStringLiteral("%1 pages, page %2").arg(printer.getNumberOfPages()).arg(i + 1);
            const QList<PaintRecorder::Operation> texts = drawnText(printer, i);
            QList<QRectF> drawnBoxes;
            for (const PaintRecorder::Operation& text : texts) {
                // The page-number label stands below the printable area.
                if (text.bounds.top() >= printable.bottom())
                    continue;
                QVERIFY2(text.bounds.top() >= printable.top() - 0.01 &&
                             text.bounds.bottom() <= printable.bottom() + 0.01,
                         qPrintable(where + QStringLiteral(": ") + text.text));
                printed += words(text.text);
                drawnBoxes << text.bounds;
            }
            // The sheet, and the document drawn plainly at the same place.
            const QImage sheet = printedSheet(printer, i, dpi);
            const QImage plain = plainSheet(printer, start, dpi);
            // Whole: every text a page draws has the ink of the plain drawing.
            for (const QRectF& box : drawnBoxes) {
                const int differ =
                    textInkDiffers(sheet, plain, toPixels(box) & toPixels(printable));
                QVERIFY2(differ == 0,
                         qPrintable(where + QStringLiteral(", text at %1 differs in %2 pixels")
                                                .arg(box.y())
                                                .arg(differ)));
            }
            // Nothing of another page's line: no ink of text in a line the
            // page draws no text of, but where its own texts stand.
            for (const QRectF& line : exactLineRects(document, true)) {
                const QRectF onPage = line.translated(kMargin, kMargin - start);
                if (!onPage.intersects(printable))
                    continue;
                bool drawnHere = false;
                for (const QRectF& box : drawnBoxes)
                    drawnHere = drawnHere || onPage.contains(box.center());
                if (drawnHere)
                    continue;
                const QRect area = toPixels(onPage) & toPixels(printable);
                int stray = 0;
                for (int y = area.top(); y <= area.bottom(); ++y)
                    for (int x = area.left(); x <= area.right(); ++x) {
                        if (!isTextInk(sheet.pixel(x, y)))
                            continue;
                        bool own = false;
                        for (const QRectF& box : drawnBoxes)
                            own = own || toPixels(box).contains(x, y);
                        stray += own ? 0 : 1;
                    }
                QVERIFY2(
                    stray == 0,
                    qPrintable(
                        where +
                        QStringLiteral(", line at %1 shows %2 pixels").arg(line.y()).arg(stray)));
            }
            // Which totals a page end ran through.
            if (i + 1 < printer.getNumberOfPages()) {
                for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                    // The totals keep to one line by non-breaking spaces.
                    const QString text = words(block.text()).join(QLatin1Char(' '));
                    if (!text.endsWith(QLatin1Char(':')) || block.layout()->lineCount() != 1)
                        continue;
                    const QRectF line = lineRect(document, block, 0);
                    if (line.top() < start + h && start + h < line.bottom())
                        labelsAtAPageEnd << text;
                }
            }
        }
        std::sort(expected.begin(), expected.end());
        std::sort(printed.begin(), printed.end());
        QCOMPARE(printed, expected);
    }
    if (invoices.size() > 1) {
        for (const char* label : {"SUB TOTAL:", "Tax (25%):", "TOTAL TAX:", "TOTAL:"})
            QVERIFY2(labelsAtAPageEnd.contains(QLatin1String(label)), label);
    }
}

void tst_pagination::noPageBeginsForWhatHoldsNoLine_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("documents");
    // Whether some page begins in the totals box's bottom padding.
    QTest::addColumn<bool>("inTheTotals");
    // Line counts round those whose last page held nothing but its number
    // (the document's bottom margin past the page before), or a sliver of
    // the totals box's padding above the signature.
    QStringList letter;
    for (const int lines : {15, 16, 17, 24, 25, 26, 83, 84, 85})
        letter << invoice(lines);
    QStringList a4;
    const QLocale german(QLocale::German, QLocale::Germany);
    for (const int lines : {19, 20, 21, 91, 92, 93})
        a4 << invoice(lines, 0, german);
    QTest::newRow("Letter, en_US") << "Letter" << letter << true;
    QTest::newRow("A4, de_DE") << "A4" << a4 << true;
    // Lengths whose empty line after the table, which prints nothing, falls
    // past the page that prints the table's last row.
    QStringList lettersLists;
    for (const int rows : {34, 35, 36, 37})
        lettersLists << customerList(rows);
    QStringList a4Lists;
    for (const int rows : {38, 39, 40, 41})
        a4Lists << customerList(rows);
    QTest::newRow("Letter, customer lists") << "Letter" << lettersLists << false;
    QTest::newRow("A4, customer lists") << "A4" << a4Lists << false;
}

// Every page prints a line of text, and what ink stands above a page's first
// text runs into it unbroken, as a box's padding or a row's borders do: the
// rest of a box whose lines stand on the page before is not printed alone.
void tst_pagination::noPageBeginsForWhatHoldsNoLine() {
    QFETCH(QString, format);
    QFETCH(QStringList, documents);
    QFETCH(bool, inTheTotals);
    bool marginPastTheLastPage = false;
    bool startBelowTheTotal = false;
    for (const QString& html : documents) {
        Printer fixture(html, Paper::forFormat(format));
        EditorPanePrinter& printer = fixture.printer;
        const QTextDocument& document = *printer.document();
        const int h = printer.printableHeight();
        const QRect printable(kMargin, kMargin, printer.printableWidth(), h);
        const int n = printer.getNumberOfPages();
        for (int i = 0; i < n; ++i) {
            const QString where = QStringLiteral("%1 pages, page %2").arg(n).arg(i + 1);
            double firstText = printable.bottom();
            for (const PaintRecorder::Operation& text : drawnText(printer, i))
                if (text.bounds.top() < printable.bottom() && !words(text.text).isEmpty())
                    firstText = std::min(firstText, text.bounds.top());
            QVERIFY2(firstText < printable.bottom(),
                     qPrintable(where + QStringLiteral(": no text")));
            const QImage sheet = fixture.page(i);
            bool inkAbove = false;
            for (int y = printable.top(); y < int(firstText); ++y) {
                const bool ink = inked(sheet, QRect(printable.left(), y, printable.width(), 1)) > 0;
                QVERIFY2(ink || !inkAbove,
                         qPrintable(where + QStringLiteral(": ink cut off above the text at y %1")
                                                .arg(y - kMargin)));
                inkAbove = ink;
            }
            const int start = printer.page(i)->band.startY;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                if (words(block.text()).join(QLatin1Char(' ')) == QLatin1String("TOTAL:")) {
                    const double below = start - lineRect(document, block, 0).bottom();
                    startBelowTheTotal = startBelowTheTotal || (below > 0 && below < 10);
                }
        }
        marginPastTheLastPage = marginPastTheLastPage ||
                                printer.page(n - 1)->band.startY + h < document.size().height();
    }
    // The documents put a page end in what follows their last line that
    // prints, and the invoices one in the totals box's bottom padding.
    QVERIFY(marginPastTheLastPage);
    QCOMPARE(startBelowTheTotal, inTheTotals);
}

// A document that ends with a bordered box of empty lines, the space left
// for a signature: where a page end runs through those lines, the rest of
// the box, its bottom border included, prints on the next page.
void tst_pagination::boxOfEmptyLinesPrintsWhole() {
    const QString html =
        paragraphs(3) + QStringLiteral("<table border='1' width='100%'><tr><td>Signature "
                                       "and stamp:<br><br><br><br><br></td></tr></table>");
    // The box's lines: its text, then the five empty ones.
    QList<QRectF> lines;
    const auto document = laidOut(html);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.text().startsWith(QStringLiteral("Signature")))
            for (int i = 0; i < block.layout()->lineCount(); ++i)
                lines << lineRect(*document, block, i);
    QCOMPARE(lines.size(), 6);
    int heights = 0;
    for (int h = int(lines[1].top()) + 1; h < int(lines.last().bottom()); ++h) {
        ++heights;
        Printer p(html, h + 2 * kMargin + 25);
        const QString where = QStringLiteral("printable height %1").arg(h);
        QVERIFY2(
            p.printer.getNumberOfPages() == 2,
            qPrintable(where + QStringLiteral(": %1 pages").arg(p.printer.getNumberOfPages())));
        const QRect printable(kMargin, kMargin, kWidth, h);
        // A row of ink across the box: its top border on the first page,
        // its bottom border on the second; a side runs from one to the
        // other, or to the page's edge, down the border's first column.
        const auto rowsAcross = [&](const QImage& sheet) {
            QList<int> rows;
            for (int y = printable.top(); y <= printable.bottom(); ++y)
                if (inked(sheet, QRect(printable.left(), y, printable.width(), 1)) >
                    printable.width() * 9 / 10)
                    rows << y;
            return rows;
        };
        const auto sideRuns = [&](const QImage& sheet, int row, int from, int to) {
            int left = printable.left();
            while (left < printable.right() && sheet.pixelColor(left, row) == Qt::white)
                ++left;
            int right = printable.right();
            while (right > left && sheet.pixelColor(right, row) == Qt::white)
                --right;
            const int height = to - from + 1;
            return inked(sheet, QRect(left, from, 1, height)) == height &&
                   inked(sheet, QRect(right, from, 1, height)) == height;
        };
        const QImage first = p.page(0);
        const QList<int> top = rowsAcross(first);
        QVERIFY2(!top.isEmpty(), qPrintable(where + QStringLiteral(": no top border")));
        int lastText = 0;
        for (const PaintRecorder::Operation& text : drawnText(p.printer, 0))
            if (printable.contains(text.bounds.toAlignedRect()))
                lastText = std::max(lastText, int(text.bounds.bottom()));
        QVERIFY2(sideRuns(first, top.first(), top.first(), lastText),
                 qPrintable(where + QStringLiteral(": the sides break on page 1")));
        const QImage second = p.page(1);
        const QList<int> bottom = rowsAcross(second);
        QVERIFY2(!bottom.isEmpty(), qPrintable(where + QStringLiteral(": no bottom border")));
        QVERIFY2(sideRuns(second, bottom.last(), printable.top(), bottom.last()),
                 qPrintable(where + QStringLiteral(": the sides break on page 2")));
    }
    QVERIFY(heights >= 40);
}

void tst_pagination::textBesideAFloatPrintsWhole_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("padding");
    // The cells' padding puts the top of a line beside the table between
    // the table's last line and its bottom border.
    QTest::newRow("two cells") << 2 << 10;
    QTest::newRow("four cells") << 4 << 6;
}

// Text runs beside a table floated to the right and on below it. Wherever
// a page edge falls, every text a page draws prints whole, and every word
// prints once.
void tst_pagination::textBesideAFloatPrintsWhole() {
    QFETCH(int, rows);
    QFETCH(int, padding);
    QString cells;
    for (int i = 1; i <= rows; ++i)
        cells += QStringLiteral("<tr><td>Cell %1</td></tr>").arg(i);
    QString text;
    for (int i = 1; i <= 30; ++i)
        text += QStringLiteral("beside %1 words ").arg(i);
    const QString html =
        QStringLiteral("<table style='float:right' border='1' cellpadding='%1'>").arg(padding) +
        cells + QStringLiteral("</table><p>") + text + QStringLiteral("</p>");
    QStringList expected = words(text);
    for (int i = 1; i <= rows; ++i)
        expected << QStringLiteral("Cell") << QString::number(i);
    std::sort(expected.begin(), expected.end());
    {
        // A line beside the table begins below the table's last line.
        Printer onePage(html, 2000);
        const QList<QRectF> lines = exactLineRects(*onePage.printer.document());
        double cellsLeft = kWidth;
        double cellsBottom = 0;
        for (const QRectF& line : lines)
            if (line.left() > kWidth / 2) {
                cellsLeft = std::min(cellsLeft, line.left());
                cellsBottom = std::max(cellsBottom, line.bottom());
            }
        QVERIFY(std::any_of(lines.begin(), lines.end(), [&](const QRectF& line) {
            return line.right() < cellsLeft && line.top() >= cellsBottom;
        }));
    }
    for (int h = 60; h <= 260; ++h) {
        Printer p(html, h + 2 * kMargin + 25);
        const QRect printable(kMargin, kMargin, kWidth, h);
        QStringList printed;
        for (int i = 0; i < p.printer.getNumberOfPages(); ++i) {
            const QImage sheet = printedSheet(p.printer, i);
            const QImage plain = plainSheet(p.printer, p.printer.page(i)->band.startY);
            for (const PaintRecorder::Operation& drawn : drawnText(p.printer, i)) {
                const QRect box = drawn.bounds.toAlignedRect();
                if (!printable.intersects(box))
                    continue; // the page number
                printed += words(drawn.text);
                const int differ = textInkDiffers(sheet, plain, box);
                QVERIFY2(differ == 0,
                         qPrintable(QStringLiteral("printable height %1, page %2: '%3' differs "
                                                   "in %4 pixels")
                                        .arg(h)
                                        .arg(i + 1)
                                        .arg(drawn.text)
                                        .arg(differ)));
            }
        }
        std::sort(printed.begin(), printed.end());
        QVERIFY2(printed == expected,
                 qPrintable(QStringLiteral("printable height %1: %2 words of %3 print")
                                .arg(h)
                                .arg(printed.size())
                                .arg(expected.size())));
    }
}

void tst_pagination::listNumbersWithTheirItems_data() {
    QTest::addColumn<QString>("html");
    QString list = QStringLiteral("<ol>");
    for (int i = 1; i <= 40; ++i)
        list += QStringLiteral("<li>item%1</li>").arg(i);
    list += QStringLiteral("</ol>");
    QTest::newRow("list") << paragraphs(2) + list;
    QTest::newRow("list in a table cell") << paragraphs(2) +
                                                 QStringLiteral("<table border=\"1\"><tr><td>") +
                                                 list + QStringLiteral("</td></tr></table>");
}

// A list item's number stands before its first line: it is printed on the
// page that prints that line, and on no other.
void tst_pagination::listNumbersWithTheirItems() {
    QFETCH(QString, html);
    Printer p(html, 200);
    QVERIFY(p.printer.getNumberOfPages() >= 3);
    static const QRegularExpression item(QStringLiteral("^item(\\d+)$"));
    static const QRegularExpression number(QStringLiteral("^(\\d+)\\.$"));
    QList<int> allNumbers;
    for (int i = 0; i < p.printer.getNumberOfPages(); ++i) {
        QList<int> items;
        QList<int> numbers;
        for (const PaintRecorder::Operation& text : drawnText(p.printer, i)) {
            for (const QString& word : words(text.text)) {
                if (const QRegularExpressionMatch m = item.match(word); m.hasMatch())
                    items << m.captured(1).toInt();
                if (const QRegularExpressionMatch m = number.match(word); m.hasMatch())
                    numbers << m.captured(1).toInt();
            }
        }
        std::sort(items.begin(), items.end());
        std::sort(numbers.begin(), numbers.end());
        QCOMPARE(numbers, items);
        allNumbers += numbers;
    }
    QList<int> expected;
    for (int i = 1; i <= 40; ++i)
        expected << i;
    QCOMPARE(allNumbers, expected);
}

// The layout draws a line's underlines after all of its text, the printer
// each with its own text, so the layout's own are left out. A rule is no
// underline: in a cell beside underlined text and below more of it, it is
// printed as the document draws it.
void tst_pagination::ruleBesideUnderlinedTextPrints() {
    const QString html = QStringLiteral(
        "<table width=\"100%\" cellspacing=\"0\"><tr><td width=\"50%\">x</td>"
        "<td width=\"50%\"><a href=\"#a\">an underlined link that runs over the whole of its "
        "column</a></td></tr><tr><td><a href=\"#b\">an underlined link in the first "
        "column</a></td><td><hr width=\"50%\"></td></tr></table>");
    Printer p(html, 400);
    QCOMPARE(p.printer.getNumberOfPages(), 1);
    const QTextDocument& document = *p.printer.document();
    QRect rule;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
            rule = document.documentLayout()->blockBoundingRect(block).toAlignedRect();
    QVERIFY(rule.isValid());
    const QImage sheet = p.page(0);
    QImage plain(sheet.size(), sheet.format());
    plain.fill(Qt::gray);
    {
        QPainter painter(&plain);
        painter.fillRect(QRect(0, 0, kPaperWidth, 400), Qt::white);
        painter.translate(kMargin, kMargin);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
    }
    const QRect area = onSheet(rule, 0);
    QVERIFY(inked(plain, area) > 0);
    QCOMPARE(sheet.copy(area), plain.copy(area));
}

// A rule holds no text, but prints: one below the last line of text is
// printed on the last page, also where it stands past the bottom edge of the
// page that holds that line.
void tst_pagination::ruleBelowTheLastTextPrints() {
    bool pastAny = false;
    for (int count = 1; count <= 12; ++count) {
        bool pastThatPage = false;
        Printer p(paragraphs(count) + QStringLiteral("<hr>"), 200);
        const QTextDocument& document = *p.printer.document();
        const int h = p.printer.printableHeight();
        QRectF rule;
        QRectF lastText;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
                rule = lineRect(document, block, 0);
            else if (!block.text().isEmpty())
                lastText = lineRect(document, block, 0);
        }
        QVERIFY(rule.isValid() && lastText.isValid());
        int rules = 0;
        for (int i = 0; i < p.printer.getNumberOfPages(); ++i) {
            // The last page that begins above the line holds it.
            const int start = p.printer.page(i)->band.startY;
            if (start <= lastText.top())
                pastThatPage = rule.bottom() > start + h;
            PaintRecorder recorder;
            QPainter painter(&recorder);
            p.printer.print(painter, i);
            painter.end();
            // A rule is a line across the printable width; the sheet's
            // paper and the texts are no such line.
            for (const PaintRecorder::Operation& drawn : recorder.operations())
                rules += drawn.text.isEmpty() && drawn.bounds.height() <= 2 &&
                                 drawn.bounds.width() > kWidth / 2
                             ? 1
                             : 0;
        }
        QVERIFY2(
            rules == 1,
            qPrintable(
                QStringLiteral("%1 paragraphs: the rule printed %2 times").arg(count).arg(rules)));
        pastAny = pastAny || pastThatPage;
    }
    QVERIFY(pastAny);
}

// Qt's layout draws a wavy underline after its text, with a transform of
// its own: it prints right under its text, on the page of its line alone,
// and nothing prints where the page draws no text.
void tst_pagination::wavyUnderlinePrintsUnderItsText() {
    // With text-decoration beside it, Qt's parser makes the underline plain.
    const QString wavy =
        QStringLiteral("<p><span style='text-underline-style: wave'>wavy words %1</span></p>");
    Printer p(QStringLiteral("<p>Before</p>") + wavy.arg(1) + paragraphs(6) + wavy.arg(2), 200);
    QCOMPARE(p.printer.getNumberOfPages(), 2);
    const QRect printable(kMargin, kMargin, kWidth, p.printer.printableHeight());
    int waves = 0;
    for (int i = 0; i < p.printer.getNumberOfPages(); ++i) {
        const QImage sheet = printedSheet(p.printer, i);
        const QImage plain = plainSheet(p.printer, p.printer.page(i)->band.startY);
        QRegion texts;
        for (const PaintRecorder::Operation& text : drawnText(p.printer, i)) {
            const QRect box = text.bounds.toAlignedRect();
            if (!printable.intersects(box))
                continue; // the page number
            texts += box;
            QCOMPARE(textInkDiffers(sheet, plain, box), 0);
            if (!text.text.startsWith(QStringLiteral("wavy")))
                continue;
            // The wave runs under the whole text, where glyphs leave gaps.
            ++waves;
            const int below = int(std::floor(text.origin.y())) + 1;
            int columns = 0;
            for (int x = box.left(); x <= box.right(); ++x)
                columns += inked(sheet, QRect(x, below, 1, box.bottom() - below + 1)) > 0;
            QVERIFY2(columns > box.width() * 9 / 10,
                     qPrintable(QStringLiteral("page %1: %2 of %3 columns")
                                    .arg(i + 1)
                                    .arg(columns)
                                    .arg(box.width())));
        }
        for (int y = printable.top(); y <= printable.bottom(); ++y)
            for (int x = printable.left(); x <= printable.right(); ++x)
                QVERIFY2(sheet.pixelColor(x, y) == Qt::white || texts.contains(QPoint(x, y)),
                         qPrintable(QStringLiteral("page %1: ink at %2,%3, where no text is drawn")
                                        .arg(i + 1)
                                        .arg(x)
                                        .arg(y)));
    }
    QCOMPARE(waves, 2);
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
    QImage untouched(image.size(), image.format());
    untouched.fill(Qt::gray);
    QCOMPARE(image, untouched);
}

void tst_pagination::leafViewAtAPoint() {
    const auto document = laidOut(paragraphs(5));
    const Pagination pagination(document.get(), kWidth, 100);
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

void tst_pagination::pageEndsByEveryLine_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<int>("pageWidth");
    QTest::addColumn<QList<int>>("heights");
    // Every page end from a start from 0 in these steps is compared too (0:
    // none).
    QTest::addColumn<int>("startStep");
    // The number of pages at each height. In each document the last line
    // prints, and below it lies nothing but the bottom margin, so the last
    // page is the first that reaches that line; counted once along the page
    // ends the laid-out lines give.
    QTest::addColumn<QList<int>>("pageCounts");
    const QList<int> small = {20, 37, 64, 101, 150, 200, 215, 250};
    QTest::newRow("paragraphs") << paragraphs(40) << kPaperWidth << small << 3
                                << QList<int>{53, 27, 16, 10, 7, 5, 5, 4};
    // At the document's height, and a point less, the last line stands
    // above the bottom margin; a point above its bottom it goes on a page of
    // its own.
    QTest::newRow("twelve paragraphs")
        << paragraphs(12) << kPaperWidth
        << QList<int>{documentHeight(paragraphs(12)), documentHeight(paragraphs(12)) - 1,
                      lineRects(*laidOut(paragraphs(12))).last().bottom() - 1}
        << 0 << QList<int>{1, 1, 2};
    QString wrapping = QStringLiteral("<table border=\"1\" width=\"100%\">");
    for (int i = 0; i < 30; ++i)
        wrapping += QStringLiteral("<tr><td>%1</td><td>Row %1 with a longer text that wraps over "
                                   "the cell</td></tr>")
                        .arg(i);
    wrapping += QStringLiteral("</table>");
    QTest::newRow("rows crossing the page end")
        << wrapping << kPaperWidth << small << 5 << QList<int>{61, 30, 16, 10, 7, 5, 5, 4};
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
        << uneven << kPaperWidth << QList<int>{37, 64, 101, 215} << 19 << QList<int>{44, 24, 17, 7};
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
    QTest::newRow("cells spanning rows")
        << spans << kPaperWidth << QList<int>{37, 101, 215} << 7 << QList<int>{44, 15, 7};
    QTest::newRow("short cell beside a tall one")
        << paragraphs(2) +
               QStringLiteral("<table width=\"100%\"><tr><td valign=\"top\"><span "
                              "style=\"font-size:60pt\">Tall</span></td><td "
                              "valign=\"top\">short</td></tr></table>") +
               paragraphs(2)
        << kPaperWidth << QList<int>{40, 60, 80, 90, 100, 120} << 1 << QList<int>{4, 3, 3, 3, 3, 2};
    const QString file = pictures.filePath(QStringLiteral("tall.png"));
    QImage picture(40, 600, QImage::Format_RGB32);
    picture.fill(Qt::black);
    picture.save(file);
    QTest::newRow("picture taller than the page")
        << paragraphs(3) + QStringLiteral("<p>Before <img src='file:%1'> after</p>").arg(file) +
               paragraphs(6)
        << kPaperWidth << QList<int>{60, 150, 300, 449, 451} << 4 << QList<int>{12, 5, 3, 2, 2};
    QTest::newRow("headings and a list")
        << QStringLiteral("<h1>Title</h1><p>Text</p><h2>Part</h2><ul><li>one</li><li>two "
                          "that runs over the end of its line and wraps</li></ul><h3>End</h3>") +
               paragraphs(10)
        << kPaperWidth << small << 2 << QList<int>{25, 16, 7, 5, 3, 2, 2, 2};
    QTest::newRow("long invoice") << invoice(150) << 612 << QList<int>{707, 451, 300} << 0
                                  << QList<int>{4, 6, 9};
}

void tst_pagination::pageEndsByEveryLine() {
    QFETCH(QString, html);
    QFETCH(int, pageWidth);
    QFETCH(QList<int>, heights);
    QFETCH(int, startStep);
    QFETCH(QList<int>, pageCounts);
    QCOMPARE(pageCounts.size(), heights.size());
    const int width = pageWidth - 2 * kMargin;
    const auto document = laidOut(html, width);
    const QList<QRectF> lines = exactLineRects(*document);
    bool pulledUp = false;
    for (qsizetype h = 0; h < heights.size(); ++h) {
        const int height = heights[h];
        const Pagination pagination(document.get(), width, height);
        const QList<Pagination::Page> pages = pagination.calculatePageInfo();
        // Each page begins where the one before ends, and ends where the
        // yardstick ends a page from its start.
        int start = 0;
        for (int i = 0; i < pages.size(); ++i) {
            const bool last = i == pages.size() - 1;
            QCOMPARE(pages[i].startY, start);
            // The last page holds every line below its start.
            QCOMPARE(pages[i].linesEnd,
                     last ? start + height : endByEveryLine(lines, start, height));
            pulledUp = pulledUp || (!last && pages[i].linesEnd < start + height);
            start = pages[i].linesEnd;
        }
        QVERIFY2(pages.size() == pageCounts[h],
                 qPrintable(QStringLiteral("height %1: %2 pages").arg(height).arg(pages.size())));
    }
    // Lines crossing page edges are what the two must agree on.
    QVERIFY(pulledUp);
    if (startStep <= 0)
        return;
    // Page ends from any start, not only the ones the pages reach.
    const int height = heights.first();
    const Pagination pagination(document.get(), width, height);
    for (int start = 0; start < document->size().height(); start += startStep)
        QCOMPARE(pagination.getEndPageY(start), endByEveryLine(lines, start, height));
}

QTEST_MAIN(tst_pagination)
#include "tst_pagination.moc"
