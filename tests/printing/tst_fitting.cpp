#include "FlatPicture.h"
#include "LocaleScope.h"
#include "LogCapture.h"
#include "PrintedCopy.h"
#include "base/_var.h"
#include "printing/EditorPanePrinter.h"
#include "printing/Invoice1.h"
#include "printing/Invoice3.h"
#include "printing/PageMargins.h"
#include "printing/Paper.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontInfo>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QtTest>
#include <algorithm>
#include <limits>

using namespace brevoria;
using test::DrawnText;
using test::Invoice;
using test::LaidOut;

namespace {

// The header's right column as the invoice types it: each line with the
// size of its letters.
const QList<std::pair<QString, qreal>> kRightColumn{{"Invoice No. :7/26", 24},
                                                    {"Date: 12/1/2026", 14.4},
                                                    {"Due Date: 12/15/2026", 14.4},
                                                    {"Payment method: Cash", 14.4}};

// The size of the document's ordinary letters, in points.
constexpr qreal kOrdinary = 12;

const QString kArabic = QStringLiteral("\u0645\u0631\u062D\u0628\u0627");
const QString kHebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
const QString kHebrewWord2 = QStringLiteral("\u05E2\u05D5\u05DC\u05DD");

void setHeaderText(Invoice& doc, const QString& text) {
    doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'InvoiceTo'", {text});
}

QString describe(const DrawnText& text) {
    return QStringLiteral("'%1' at %2 pt on page %3, from %4,%5 to %6,%7")
        .arg(text.text.left(40))
        .arg(text.points)
        .arg(text.page + 1)
        .arg(text.ink.left())
        .arg(text.ink.top())
        .arg(text.ink.right())
        .arg(text.ink.bottom());
}

bool blank(const DrawnText& text) {
    return text.text.trimmed().isEmpty();
}

bool within(const QRectF& inner, const QRectF& outer) {
    return inner.left() >= outer.left() - 0.5 && inner.right() <= outer.right() + 0.5 &&
           inner.top() >= outer.top() - 0.5 && inner.bottom() <= outer.bottom() + 0.5;
}

// The text items that hold the word whole.
QList<DrawnText> holding(const QList<DrawnText>& drawn, const QString& word) {
    QList<DrawnText> found;
    for (const DrawnText& text : drawn)
        if (text.text.contains(word))
            found << text;
    return found;
}

// The letters of a text, blanks aside, in order of their code: two texts
// that hold the same letters as often read the same.
QString lettersOf(QString text) {
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    std::sort(text.begin(), text.end());
    return text;
}

// The text items whose glyphs do not stand inside the printable area, one
// line for each.
QStringList textOutsideThePage(const QList<DrawnText>& drawn, const QRectF& printable) {
    QStringList outside;
    for (const DrawnText& text : drawn)
        if (!blank(text) && !within(text.ink, printable))
            outside << describe(text);
    return outside;
}

// Where each page prints red, and on how many pages it does.
struct RedInk {
    QRect ink;
    int pages = 0;
};
RedInk redInk(LaidOut& laidOut) {
    RedInk red;
    for (const QRect& page : laidOut.inkOf(Qt::red))
        if (page.isValid()) {
            red.ink = page;
            ++red.pages;
        }
    return red;
}

QString sizeOf(const QRect& r) {
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// Each test here describes the fitting of the preview's copy to the page as
// a user sees it on the printed pages: what prints, at what size and where.
class tst_fitting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void headerTextPrintsAtItsSize_data();
    void headerTextPrintsAtItsSize();
    void mixedDirectionProductNameStaysOnThePage();
    void longWordFillsItsColumn();
    void tableWiderThanAnyBreakIsLogged();
    void nothingToFitWithoutRoom_data();
    void nothingToFitWithoutRoom();
    void picturesPrintWholeOnOnePage_data();
    void picturesPrintWholeOnOnePage();
    void deepListOnANarrowPage();
    void hangingFirstLineKeepsItsHang();
    void columnTypedWiderThanThePageKeepsRoom();
    void largeLettersOfTwoFontsPrint_data();
    void largeLettersOfTwoFontsPrint();
    void largeLettersInNarrowCellsPrint_data();
    void largeLettersInNarrowCellsPrint();
    void longHeaderTextOfTwoFormatsBuildsQuickly();
};

void tst_fitting::initTestCase() {
    QImageReader::setAllocationLimit(test::kPictureLimitMegabytes);
}

void tst_fitting::headerTextPrintsAtItsSize_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("words"); // each prints whole, in one text item
    QTest::addColumn<QString>("glued");     // a word wider than its column: its letters print
    QTest::addColumn<bool>("rightLines");   // the right column's lines print whole, else its words
    const QStringList company{"Company", "name"};
    const auto row = [](const char* tag, const char* format, const char* locale,
                        const QString& header, const QStringList& words,
                        const QString& glued = QString(), bool rightLines = true) {
        QTest::newRow(tag) << QString::fromLatin1(format) << QString::fromLatin1(locale) << header
                           << words << glued << rightLines;
    };
    // A border, padding or spacing typed wider than the page leaves the
    // words no room: it narrows in the copy, the words keep their size.
    const QString padding = QStringLiteral(
        "<table border='1' cellpadding='400'><tr><td>Company name</td></tr></table>");
    row("cell padding 400, Letter", "Letter", "en_US", padding, company);
    row("cell padding 400, A4, de", "A4", "de_DE", padding, company);
    row("border 130, Letter", "Letter", "en_US",
        "<table border='130'><tr><td>Company name</td></tr></table>", company);
    row("border 300, A4, de", "A4", "de_DE",
        "<table border='300'><tr><td>Company name</td></tr></table>", company);
    const QString spacing = QStringLiteral(
        "<table border='1' cellspacing='300'><tr><td>Company name</td></tr></table>");
    row("cell spacing 300, Letter", "Letter", "en_US", spacing, company);
    row("cell spacing 300, A4, de", "A4", "de_DE", spacing, company);
    row("left padding 600 beside a second cell, Letter", "Letter", "en_US",
        "<table border='1'><tr><td style='padding-left:600px'>Company name</td>"
        "<td>Second cell</td></tr></table>",
        company + QStringList{"Second", "cell"});
    // Widths typed below nothing would put lines off the page: they are
    // nothing in the copy.
    const QString ws = QString(50, QLatin1Char('W'));
    row("left margin -200, Letter", "Letter", "en_US",
        "<p style='margin-left:-200px'>Company name<br>" + ws + "</p>", company, ws);
    row("first line -500 left of its block, A4, de", "A4", "de_DE",
        "<p style='text-indent:-500px'>Company name</p>", company);
    const auto negative = [&](const char* tag, const char* attribute) {
        row(tag, "Letter", "en_US",
            QStringLiteral(
                "<table %1><tr><td>Company name<br>%2</td><td>Second cell</td></tr></table>")
                .arg(QLatin1String(attribute), ws),
            company + QStringList{"Second", "cell"}, ws);
    };
    negative("cell padding -50, Letter", "border='1' cellpadding='-50'");
    negative("cell spacing -20, Letter", "border='1' cellspacing='-20'");
    negative("border -5, Letter", "border='-5'");
    // A padded cell spanning both columns of a table, with no cell of one
    // column to tell how wide a column is laid out: its word breaks, and
    // the right column keeps its lines.
    row("padded cell spanning two columns, Letter", "Letter", "en_US",
        "<table border='1'><tr><td colspan='2' style='padding:6px'>" +
            QString(200, QLatin1Char('W')) + "</td></tr></table>",
        {}, QString(200, QLatin1Char('W')));
    // A list indent too deep for the column narrows too.
    const auto lists = [](int depth) {
        return QStringLiteral("<ul><li>").repeated(depth) + "Deepest item" +
               QStringLiteral("</li></ul>").repeated(depth);
    };
    const QStringList deepest{"Deepest", "item"};
    // Thirteen fit the header's column, leaving the right column less room
    // than its lines need, as a column typed wide does: those break between
    // words.
    row("13 nested lists, Letter", "Letter", "en_US", lists(13), deepest, QString(), false);
    row("14 nested lists, A4, de", "A4", "de_DE", lists(14), deepest);
    row("15 nested lists, Letter", "Letter", "en_US", lists(15), deepest);
    row("15 nested lists, A4, de", "A4", "de_DE", lists(15), deepest);
    // A table typed wider than its room is laid out in that room.
    row("table 150 % wide, Letter", "Letter", "en_US",
        "<table width='150%'><tr><td>" + QString(40, QLatin1Char('W')) +
            "</td><td>Llanfairpwllgwyngyll Company</td></tr></table>",
        {"Llanfairpwllgwyngyll", "Company"});
    // Right-to-left runs measured as they print: an Arabic, a Latin and a
    // Hebrew run with no blank between them, wider together than the
    // column; Hebrew words between Latin ones in a line kept whole.
    row("Arabic, Latin and Hebrew glued, Letter", "Letter", "en_US",
        kArabic.repeated(30) + "Hello" + kHebrew, {},
        kArabic.repeated(30) + QStringLiteral("Hello") + kHebrew);
    const QString hebrewWords = (kHebrew + ' ' + kHebrewWord2 + ' ').repeated(8);
    row("Hebrew words in a line kept whole, Letter", "Letter", "en_US",
        "<table><tr><td style='white-space:nowrap'>Latin words " + hebrewWords +
            "more Latin words</td></tr></table>",
        {"Latin", "words", kHebrew, kHebrewWord2, "more"});
}

// The header text prints at the size it was typed (the document's ordinary
// 12 points), every word of it, none broken inside, in the header's left
// column beside the right column, which prints whole: each of its lines on
// one line, at its size. Nothing prints past the page's edges.
void tst_fitting::headerTextPrintsAtItsSize() {
    QFETCH(QString, format);
    QFETCH(QString, locale);
    QFETCH(QString, header);
    QFETCH(QStringList, words);
    QFETCH(QString, glued);
    QFETCH(bool, rightLines);
    Invoice doc;
    const test::LocaleScope scope{QLocale(locale)};
    _var::psPaperFormat = format;
    setHeaderText(doc, header);
    LaidOut laidOut(Invoice3::html(doc.id, 1));
    const QList<DrawnText> drawn = laidOut.drawn();
    // The header text's words, and the letters of a word too wide for a
    // line (the drawn texts of none but its letters).
    QList<DrawnText> texts;
    for (const QString& word : std::as_const(words)) {
        const QList<DrawnText> found = holding(drawn, word);
        QVERIFY2(!found.isEmpty(), qPrintable(word + " does not print whole"));
        texts += found;
    }
    if (!glued.isEmpty()) {
        QString letters;
        for (const DrawnText& text : drawn)
            if (!blank(text) && std::all_of(text.text.cbegin(), text.text.cend(), [&](QChar c) {
                    return c.isSpace() || glued.contains(c);
                })) {
                texts << text;
                letters += text.text;
            }
        QCOMPARE(lettersOf(letters), lettersOf(glued));
    }
    for (const DrawnText& text : std::as_const(texts))
        QVERIFY2(qAbs(text.points - kOrdinary) < 0.01, qPrintable(describe(text)));
    // The right column: each line whole on one line, at its size.
    QList<DrawnText> right;
    for (const auto& [line, points] : kRightColumn) {
        if (!rightLines)
            break;
        QList<DrawnText> found;
        for (const DrawnText& text : drawn)
            if (text.text.trimmed() == line)
                found << text;
        QVERIFY2(found.size() == 1, qPrintable(line + " does not print whole on one line"));
        QVERIFY2(qAbs(found[0].points - points) < 0.01, qPrintable(describe(found[0])));
        right << found[0];
    }
    // Or its lines broken between words: read in order, they hold the lines.
    if (!rightLines) {
        // The header stands above the customer's "To:".
        qreal header = std::numeric_limits<qreal>::max();
        for (const DrawnText& text : drawn)
            if (text.text.trimmed() == QLatin1String("To:"))
                header = std::min(header, text.bounds.top());
        QString read;
        for (const DrawnText& text : drawn)
            if (!blank(text) && text.bounds.bottom() < header &&
                std::any_of(kRightColumn.cbegin(), kRightColumn.cend(), [&](const auto& line) {
                    return line.first.contains(text.text.trimmed());
                })) {
                read += text.text;
                right << text;
            }
        read.remove(QLatin1Char(' '));
        for (const auto& [line, points] : kRightColumn)
            QVERIFY2(read.contains(QString(line).remove(QLatin1Char(' '))), qPrintable(line));
        std::sort(right.begin(), right.end(), [](const DrawnText& a, const DrawnText& b) {
            return a.bounds.left() < b.bounds.left();
        });
    }
    // The header text in its column: left of the right column, and over
    // none of it.
    for (const DrawnText& text : std::as_const(texts)) {
        QVERIFY2(text.ink.right() <= right[0].bounds.left() + 0.5,
                 qPrintable(describe(text) + ", the right column from " +
                            QString::number(right[0].bounds.left())));
        for (const DrawnText& other : std::as_const(right))
            QVERIFY2(!text.ink.intersects(other.ink),
                     qPrintable(describe(text) + " over " + describe(other)));
    }
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    const QStringList outside = textOutsideThePage(drawn, laidOut.printable());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
}

// A product name of 184 letters in Arabic, Latin and Hebrew runs with no
// blank between them breaks in its column: every letter prints, nothing
// prints past the page's edges, and the Amount column's amounts print.
void tst_fitting::mixedDirectionProductNameStaysOnThePage() {
    Invoice doc;
    const test::LocaleScope scope{QLocale(QStringLiteral("de_DE"))};
    _var::psPaperFormat = QStringLiteral("A4");
    const QString product = (kArabic + QStringLiteral("Product") + kHebrew).repeated(12).left(184);
    QCOMPARE(product.size(), 184);
    doc.db.exec("UPDATE InvoicesS SET Product = ? WHERE No = 1", {product});
    LaidOut laidOut(Invoice3::html(doc.id, 1));
    const QList<DrawnText> drawn = laidOut.drawn();
    const auto rightToLeft = [](const QString& text) {
        QString letters;
        for (const QChar c : text)
            if (c.script() == QChar::Script_Arabic || c.script() == QChar::Script_Hebrew)
                letters += c;
        return lettersOf(letters);
    };
    QString printed;
    for (const DrawnText& text : drawn)
        printed += text.text;
    QCOMPARE(rightToLeft(printed), rightToLeft(product));
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    const QStringList outside = textOutsideThePage(drawn, laidOut.printable());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    for (const char* amount : {"20,00", "1.110,60"})
        QVERIFY2(std::any_of(drawn.cbegin(), drawn.cend(),
                             [&](const DrawnText& text) { return text.text.trimmed() == amount; }),
                 amount);
}

// A word of 2,000 letters in a table without typed widths, beside a short
// word: its column gets the room the short word leaves, and the word's
// pieces fill it, each line of it but the last as full as one more letter
// would not fit in the line the column lays out.
void tst_fitting::longWordFillsItsColumn() {
    Invoice doc;
    _var::psPaperFormat = QStringLiteral("Letter");
    const QString word(2000, QLatin1Char('W'));
    setHeaderText(doc, "<table><tr><td>short</td><td>" + word + "</td></tr></table>");
    LaidOut laidOut(Invoice3::html(doc.id, 1));
    QList<DrawnText> pieces;
    for (const DrawnText& text : laidOut.drawn())
        if (!text.text.isEmpty() && text.text.count(QLatin1Char('W')) == text.text.size())
            pieces << text;
    QVERIFY(pieces.size() > 1);
    qsizetype letters = 0;
    for (const DrawnText& piece : std::as_const(pieces))
        letters += piece.text.size();
    QCOMPARE(letters, word.size());
    // The column's line, as the copy lays it out.
    QTextBlock block = laidOut.document().begin();
    while (block.isValid() && !test::printedText(block.text()).contains(QStringLiteral("WWWW")))
        block = block.next();
    QVERIFY(block.isValid());
    const qreal line = block.layout()->lineAt(0).width();
    // The header's left column is half of Letter's 552 printable points;
    // "short" and the cells' padding take some 40 of them.
    QVERIFY2(line >= 200, qPrintable(QString::number(line)));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const DrawnText& piece = pieces[i];
        QVERIFY2(within(piece.ink, laidOut.printable()), qPrintable(describe(piece)));
        const qreal letter = piece.bounds.width() / piece.text.size();
        QVERIFY2(i + 1 == pieces.size() || piece.bounds.width() + letter > line,
                 qPrintable(QStringLiteral("line %1 of the word: %2 letters, %3 points of %4")
                                .arg(i + 1)
                                .arg(piece.text.size())
                                .arg(piece.bounds.width())
                                .arg(line)));
    }
    QVERIFY(!holding(laidOut.drawn(), QStringLiteral("short")).isEmpty());
}

// A table on a page narrower than one ordinary letter cannot fit, however
// its padding narrows and its words break: the log says so, and its text
// prints all the same, at its size, every letter of it once.
void tst_fitting::tableWiderThanAnyBreakIsLogged() {
    test::LogCapture log;
    // 10 printable points: a 'W' at 12 points is 11.3 wide.
    LaidOut laidOut("<table cellpadding='400'><tr><td>Wide table</td></tr></table>",
                    Paper{70, 792, {}});
    QCOMPARE(laidOut.printer.printableWidth(), 10);
    QVERIFY(std::any_of(
        log.entries().cbegin(), log.entries().cend(),
        [](const test::LogCapture::Entry& entry) { return entry.type == QtWarningMsg; }));
    QString printed;
    for (const DrawnText& text : laidOut.drawn()) {
        if (blank(text))
            continue;
        QVERIFY2(qAbs(text.points - kOrdinary) < 0.01, qPrintable(describe(text)));
        printed += text.text;
    }
    QCOMPARE(printed.remove(QLatin1Char(' ')), QStringLiteral("Widetable"));
}

void tst_fitting::nothingToFitWithoutRoom_data() {
    QTest::addColumn<Paper>("paper"); // with 30-point margins, 55 at the bottom
    QTest::newRow("printable width 0") << Paper{60, 792, {}};
    QTest::newRow("printable width less than nothing") << Paper{40, 792, {}};
    QTest::newRow("printable height 0") << Paper{612, 85, {}};
    QTest::newRow("printable height less than nothing") << Paper{612, 60, {}};
}

// A page with no printable width or height has nothing to fit: the preview
// still has its one page, and its copy holds the document's text as it is,
// with no break put in.
void tst_fitting::nothingToFitWithoutRoom() {
    QFETCH(Paper, paper);
    const QString html =
        "<p>Some words and a long one: " + QStringLiteral("Llanfairpwllgwyngyll").repeated(10) +
        "</p><table><tr><td>a</td><td>" + QString(100, QLatin1Char('Q')) +
        "</td></tr></table><p>The end of the document</p>";
    LaidOut laidOut(html, paper);
    QVERIFY(laidOut.printer.printableWidth() <= 0 || laidOut.printer.printableHeight() <= 0);
    QCOMPARE(laidOut.printer.getNumberOfPages(), 1);
    const QString copy = laidOut.document().toRawText();
    QVERIFY2(!copy.contains(QChar(0x200B)) && !copy.contains(QChar::LineSeparator),
             "the copy holds breaks");
    QCOMPARE(copy, laidOut.view.toRawText());
}

void tst_fitting::picturesPrintWholeOnOnePage_data() {
    QTest::addColumn<QString>("where"); // "logo", "header" text, or a whole "document"
    QTest::addColumn<QString>("html");  // the header text or document; %1 the picture
    QTest::addColumn<QSizeF>("typed");
    QTest::addColumn<int>("height"); // the printable height; 0 for Letter's
    QTest::addColumn<QSize>("atLeast");
    // A little taller than the page: the line round it has to fit as well,
    // with the words beside it.
    QTest::newRow("logo 60 x 980, Letter")
        << "logo" << QString() << QSizeF(60, 980) << 0 << QSize(0, 650);
    const QString picture = QStringLiteral("<p><img src='%1' width='40' height='440'></p>");
    const QString beside =
        QStringLiteral("<p><img src='%1' width='40' height='440'> beside the picture</p>");
    QTest::newRow("40 x 440 beside words, page 300 high")
        << "document" << beside << QSizeF(40, 440) << 300 << QSize(0, 250);
    QTest::newRow("40 x 440 beside words below a paragraph, page 300 high")
        << "document"
        << "<p>Above</p>" + beside << QSizeF(40, 440) << 300 << QSize(0, 250);
    // Below lines at fractional positions: a page takes a line by the whole
    // points it covers.
    const auto above = [](const char* style) {
        return QStringLiteral("<p style='%1'>A line above the picture</p>")
            .arg(QLatin1String(style))
            .repeated(3);
    };
    QTest::newRow("below 13.3-point lines 110 % high, page 300 high")
        << "document" << above("font-size:13.3pt; line-height:110%") + picture << QSizeF(40, 440)
        << 300 << QSize(0, 200);
    QTest::newRow("below 10.5-point lines 150 % high, page 300 high")
        << "document" << above("font-size:10.5pt; line-height:150%") + picture << QSizeF(40, 440)
        << 300 << QSize(0, 200);
    QTest::newRow("60 x 980 below 13.3-point lines 110 % high, Letter")
        << "document"
        << above("font-size:13.3pt; line-height:110%") +
               "<p><img src='%1' width='60' height='980'></p>"
        << QSizeF(60, 980) << 0 << QSize(0, 550);
    // Past any size Qt lays a picture out at: both sides come down in
    // proportion.
    QTest::newRow("header picture 4e9 x 3e9, Letter")
        << "header"
        << "<img src='%1' width='4e9' height='3e9'> Company name" << QSizeF(4e9, 3e9) << 0
        << QSize(200, 0);
}

// A picture too large for the page prints smaller, whole, on exactly one
// page, inside the printable area, at the aspect ratio it was typed at.
void tst_fitting::picturesPrintWholeOnOnePage() {
    QFETCH(QString, where);
    QFETCH(QString, html);
    QFETCH(QSizeF, typed);
    QFETCH(int, height);
    QFETCH(QSize, atLeast);
    Invoice doc;
    _var::psPaperFormat = QStringLiteral("Letter");
    const QString red = doc.db.dir() + "/red.png";
    QVERIFY(test::writeFlatPicture(red, {10, 10}, QImage::Format_RGB32, Qt::red));
    const QString file = QUrl::fromLocalFile(red).toString();
    QString text = html.isEmpty() ? html : html.arg(file);
    if (where == QLatin1String("logo")) {
        doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Logo'", {red});
        doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'LogoW'",
                    {QString::number(typed.width())});
        doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'LogoH'",
                    {QString::number(typed.height())});
        text = Invoice3::html(doc.id, 1);
    } else if (where == QLatin1String("header")) {
        setHeaderText(doc, text);
        text = Invoice3::html(doc.id, 1);
    }
    // The margins take 30 points above and 55 below.
    const Paper paper = height > 0 ? Paper{300, height + 85.0, {}} : Paper::letter();
    LaidOut laidOut(text, paper);
    const RedInk picture = redInk(laidOut);
    QCOMPARE(picture.pages, 1);
    const QRect printable = laidOut.printable().toRect();
    QVERIFY2(printable.contains(picture.ink), qPrintable(sizeOf(picture.ink)));
    QVERIFY2(picture.ink.width() >= atLeast.width() && picture.ink.height() >= atLeast.height(),
             qPrintable(sizeOf(picture.ink)));
    // The aspect ratio as typed, give or take a point of either side.
    QVERIFY2(qAbs(picture.ink.width() * typed.height() - picture.ink.height() * typed.width()) <=
                 std::max(typed.width(), typed.height()),
             qPrintable(sizeOf(picture.ink)));
}

// An ordinary letter in five nested lists on a page 164 points wide prints
// at its size, inside the page: the lists' indent narrows.
void tst_fitting::deepListOnANarrowPage() {
    LaidOut laidOut(QStringLiteral("<ul><li>").repeated(5) + "W" +
                        QStringLiteral("</li></ul>").repeated(5),
                    Paper{224, 792, {}});
    QCOMPARE(laidOut.printer.printableWidth(), 164);
    const QList<DrawnText> found = holding(laidOut.drawn(), QStringLiteral("W"));
    QCOMPARE(found.size(), 1);
    QVERIFY2(qAbs(found[0].points - kOrdinary) < 0.01, qPrintable(describe(found[0])));
    QVERIFY2(within(found[0].ink, laidOut.printable()), qPrintable(describe(found[0])));
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
}

// A paragraph whose margin passes the page and whose first line hangs back
// into it: the margin narrows, and the first line still starts left of the
// lines that follow it.
void tst_fitting::hangingFirstLineKeepsItsHang() {
    _var::psPaperFormat = QStringLiteral("Letter");
    LaidOut laidOut("<p style='margin-left:600px; text-indent:-590px'>" +
                    QStringLiteral("Hanging words ").repeated(20) + "</p>");
    // Each printed line's left edge, by its baseline.
    QMap<qreal, qreal> lines;
    for (const DrawnText& text : laidOut.drawn()) {
        if (blank(text))
            continue;
        QVERIFY2(qAbs(text.points - kOrdinary) < 0.01, qPrintable(describe(text)));
        const qreal y = text.page * 10000 + text.origin.y();
        lines[y] = lines.contains(y) ? std::min(lines[y], text.bounds.left()) : text.bounds.left();
    }
    QVERIFY2(lines.size() >= 3, qPrintable(QString::number(lines.size())));
    const QList<qreal> lefts = lines.values();
    for (qsizetype i = 1; i < lefts.size(); ++i)
        QVERIFY2(lefts[0] < lefts[i] - 1,
                 qPrintable(QStringLiteral("the first line starts at %1, line %2 at %3")
                                .arg(lefts[0])
                                .arg(i + 1)
                                .arg(lefts[i])));
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
}

// A column typed 2000 points wide beside a long word narrows to what the
// page leaves it, not to nothing: its text keeps its line, and the long
// word's column begins well to the right of it.
void tst_fitting::columnTypedWiderThanThePageKeepsRoom() {
    _var::psPaperFormat = QStringLiteral("Letter");
    LaidOut laidOut("<table border='1'><tr><td width='2000'>Typed wide column</td><td>" +
                    QString(200, QLatin1Char('W')) + "</td></tr></table>");
    const QList<DrawnText> drawn = laidOut.drawn();
    const QList<DrawnText> typed = holding(drawn, QStringLiteral("Typed"));
    QVERIFY(!typed.isEmpty());
    qreal word = std::numeric_limits<qreal>::max();
    for (const DrawnText& text : drawn)
        if (text.text.startsWith(QLatin1String("WWW")))
            word = std::min(word, text.bounds.left());
    // The page's 552 printable points less what the long word's column keeps
    // leave it some 200.
    QVERIFY2(word - typed[0].bounds.left() >= 150,
             qPrintable(QStringLiteral("the typed column from %1, the word's from %2")
                            .arg(typed[0].bounds.left())
                            .arg(word)));
    QVERIFY2(typed[0].text.trimmed() == QLatin1String("Typed wide column"),
             "the typed column's text does not keep its line");
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
}

void tst_fitting::largeLettersOfTwoFontsPrint_data() {
    QTest::addColumn<bool>("header"); // in the header text, else a document of its own
    QTest::newRow("a paragraph") << false;
    QTest::newRow("the header text") << true;
}

// A 700-point 'l' beside a 600-point 'j' in a family that reaches further
// below its baseline (URW's Z003, which the PDF printer's Ghostscript
// brings): on one line they make it taller than Letter's printable 707
// points. Both print, each in its place on the page (Z003's 'j' swings its
// tail past its place, by the font's design).
void tst_fitting::largeLettersOfTwoFontsPrint() {
    QFETCH(bool, header);
    if (!QFontInfo(QFont(QStringLiteral("Z003"))).family().startsWith(QLatin1String("Z003")))
        QSKIP("the font Z003 (fonts-urw-base35) is not installed");
    Invoice doc;
    _var::psPaperFormat = QStringLiteral("Letter");
    const QString letters =
        QStringLiteral("<span style='font-size:700pt'>l</span><span style='font-family:Z003; "
                       "font-size:600pt'>j</span>");
    setHeaderText(doc, letters);
    LaidOut laidOut(header ? Invoice3::html(doc.id, 1) : "<p>" + letters + "</p>");
    const QList<DrawnText> drawn = laidOut.drawn();
    for (const char* letter : {"l", "j"}) {
        QList<DrawnText> found = holding(drawn, QLatin1String(letter));
        found.removeIf([](const DrawnText& text) { return text.points < 100; });
        QVERIFY2(!found.isEmpty(), qPrintable(QStringLiteral("'%1' does not print").arg(letter)));
        for (const DrawnText& text : std::as_const(found))
            QVERIFY2(within(text.bounds, laidOut.printable()), qPrintable(describe(text)));
    }
}

void tst_fitting::largeLettersInNarrowCellsPrint_data() {
    QTest::addColumn<QString>("html"); // with the renderings' style sheet
    QTest::addColumn<int>("letters");  // each a 'W' typed large
    QTest::addColumn<Paper>("paper");  // with 30-point margins
    const auto document = [](const QString& body) {
        return Invoice1::lsRacunStart3() + body + Invoice1::lsRacunStart2();
    };
    // A row of thirty cells: at their size they do not fit Letter's width,
    // at the ordinary 12 points they would.
    const auto cells = [&](const char* tag, const QString& letter) {
        QTest::newRow(tag) << document("<table border='1'><tr>" +
                                       ("<td>" + letter + "</td>").repeated(30) + "</tr></table>")
                           << 30 << Paper::letter();
    };
    cells("font-size:24pt", "<span style='font-size:24pt'>W</span>");
    // HTML's relative sizes, which Qt keeps apart from a size in points.
    cells("heading", "<h1>W</h1>");
    cells("font size 6", "<font size='6'>W</font>");
    cells("font-size:xx-large", "<span style='font-size:xx-large'>W</span>");
    // A list's header row: the style sheet sizes its cells in pixels and
    // its small headings in points, and the heading's relative size
    // overrides both. Its bold 'W' is 15.7 points wide at its 14.4 points,
    // 13.5 at 12: on a page 26 points wide, its cell has room for it at 12.
    QTest::newRow("list's header row, page 26 points wide")
        << document("<div class='CSSTableGenerator'><table><tr bgcolor='#f2f2f2'><td><h3>W</h3>"
                    "</td></tr></table></div>")
        << 1 << Paper{86, 792, {}};
}

// Letters typed larger than the ordinary text where they do not fit the
// page's width: each prints, no smaller than 12 points, inside the page;
// nothing is logged as not fitting.
void tst_fitting::largeLettersInNarrowCellsPrint() {
    QFETCH(QString, html);
    QFETCH(int, letters);
    QFETCH(Paper, paper);
    test::LogCapture log;
    LaidOut laidOut(html, paper);
    const QList<DrawnText> drawn = laidOut.drawn();
    int printed = 0;
    for (const DrawnText& text : drawn)
        if (text.text.trimmed() == QLatin1String("W")) {
            ++printed;
            QVERIFY2(text.points >= kOrdinary - 0.01, qPrintable(describe(text)));
        }
    QCOMPARE(printed, letters);
    QStringList past = laidOut.drawnPastTheEdges();
    // The page number below the printable area is wider than a narrow page.
    past.removeIf([](const QString& line) { return line.contains(QLatin1String("'Page:")); });
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    const QStringList outside = textOutsideThePage(drawn, laidOut.printable());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    QVERIFY(std::none_of(
        log.entries().cbegin(), log.entries().cend(),
        [](const test::LogCapture::Entry& entry) { return entry.type == QtWarningMsg; }));
}

// A header text of 10,000 words, every other one bold, in the header's
// column: the preview of its 50-odd pages is built in a few seconds at most
// (a tenth of one on a developer's machine), and its last word prints.
void tst_fitting::longHeaderTextOfTwoFormatsBuildsQuickly() {
    Invoice doc;
    _var::psPaperFormat = QStringLiteral("Letter");
    QString header;
    for (int i = 0; i < 10000; ++i)
        header += (i % 2 ? QStringLiteral("<b>bold%1</b> ") : QStringLiteral("plain%1 ")).arg(i);
    setHeaderText(doc, header);
    const QString html = Invoice3::html(doc.id, 1);
    QElapsedTimer clock;
    clock.start();
    LaidOut laidOut(html);
    const qint64 took = clock.elapsed();
    QVERIFY2(took < 4000, qPrintable(QStringLiteral("%1 ms").arg(took)));
    QVERIFY(laidOut.printer.getNumberOfPages() > 40);
    QVERIFY(laidOut.drawnTexts().join(QString()).contains(QLatin1String("bold9999")));
}

QTEST_MAIN(tst_fitting)
#include "tst_fitting.moc"
