#include "ClassWideValues.h"
#include "FlatPicture.h"
#include "LocaleScope.h"
#include "LogCapture.h"
#include "PrintedCopy.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/DatabaseError.h"
#include "base/_var.h"
#include "base/func.h"
#include "controls/ColorTable.h"
#include "db/ColumnWidths.h"
#include "db/conn.h"
#include "documents/DocumentStore.h"
#include "documents/frmAddInvoice.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/Invoice1.h"
#include "printing/Invoice3.h"
#include "printing/PR.h"
#include "printing/PageMargins.h"
#include "printing/Paper.h"
#include "printing/rpt.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImageReader>
#include <QPainter>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

using namespace brevoria;
using test::Invoice;
using test::LaidOut;
using test::printedText;

namespace {

const QString kRight = QStringLiteral("<div align=\"right\">\n%1</div>");

QString right(const QString& text) {
    return kRight.arg(text);
}

// One row of the totals box: a label beside its amount, each right-aligned
// in a shaded cell that keeps its line whole.
QString totalsRow(const QString& label, const QString& amount, const QString& padding) {
    const QString cell = QStringLiteral("<td width=\"50%\" valign=top style=\"background-color: "
                                        "#f2f2f2; white-space:nowrap; padding:%1;\">\n%2</td>\n");
    return "<tr>\n" + cell.arg(padding, right(label)) + cell.arg(padding, right(amount)) +
           "</tr>\n";
}

// The stored Windows path as a file address: on Windows its drive and folders;
// elsewhere a backslash belongs to the file's name.
#ifdef Q_OS_WIN
const QString kLogoSource = QStringLiteral("file:///C:/img/o%27brien.png");
#else
const QString kLogoSource = QStringLiteral("file:///C:%5Cimg%5Co%27brien.png");
#endif

const QString kHeaderBlock =
    "<table border=\"0\" style=\"width:100%\"><tr>\n<td width=\"50%\" valign=top>\n"
    "<img src='" +
    kLogoSource +
    "' name='passport' width='50' height='40' ></img>"
    "<br>\n<b>ACME</b></td>\n<td width=\"50%\" valign=top>\n";

// Inside the place of an 80 x 30 logo on a sheet printed at two pixels per
// point: it starts 5 points inside the 30-point margins (the document's
// margin and the cell's padding) and takes at least 0.75 point a pixel.
const QRect kLogoInside(2 * 37, 2 * 37, 2 * 50, 2 * 18);

// The first page of a view's preview, printed on a white sheet of the
// current format's paper at two pixels per point; null when it has none.
QImage firstPageAtTwice(const HtmlView& view) {
    PR window;
    window.AddText(view);
    const Paper paper = Paper::forFormat(_var::psPaperFormat);
    QImage sheet(qCeil(2 * paper.width), qCeil(2 * paper.height), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.scale(2, 2);
    const bool printed = window.pnlPreview->print(painter, 0) == EditorPanePrinter::PAGE_EXISTS;
    painter.end();
    return printed ? sheet : QImage();
}

// The same for an invoice.
QImage firstPageAtTwice(int documentId) {
    return firstPageAtTwice(HtmlView(Invoice3::html(documentId, 1)));
}

// One line of a block as it prints, without the blanks at its ends.
QString printedLine(const QTextBlock& block, int index) {
    const QTextLine line = block.layout()->lineAt(index);
    return printedText(block.text().mid(line.textStart(), line.textLength())).trimmed();
}

// The blocks of the document whose printed text holds the text, a block
// once for each time it holds it.
QList<QTextBlock> blocksHolding(const QTextDocument& document, const QString& text) {
    QList<QTextBlock> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (qsizetype n = printedText(block.text()).count(text); n > 0; --n)
            found << block;
    return found;
}

// The words that a block's lines break inside, between two letters with no
// blank between them, once for each such break.
QStringList wordsBrokenInside(const QTextBlock& block) {
    const QString text = block.text();
    const auto mark = [](QChar c) { return c == QChar(0x200B) || c == QChar::LineSeparator; };
    const auto blank = [](QChar c) { return c.isSpace(); };
    QStringList words;
    for (int i = 1; i < block.layout()->lineCount(); ++i) {
        const int at = block.layout()->lineAt(i).textStart();
        int before = at - 1;
        while (before >= 0 && mark(text.at(before)))
            --before;
        int after = at;
        while (after < text.size() && mark(text.at(after)))
            ++after;
        if (before < 0 || after >= text.size() || blank(text.at(before)) || blank(text.at(after)))
            continue;
        int from = before;
        while (from > 0 && (mark(text.at(from - 1)) || !blank(text.at(from - 1))))
            --from;
        int to = after;
        while (to < text.size() && (mark(text.at(to)) || !blank(text.at(to))))
            ++to;
        words << printedText(text.mid(from, to - from));
    }
    return words;
}

// Where the first line of a block stands: its baseline in the document.
qreal firstBaseline(const QTextDocument& document, const QTextBlock& block) {
    const QTextLine line = block.layout()->lineAt(0);
    return document.documentLayout()->blockBoundingRect(block).top() + line.y() + line.ascent();
}

// The text block of the laid-out document whose text is the given one, a
// no-break space read as a blank.
QTextBlock blockWithText(const QTextDocument& document, const QString& text) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        if (block.text().replace(QChar::Nbsp, QLatin1Char(' ')) == text)
            return block;
    return {};
}

// The picture the view keeps for its (one) image element.
QImage pictureOf(const HtmlView& view) {
    QImage picture;
    for (const QTextFormat& f : view.allFormats())
        if (f.isImageFormat())
            picture = view.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()))
                          .value<QImage>();
    return picture;
}

QList<PR*> previews() {
    QList<PR*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* pr = qobject_cast<PR*>(w))
            found << pr;
    return found;
}

} // namespace

class tst_renderings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void invoiceText();
    void offerAndOtherKindsTitle_data();
    void offerAndOtherKindsTitle();
    void documentWithoutLines();
    void numberCellsGoInAsMarkup_data();
    void numberCellsGoInAsMarkup();
    void productNamesKeepTheirForm_data();
    void productNamesKeepTheirForm();
    void settingsTextsGoInAsTheyAre_data();
    void settingsTextsGoInAsTheyAre();
    void unreadableLogoShowsNothing_data();
    void unreadableLogoShowsNothing();
    void logoAtAnyPathPrints_data();
    void logoAtAnyPathPrints();
    void largeLogoPrintsAtItsSize_data();
    void largeLogoPrintsAtItsSize();
    void logoSizeBeyondAnyPicture();
    void largePicturesFitThePage_data();
    void largePicturesFitThePage();
    void picturesOfAnySizeLoseNothing_data();
    void picturesOfAnySizeLoseNothing();
    void totalsBoxAtTheRightMargin_data();
    void totalsBoxAtTheRightMargin();
    void totalsBesideTheirLabels_data();
    void totalsBesideTheirLabels();
    void lineTableCellsStayOnOneLine_data();
    void lineTableCellsStayOnOneLine();
    void longWordsStayOnThePage_data();
    void longWordsStayOnThePage();
    void textOutsideTablesStaysOnThePage_data();
    void textOutsideTablesStaysOnThePage();
    void brokenWordsFillTheirColumn_data();
    void brokenWordsFillTheirColumn();
    void totalsBreakAfterTheNumber_data();
    void totalsBreakAfterTheNumber();
    void brokenWordsKeepTheirFormat_data();
    void brokenWordsKeepTheirFormat();
    void failedReadOpensNoWindow_data();
    void failedReadOpensNoWindow();
    void eachPrintOpensItsOwnPreview();
    void listText();
    void emptyList();
};

void tst_renderings::initTestCase() {
    QImageReader::setAllocationLimit(test::kPictureLimitMegabytes);
}

void tst_renderings::cleanup() {
    qDeleteAll(previews());
}

void tst_renderings::invoiceText() {
    Invoice doc;
    const QString html = Invoice3::html(doc.id, 1);
    const QString& head = Invoice1::lsRacunStart3();
    QVERIFY(html.startsWith(head));
    QVERIFY(html.endsWith(QStringLiteral("  </body>\n</html>")));
    const QString body = html.mid(head.size());
    const QString expected =
        kHeaderBlock +
        "<div align=\"left\">\n<h1>Invoice No. :7/26</h1></div><br>\n"
        "<div align=\"left\">\n<h3>Date: 12/1/2026</h3></div>"
        "<div align=\"left\">\n<h3>Due Date: 12/15/2026</h3></div>"
        "<div align=\"left\">\n<h3>Payment method: Cash</h3></div><br>\n"
        "</td>\n</tr>\n</table> <hr>\n"
        "<span style='font-weight:bold;'><div align=\"left\">\n<h2>To:</h2></div></span>"
        "<div align=\"left\">\n<h3>Screws &lt;5mm &amp; &quot;Co&quot;</h3></div>"
        "<div align=\"left\">\n<h3>null</h3></div>"
        "<div align=\"left\">\n<h3>10000, Zagreb</h3></div>"
        "<div align=\"left\">\n<h3>ID Code:12345</h3></div><br>\n"
        "<div class=\"CSSTableGenerator\" >\n<table  style=\"width:100%\"><tr bgcolor=\"#f2f2f2\">"
        "<td width=\"5%\"><h3><span style='font-weight:bold;'>No</span></h3></td>"
        "<td width=\"67%\"><h3><span style='font-weight:bold;'>Product</span></h3></td>"
        "<td width=\"12%\"><h3><span style='font-weight:bold;'>Quantity</span></h3></td>"
        "<td width=\"12%\"><h3><span style='font-weight:bold;'>Price</span></h3></td>"
        "<td width=\"12%\"><h3><span style='font-weight:bold;'>Discount</span></h3></td>"
        "<td width=\"12%\"><h3><span style='font-weight:bold;'>Amount</span></h3></td></tr>"
        "<tr><td> 1</td><td> Screws &lt;5mm</td><td> " +
        right("2.00") + "</td><td> " + right("10.00") + "</td><td> " + right("0.00") +
        "</td><td> " + right("20.00") +
        "</td></tr>"
        "<tr><td> 2</td><td> Nuts</td><td> " +
        right("1.00") + "</td><td> " + right("1,234.00") + "</td><td> " + right("10.00") +
        "</td><td> " + right("1,110.60") +
        "</td></tr>"
        "<tr><td> 3</td><td> null</td><td> " +
        right("4.00") + "</td><td> " + right("2.50") + "</td><td> " + right("0.00") + "</td><td> " +
        right("10.00") +
        "</td></tr>"
        "                </table>\n            </div>\n            "
        "<div align=\"right\">\n<table border=\"0\" style=\"background-color: #f2f2f2;width:40%; "
        "border-spacing: 0;margin:0px;padding:0px;border-collapse: collapse;\">" +
        totalsRow("<h3>SUB TOTAL:</h3>", "<h3>1,140.60 $</h3>", "7px 7px 0px 7px") +
        totalsRow("<h3>Tax (10%):</h3>", "<h3>111.06 $</h3>", "0px 7px 0px 7px") +
        totalsRow("<h3>Tax (25%):</h3>", "<h3>7.50 $</h3>", "0px 7px 0px 7px") +
        totalsRow("<h3>TOTAL TAX:</h3>", "<h3>118.56 $</h3>", "0px 7px 0px 7px") +
        totalsRow("<h2>TOTAL:</h2>", "<h2>1,259.16 $</h2>", "0px 7px 7px 7px") +
        "</table> </div><br>\n"
        "<div align=\"left\">\n<h3>Doe John</h3></div><br>\n"
        "<div align=\"left\">\n<h3>____<br>\nJohn&nbsp;&nbsp;Doe</h3></div>"
        "  </body>\n</html>";
    QCOMPARE(body, expected);
    QCOMPARE(Invoice3::lsTaxesNames, QStringList({"10", "25"}));
    QCOMPARE(Invoice3::lsTaxesValues, QStringList({"111.06", "7.50"}));
}

void tst_renderings::offerAndOtherKindsTitle_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("rightColumn");
    QTest::newRow("offer") << 2
                           << "<td width=\"50%\" valign=top>\n<div align=\"left\">\n<h1>Offer No. "
                              ":7</h1></div><br>\n<div align=\"left\">\n<h3>Date: ";
    QTest::newRow("kind 3")
        << 3 << "<td width=\"50%\" valign=top>\n<br>\n<div align=\"left\">\n<h3>Date: ";
}

void tst_renderings::offerAndOtherKindsTitle() {
    QFETCH(int, kind);
    QFETCH(QString, rightColumn);
    Invoice doc;
    const QString html = Invoice3::html(doc.id, kind);
    QVERIFY2(html.contains(rightColumn), qPrintable(html.left(3000).right(600)));
    QVERIFY(!html.contains(QStringLiteral("Invoice No.")));
}

void tst_renderings::documentWithoutLines() {
    Invoice doc;
    doc.db.exec("UPDATE InvoicesS SET Active = 0");
    Invoice3::lsTaxesNames = {"stale"};
    const QString html = Invoice3::html(doc.id, 1);
    QVERIFY(html.contains(QStringLiteral(
        "<span style='font-weight:bold;'>Amount</span></h3></td></tr>                </table>")));
    QVERIFY(!html.contains(QStringLiteral("Tax (")));
    QVERIFY(Invoice3::lsTaxesNames.isEmpty());
    for (const char* total : {"<h3>0.00 $</h3>", "<h2>0.00 $</h2>"})
        QVERIFY(html.contains(right(QString::fromLatin1(total))));
}

void tst_renderings::numberCellsGoInAsMarkup_data() {
    QTest::addColumn<bool>("sample");
    QTest::newRow("invoice") << false;
    QTest::newRow("sample layout") << true;
}

// A number in the product column (as files made before the product name was
// declared text hold it) and a fractional line number both print as
// right-aligned two-decimal texts.
void tst_renderings::numberCellsGoInAsMarkup() {
    QFETCH(bool, sample);
    Invoice doc;
    test::useEarlierLineTable(doc.db);
    test::insertLine(doc.db, doc.id,
                     {.no = "2.5",
                      .product = "12.5",
                      .quantity = "3",
                      .price = "0.5",
                      .discP = "0",
                      .subTotal = "1.5",
                      .tax = "0.38",
                      .taxP = "25"});
    const QString html = sample ? Invoice1::html(doc.id) : Invoice3::html(doc.id, 1);
    const QString row = "<tr><td> " + right("2.50") + "</td><td> " + right("12.50") + "</td><td> " +
                        right("3.00") + "</td><td> " + right("0.50") + "</td><td> " +
                        right("0.00") + "</td><td> " + right("1.50") + "</td></tr>";
    QVERIFY2(html.contains(row), qPrintable(html.mid(html.indexOf("Amount</span>"), 600)));
    QVERIFY(!html.contains(QStringLiteral("&lt;div")));
}

void tst_renderings::productNamesKeepTheirForm_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("earlierFile"); // the line table of files made by earlier builds
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("type");     // as stored
    QTest::addColumn<QString>("shown");    // in the editor's grid
    QTest::addColumn<QString>("printed");  // the printed product cell
    QTest::addColumn<QString>("quantity"); // as the grid shows it and the invoice prints it
    const QLocale enUS(QLocale::English, QLocale::UnitedStates);
    const QLocale deDE(QLocale::German, QLocale::Germany);
    QTest::newRow("007") << enUS << false << "007"
                         << "text"
                         << "007"
                         << "007"
                         << "2.00";
    QTest::newRow("0815") << enUS << false << "0815"
                          << "text"
                          << "0815"
                          << "0815"
                          << "2.00";
    QTest::newRow("1e3") << enUS << false << "1e3"
                         << "text"
                         << "1e3"
                         << "1e3"
                         << "2.00";
    QTest::newRow("12.5") << enUS << false << "12.5"
                          << "text"
                          << "12.5"
                          << "12.5"
                          << "2.00";
    QTest::newRow("-0") << enUS << false << "-0"
                        << "text"
                        << "-0"
                        << "-0"
                        << "2.00";
    QTest::newRow("12.5, de_DE") << deDE << false << "12.5"
                                 << "text"
                                 << "12.5"
                                 << "12.5"
                                 << "2,00";
    QTest::newRow("0815, de_DE") << deDE << false << "0815"
                                 << "text"
                                 << "0815"
                                 << "0815"
                                 << "2,00";
    // Files made earlier keep their line table and read as they always did.
    QTest::newRow("007, file made earlier") << enUS << true << "007"
                                            << "integer"
                                            << "7"
                                            << "7"
                                            << "2.00";
    QTest::newRow("12.5, file made earlier, de_DE") << deDE << true << "12.5"
                                                    << "real"
                                                    << "12,50" << right("12,50") << "2,00";
}

// A product whose name reads as a number keeps its name on the document
// line: saved as the document editor saves it, loaded back into the editor
// and printed, it is the text the product list shows.
void tst_renderings::productNamesKeepTheirForm() {
    QFETCH(QLocale, locale);
    QFETCH(bool, earlierFile);
    QFETCH(QString, product);
    QFETCH(QString, type);
    QFETCH(QString, shown);
    QFETCH(QString, printed);
    QFETCH(QString, quantity);
    const test::ClassWideValues kept;
    test::TestDatabase db(locale);
    if (earlierFile)
        test::useEarlierLineTable(db);
    _var::psInvText = QStringLiteral("Invoice No. :");
    _var::psCurrency = QStringLiteral("$");
    const int customer = db.insert("customers", {"Code", "Name", "Active"}, {"C1", "Shop", "1"});
    const int item = db.insert("items", {"Code", "Name", "Active"}, {"P7", product, "1"});
    const QString zero = locale.toString(0.0, 'f', 2);
    const QVector<QVariant> line = {"0",     "1",      QString::number(item),
                                    product, quantity, zero,
                                    zero,    zero,     zero,
                                    zero,    zero,     zero,
                                    "25",    "1"};
    const QString date = locale.toString(QDate(2026, 12, 1), QLocale::ShortFormat);
    const qint64 id = DocumentStore::save(
        "INSERT", 0, {"7", date, date, QString::number(customer), "1", "1", 1}, {line});

    QCOMPARE(db.count("SELECT COUNT(*) FROM InvoicesS WHERE typeof(Product) = ?", {type}), 1);
    frmAddInvoice::psActionSQL = QStringLiteral("UPDATE");
    frmAddInvoice::iDok = 1;
    frmAddInvoice::piID = int(id);
    {
        test::LogCapture log;
        frmAddInvoice editor(nullptr, true);
        QCOMPARE(log.severeTotal(), 0);
        const QAbstractItemModel* grid = editor.findChild<QAbstractItemView*>("tbl")->model();
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->index(0, 3).data().toString(), shown);
        QCOMPARE(grid->index(0, 4).data().toString(), quantity);
    }
    const QString html = Invoice3::html(int(id), 1);
    const QString row = "<tr><td> 1</td><td> " + printed + "</td><td> " + right(quantity) + "</td>";
    QVERIFY2(html.contains(row), qPrintable(html.mid(html.indexOf("Amount</span>"), 300)));
}

void tst_renderings::settingsTextsGoInAsTheyAre_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("invoice") << 1 << "<h1>Invoice&nbsp;No. <i>:</i>7<small>/26</small></h1>";
    QTest::newRow("offer") << 2 << "<h1>Offer &amp; <b>No.</b>7&nbsp;</h1>";
}

// The numbering texts are the user's own HTML, as the currency is.
void tst_renderings::settingsTextsGoInAsTheyAre() {
    QFETCH(int, kind);
    QFETCH(QString, title);
    Invoice doc;
    _var::psInvText = QStringLiteral("Invoice&nbsp;No. <i>:</i>");
    _var::psInvSufix = QStringLiteral("<small>/26</small>");
    _var::psOffText = QStringLiteral("Offer &amp; <b>No.</b>");
    _var::psOffSufix = QStringLiteral("&nbsp;");
    _var::psCurrency = QStringLiteral("<i>EUR</i>");
    const QString html = Invoice3::html(doc.id, kind);
    QVERIFY2(html.contains(title), qPrintable(html.mid(html.indexOf("<h1>"), 200)));
    QVERIFY(html.contains(right("<h2>1,259.16 <i>EUR</i></h2>")));
}

void tst_renderings::unreadableLogoShowsNothing_data() {
    QTest::addColumn<QString>("logo"); // file name in the test folder, or none
    QTest::addColumn<bool>("shows");
    QTest::newRow("file moved away") << "gone.png" << false;
    QTest::newRow("no logo chosen") << QString() << false;
    QTest::newRow("not a picture") << "notes.png" << false;
    QTest::newRow("red logo") << "red.png" << true; // the area looked at is the right one
}

void tst_renderings::unreadableLogoShowsNothing() {
    QFETCH(QString, logo);
    QFETCH(bool, shows);
    Invoice doc;
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(doc.db.dir() + "/red.png"));
    QFile notes(doc.db.dir() + "/notes.png");
    QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a picture") > 0);
    notes.close();
    const QString path = logo.isEmpty() ? QString() : doc.db.dir() + '/' + logo;
    doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Logo'", {path});
    test::LogCapture log;
    const QImage sheet = firstPageAtTwice(doc.id);
    QVERIFY(!sheet.isNull());
    // The logo's corner of the page, inside the 30-point margins and above
    // the header text under the logo; two pixels per point.
    const QRect area(2 * 30, 2 * 30, 2 * 50, 2 * 34);
    int reds = 0;
    int others = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = sheet.pixel(x, y);
            if (pixel == qRgb(255, 0, 0))
                ++reds;
            else if (pixel != qRgb(255, 255, 255))
                ++others;
        }
    QCOMPARE(others, 0);
    QCOMPARE(reds > 0, shows);
    QVERIFY(log.entries().isEmpty());
}

void tst_renderings::logoAtAnyPathPrints_data() {
    QTest::addColumn<QString>("folder"); // in the test folder
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("source"); // the element's file address after the test folder
    QTest::newRow("ampersand") << "Smith & Sons"
                               << "logo.png"
                               << "/Smith%20%26%20Sons/logo.png";
    QTest::newRow("apostrophes") << "O'Brien"
                                 << "it's.png"
                                 << "/O%27Brien/it%27s.png";
    QTest::newRow("double quotes") << "say \"cheese\""
                                   << "logo.png"
                                   << "/say%20%22cheese%22/logo.png";
    QTest::newRow("markup") << "<b>"
                            << "a>b.png"
                            << "/%3Cb%3E/a%3Eb.png";
    QTest::newRow("hash and question mark") << "#1?"
                                            << "logo #2.png"
                                            << "/%231%3F/logo%20%232.png";
    QTest::newRow("percent signs") << "100%"
                                   << "logo%20.png"
                                   << "/100%25/logo%2520.png";
    QTest::newRow("non-ASCII") << QStringLiteral("\u010Ci\u017Eek \u00DF")
                               << QStringLiteral("l\u00F6go.png")
                               << "/%C4%8Ci%C5%BEek%20%C3%9F/l%C3%B6go.png";
}

// The logo's path goes into the element as a file address that Qt reads back
// as the path and in which no character can end the attribute value.
void tst_renderings::logoAtAnyPathPrints() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, source);
    Invoice doc;
    const QString path = doc.db.dir() + '/' + folder + '/' + file;
    QVERIFY(QDir(doc.db.dir()).mkdir(folder));
    QVERIFY(test::writeFlatPicture(path, {10, 10}, QImage::Format_RGB32, Qt::red));
    doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Logo'", {path});
    doc.db.exec("UPDATE Settings SET Value = '80' WHERE Parameter = 'LogoW'");
    doc.db.exec("UPDATE Settings SET Value = '30' WHERE Parameter = 'LogoH'");
    test::LogCapture log;
    QVERIFY(test::allOfColour(firstPageAtTwice(doc.id), kLogoInside, Qt::red));
    QVERIFY(log.entries().isEmpty());
    const QString html = Invoice3::html(doc.id, 1);
    // The test folder's own address as Qt writes it, then the hand-written rest.
    const QString element = "<img src='" +
                            QUrl::fromLocalFile(doc.db.dir()).toString(QUrl::FullyEncoded) +
                            source + "' name='passport' width='80' height='30' ></img>";
    QVERIFY2(html.contains(element), qPrintable(html.mid(html.indexOf("<img"), 120)));
}

void tst_renderings::largeLogoPrintsAtItsSize_data() {
    test::largePictureRows();
}

// A large picture prints at the stored size, read at no more than 600 dots
// per inch of it, and not the logo printed before it.
void tst_renderings::largeLogoPrintsAtItsSize() {
    Invoice doc;
    doc.db.exec("UPDATE Settings SET Value = '80' WHERE Parameter = 'LogoW'");
    doc.db.exec("UPDATE Settings SET Value = '30' WHERE Parameter = 'LogoH'");
    const QString before = doc.db.dir() + "/before.png";
    QVERIFY(test::writeFlatPicture(before, {100, 40}, QImage::Format_RGB32, Qt::red));
    doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Logo'", {before});
    QVERIFY(test::allOfColour(firstPageAtTwice(doc.id), kLogoInside, Qt::red));

    const test::LargePicture picture = test::writeLargePicture(doc.db.dir());
    QVERIFY(!picture.path.isEmpty());
    doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Logo'", {picture.path});
    test::LogCapture log;
    const HtmlView view(Invoice3::html(doc.id, 1));
    const QImage logo = pictureOf(view);
    // 80 x 30 points at 600 dots per inch.
    QCOMPARE(logo.size(), QSize(667, 250));
    QVERIFY(test::allOfColour(firstPageAtTwice(view), kLogoInside, picture.colour));
    QVERIFY(log.entries().isEmpty());
}

// A stored size larger than any print reads the picture at its own size.
void tst_renderings::logoSizeBeyondAnyPicture() {
    Invoice doc;
    const QString path = doc.db.dir() + "/logo.png";
    QVERIFY(test::writeFlatPicture(path, {100, 40}, QImage::Format_RGB32, Qt::red));
    doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Logo'", {path});
    doc.db.exec("UPDATE Settings SET Value = '1e12' WHERE Parameter = 'LogoW'");
    doc.db.exec("UPDATE Settings SET Value = '1e12' WHERE Parameter = 'LogoH'");
    const HtmlView view(Invoice3::html(doc.id, 1));
    const QImage logo = pictureOf(view);
    QCOMPARE(logo.size(), QSize(100, 40));
}

void tst_renderings::largePicturesFitThePage_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("list"); // the customer list, else an invoice
    QTest::addColumn<bool>(
        "inHeaderText"); // the picture stands in the header text, else it is the logo
    QTest::addColumn<QSize>("typed");
    QTest::addColumn<QString>("product"); // of the invoice's first line; empty as it is
    QTest::addColumn<bool>("shrinks");
    QTest::addColumn<QSize>("atLeast"); // printed, in points; 0 for no bound
    QTest::addColumn<QStringList>("printed");
    const QStringList header{"Invoice No. :7/26", "Date: 12/1/2026", "Due Date: 12/15/2026",
                             "Payment method: Cash"};
    const QStringList list{"List of Customers", "Name", "IDN", "Anna", "00000001"};
    const QString none;
    // The right column keeps each of its lines whole; the logo takes the
    // rest, A4's printable width being 18 points less than Letter's.
    QTest::newRow("logo 900 x 60, Letter")
        << "Letter" << false << false << QSize(900, 60) << none << true << QSize(300, 20) << header;
    QTest::newRow("logo 900 x 60, A4")
        << "A4" << false << false << QSize(900, 60) << none << true << QSize(282, 18) << header;
    QTest::newRow("logo 60 x 1100, A4")
        << "A4" << false << false << QSize(60, 1100) << none << true << QSize(0, 700) << header;
    QTest::newRow("logo 200 x 1500, list, Letter")
        << "Letter" << true << false << QSize(200, 1500) << none << true << QSize(0, 650) << list;
    QTest::newRow("picture in the header text, Letter")
        << "Letter" << false << true << QSize(60, 1100) << none << true << QSize(0, 650)
        << header + QStringList{"Company name beside the picture"};
    QTest::newRow("logo that fits, Letter")
        << "Letter" << false << false << QSize(80, 30) << none << false << QSize(60, 22) << header;
    // A logo that fits beside the right column's longest words, in an
    // invoice too wide for a long product name: it keeps its size, the
    // right column as narrow as its longest word.
    QTest::newRow("logo 560 x 40 that fits, long product, Letter")
        << "Letter" << false << false << QSize(560, 40) << QString(70, QLatin1Char('W')) << false
        << QSize(415, 29)
        << QStringList{"Invoice", "7/26", "12/1/2026", "12/15/2026", "Payment", "Cash"};
}

// A picture sized larger than its place on the page (the logo, or a picture
// in the header text) prints smaller in the preview, its aspect ratio as
// typed: no wider than its column can be beside the header's right column
// with each of that column's lines whole, no taller than a page, so that
// its line prints whole on a page, with the text beside it and the other
// column. The stored size and the document text stay as typed; a picture
// that fits keeps its size.
void tst_renderings::largePicturesFitThePage() {
    QFETCH(QString, format);
    QFETCH(bool, list);
    QFETCH(bool, inHeaderText);
    QFETCH(QSize, typed);
    QFETCH(QString, product);
    QFETCH(bool, shrinks);
    QFETCH(QSize, atLeast);
    QFETCH(QStringList, printed);
    Invoice doc;
    _var::psPaperFormat = format;
    if (!product.isEmpty())
        doc.db.exec("UPDATE InvoicesS SET Product = ? WHERE No = 1", {product});
    const QString red = doc.db.dir() + "/red.png";
    QVERIFY(test::writeFlatPicture(red, {10, 10}, QImage::Format_RGB32, Qt::red));
    const QString width = QString::number(typed.width());
    const QString height = QString::number(typed.height());
    if (inHeaderText) {
        doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'InvoiceTo'",
                    {"<img src='" + QUrl::fromLocalFile(red).toString() + "' width='" + width +
                     "' height='" + height + "'> Company name beside the picture"});
    } else {
        doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Logo'", {red});
        doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'LogoW'", {width});
        doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'LogoH'", {height});
    }
    QString html;
    ColorTable grid;
    if (list) {
        conn::TablicaStupci(&grid, QStringLiteral("ID;Code;Name;Street;Postcode;City;Country;IDN"));
        conn::setWidthAsPercentages(&grid, {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
        func::DodajRedUTablicu(&grid,
                               {1, "C1", "Anna", "Main St 1", "10000", "Zagreb", "HR", "00000001"});
        html = rpt::html(&grid, QStringLiteral("List of Customers"));
    } else {
        html = Invoice3::html(doc.id, 1);
    }
    QVERIFY(html.contains("width='" + width + "' height='" + height + "'"));
    LaidOut laidOut(html);
    EditorPanePrinter& printer = laidOut.printer;
    // The picture's ink on each page, one pixel a point.
    const QRect printable(printer.getMargins().left, printer.getMargins().top,
                          printer.printableWidth(), printer.printableHeight());
    QList<int> pages;
    QRect ink;
    const QList<QRect> inks = laidOut.inkOf(Qt::red);
    for (qsizetype i = 0; i < inks.size(); ++i)
        if (inks[i].isValid()) {
            pages << int(i);
            ink = inks[i];
        }
    QCOMPARE(pages.size(), 1);
    QVERIFY2(printable.contains(ink),
             qPrintable(QStringLiteral("the picture prints at %1,%2 %3 x %4")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())));
    QVERIFY2(ink.width() >= atLeast.width() && ink.height() >= atLeast.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    // The aspect ratio as typed, give or take a point of either side.
    QVERIFY2(qAbs(ink.width() * typed.height() - ink.height() * typed.width()) <=
                 std::max(typed.width(), typed.height()),
             qPrintable(QStringLiteral("%1 x %2").arg(ink.width()).arg(ink.height())));
    // The copy's picture: smaller than typed only where it had to be.
    QTextImageFormat picture;
    for (QTextBlock block = laidOut.document().begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat();
                f.isImageFormat() && f.toImageFormat().name().endsWith("red.png"))
                picture = f.toImageFormat();
    const QSizeF size(picture.width(), picture.height());
    if (shrinks)
        QVERIFY(size.width() < typed.width() && size.height() < typed.height());
    else
        QCOMPARE(size, QSizeF(typed));
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    const QString drawn = laidOut.drawnTexts().join("\n");
    for (const QString& text : std::as_const(printed))
        QVERIFY2(drawn.contains(text), qPrintable(text + " is not printed"));
}

void tst_renderings::picturesOfAnySizeLoseNothing_data() {
    QTest::addColumn<QString>("header"); // the header text: %1 a red picture, %2 a blue one
    QTest::addColumn<int>("red");        // the least width each prints at, in points;
    QTest::addColumn<int>("blue");       // 0 for one that prints nothing
    const QString beside = QStringLiteral(" Company name beside the picture");
    const auto typed = [&](const char* width, const char* height) {
        return "<img src='%1' width='" + QLatin1String(width) + "' height='" +
               QLatin1String(height) + "'>" + beside;
    };
    // A typed size of nothing in one direction, less than nothing, or past
    // the whole numbers Qt sizes a picture in.
    QTest::newRow("0 x 1100") << typed("0", "1100") << 0 << 0;
    QTest::newRow("900 x 0") << typed("900", "0") << 0 << 0;
    QTest::newRow("-500 x 60") << typed("-500", "60") << 0 << 0;
    QTest::newRow("inf x 60") << typed("inf", "60") << 0 << 0;
    QTest::newRow("4e9 x 3e9") << typed("4e9", "3e9") << 200 << 0;
    // In a table in the header's column: two pictures share their row, one
    // spanning both columns has the width of both.
    const QString picture = QStringLiteral("<img src='%1' width='900' height='60'>");
    QTest::newRow("two pictures side by side")
        << "<table border=1><tr><td>" + picture + "</td><td>" +
               QString(picture).replace("%1", "%2") + "</td></tr><tr><td colspan=2>" + beside +
               "</td></tr></table>"
        << 120 << 120;
    QTest::newRow("a picture spanning two columns")
        << "<table border=1><tr><td colspan=2>" + picture + "</td></tr><tr><td>" + beside +
               "</td><td>Second column</td></tr></table>"
        << 240 << 0;
    // Beside short lines ended by breaks, each kept whole: the picture takes
    // the rest of the header's left column, more than its half.
    QTest::newRow("a picture beside lines ended by breaks")
        << "<table border=1><tr><td>" + picture + "</td><td>" +
               QStringList(4, QStringLiteral("Short line")).join("<br>") +
               "</td></tr><tr><td colspan=2>" + beside + "</td></tr></table>"
        << 180 << 0;
    // Beside a line kept whole that no page holds, which breaks before a
    // picture shrinks past its column's share.
    QTest::newRow("a picture beside a line kept whole")
        << "<table border=1><tr><td>" + picture + "</td><td style='white-space:nowrap'>" +
               QStringLiteral("A line kept whole ").repeated(8) + "</td></tr><tr><td colspan=2>" +
               beside + "</td></tr></table>"
        << 120 << 0;
    // In a list indented deeper than its column is wide: it prints as
    // little as it can, and never grows.
    const QString word = "<td>" + QString(40, QLatin1Char('W')) + "</td>";
    QTest::newRow("a picture indented past its column")
        << "<table border=1><tr><td>" + QStringLiteral("<ul>").repeated(6) + "<li>" + picture +
               "</li>" + QStringLiteral("</ul>").repeated(6) + "</td>" + word.repeated(6) +
               "</tr><tr><td colspan=7>" + beside + "</td></tr></table>"
        << 0 << 0;
}

// Whatever size a picture in the header text is typed at, the text beside
// it and the header's other column print, nothing runs past the page's
// edges, and the picture prints on one page inside the printable area, as
// wide as its place lets it be.
void tst_renderings::picturesOfAnySizeLoseNothing() {
    QFETCH(QString, header);
    QFETCH(int, red);
    QFETCH(int, blue);
    Invoice doc;
    _var::psPaperFormat = QStringLiteral("Letter");
    const QString redFile = doc.db.dir() + "/red.png";
    const QString blueFile = doc.db.dir() + "/blue.png";
    QVERIFY(test::writeFlatPicture(redFile, {10, 10}, QImage::Format_RGB32, Qt::red));
    QVERIFY(test::writeFlatPicture(blueFile, {10, 10}, QImage::Format_RGB32, Qt::blue));
    doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'InvoiceTo'",
                {QString(header)
                     .replace("%1", QUrl::fromLocalFile(redFile).toString())
                     .replace("%2", QUrl::fromLocalFile(blueFile).toString())});
    LaidOut laidOut(Invoice3::html(doc.id, 1));
    const EditorPanePrinter& printer = laidOut.printer;
    QVERIFY2(laidOut.document().size().width() <= laidOut.width() + 0.5,
             qPrintable(QString::number(laidOut.document().size().width())));
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    // Read without blanks, a text broken over lines reads as one.
    const QString drawn = laidOut.drawnTexts().join(QString()).remove(QLatin1Char(' '));
    for (const char* text : {"Company name beside the picture", "Invoice No. :7/26",
                             "Date: 12/1/2026", "Payment method: Cash"})
        QVERIFY2(drawn.contains(QLatin1String(text).toString().remove(QLatin1Char(' '))), text);
    const QRect printable(printer.getMargins().left, printer.getMargins().top,
                          printer.printableWidth(), printer.printableHeight());
    for (const auto& [colour, least] : {std::pair{Qt::red, red}, std::pair{Qt::blue, blue}}) {
        if (least == 0)
            continue;
        QList<QRect> inked = laidOut.inkOf(colour);
        inked.removeAll(QRect());
        QCOMPARE(inked.size(), 1);
        QVERIFY2(printable.contains(inked[0]) && inked[0].width() >= least,
                 qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                .arg(inked[0].x())
                                .arg(inked[0].y())
                                .arg(inked[0].width())
                                .arg(inked[0].height())));
    }
}

void tst_renderings::totalsBoxAtTheRightMargin_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("pageWidth");
    QTest::newRow("Letter") << "Letter" << 612;
    QTest::newRow("A4") << "A4" << 594;
}

// The shaded totals box takes 40 % of the page's width and ends at the right
// margin, where its labels and amounts fit in it.
void tst_renderings::totalsBoxAtTheRightMargin() {
    QFETCH(QString, format);
    QFETCH(int, pageWidth);
    Invoice doc;
    // Totals under a thousand: "1,259.16 $" would not fit beside its label.
    doc.db.exec("UPDATE InvoicesS SET Active = 0 WHERE No = 2");
    _var::psPaperFormat = format;
    const QImage sheet = firstPageAtTwice(doc.id);
    QVERIFY(!sheet.isNull());
    // The widest run of the box's shade on any pixel row, in points.
    const QRgb shade = qRgb(0xf2, 0xf2, 0xf2);
    int left = 0;
    int right = -1;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            if (sheet.pixel(x, y) != shade)
                continue;
            int end = x;
            while (end + 1 < sheet.width() && sheet.pixel(end + 1, y) == shade)
                ++end;
            if (end - x > right - left)
                left = x, right = end;
            x = end;
        }
    // 40 % of the width inside the document's 4-point margins; the right edge
    // on the page's right margin.
    const double width = (right - left + 1) / 2.0;
    QVERIFY2(qAbs(width - 0.4 * (pageWidth - 60 - 8)) <= 1, qPrintable(QString::number(width)));
    const double rightEdge = (right + 1) / 2.0;
    QVERIFY2(qAbs(rightEdge - (pageWidth - 30)) <= 1, qPrintable(QString::number(rightEdge)));
}

void tst_renderings::totalsBesideTheirLabels_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("large"); // amounts in the tens of thousands
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("shown"); // the currency as it reads on the page
    // SUB TOTAL, Tax (10%), Tax (25%), TOTAL TAX, TOTAL
    QTest::addColumn<QStringList>("amounts");
    const QStringList en{"46,410.75", "478.00", "10,407.69", "10,885.69", "57,296.44"};
    const QStringList de{"46.410,75", "478,00", "10.407,69", "10.885,69", "57.296,44"};
    const QStringList enFew{"1,140.60", "111.06", "7.50", "118.56", "1,259.16"};
    const QStringList deFew{"1.140,60", "111,06", "7,50", "118,56", "1.259,16"};
    const QString markup = QStringLiteral("&euro; <small>EUR</small>");
    const QString euro = QStringLiteral("\u20AC");
    const auto row = [](const char* tag, const char* format, const char* locale, bool large,
                        const QString& currency, const QString& shown, const QStringList& amounts) {
        QTest::newRow(tag) << QString::fromLatin1(format) << QString::fromLatin1(locale) << large
                           << currency << shown << amounts;
    };
    row("Letter, $", "Letter", "en_US", true, "$", "$", en);
    row("A4, $", "A4", "en_US", true, "$", "$", en);
    row("A4, EUR, de", "A4", "de_DE", true, "EUR", "EUR", de);
    row("Letter, EUR", "Letter", "en_US", true, "EUR", "EUR", en);
    row("Letter, euro sign, de", "Letter", "de_DE", true, euro, euro, de);
    row("A4, euro sign", "A4", "en_US", true, euro, euro, en);
    row("A4, markup, de", "A4", "de_DE", true, markup, euro + " EUR", de);
    row("Letter, markup", "Letter", "en_US", true, markup, euro + " EUR", en);
    row("A4, euro sign, few lines, de", "A4", "de_DE", false, euro, euro, deFew);
    row("Letter, markup, few lines", "Letter", "en_US", false, markup, euro + " EUR", enFew);
}

// Each label of the totals box stands on the line of its own amount, and no
// amount breaks inside, whatever the size of the amounts and the currency
// text; the box stays on the page.
void tst_renderings::totalsBesideTheirLabels() {
    QFETCH(QString, format);
    QFETCH(QString, locale);
    QFETCH(bool, large);
    QFETCH(QString, currency);
    QFETCH(QString, shown);
    QFETCH(QStringList, amounts);
    Invoice doc;
    const test::LocaleScope scope{QLocale(locale)};
    if (large) {
        doc.db.exec("UPDATE InvoicesS SET Active = 0");
        doc.line(1, "Machine", "1", "41630.75", "0", "41630.75", "10407.69", "25", "1");
        doc.line(2, "Service", "1", "4780", "0", "4780", "478", "10", "1");
    }
    _var::psPaperFormat = format;
    _var::psCurrency = currency;
    const LaidOut laidOut(Invoice3::html(doc.id, 1));
    const QTextDocument& document = laidOut.document();
    const QStringList labels{"SUB TOTAL:", "Tax (10%):", "Tax (25%):", "TOTAL TAX:", "TOTAL:"};
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const QString text = amounts[i] + ' ' + shown;
        const QTextBlock label = blockWithText(document, labels[i]);
        const QTextBlock amount = blockWithText(document, text);
        QVERIFY2(label.isValid() && amount.isValid(), qPrintable(text));
        QCOMPARE(label.layout()->lineCount(), 1);
        QVERIFY2(amount.layout()->lineCount() == 1, qPrintable(text + " breaks"));
        const QRectF labelBlock = document.documentLayout()->blockBoundingRect(label);
        const QRectF amountBlock = document.documentLayout()->blockBoundingRect(amount);
        const QTextLine labelLine = label.layout()->lineAt(0);
        const QTextLine amountLine = amount.layout()->lineAt(0);
        const qreal labelBase = labelBlock.top() + labelLine.y() + labelLine.ascent();
        const qreal amountBase = amountBlock.top() + amountLine.y() + amountLine.ascent();
        QVERIFY2(qAbs(labelBase - amountBase) < 0.5, qPrintable(QStringLiteral("%1 at %2, %3 at %4")
                                                                    .arg(labels[i])
                                                                    .arg(labelBase)
                                                                    .arg(text)
                                                                    .arg(amountBase)));
        // Right-aligned text: where the line's text ends is its right edge.
        const qreal labelRight = labelBlock.left() + labelLine.x() + labelLine.width();
        const qreal amountLeft = amountBlock.left() + amountLine.x() + amountLine.width() -
                                 amountLine.naturalTextWidth();
        const qreal amountRight = amountBlock.left() + amountLine.x() + amountLine.width();
        QVERIFY2(labelRight <= amountLeft, qPrintable(text));
        QVERIFY2(amountRight <= laidOut.width() + 0.5, qPrintable(text));
    }
}

void tst_renderings::lineTableCellsStayOnOneLine_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("Letter") << "Letter";
    QTest::newRow("A4") << "A4";
}

// The line table asks for column shares of 120 % in all; laid out on the page
// (30-point margins) no title or amount may break inside a word.
void tst_renderings::lineTableCellsStayOnOneLine() {
    QFETCH(QString, format);
    Invoice doc;
    HtmlView view(Invoice3::html(doc.id, 1));
    view.setTextWidth(Paper::forFormat(format).width - 60);
    QTextTable* lines = nullptr;
    for (QTextFrame* frame : view.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame); table && table->columns() == 6)
            lines = table;
    QVERIFY(lines);
    QCOMPARE(lines->rows(), 4);
    QVERIFY(view.documentLayout()->frameBoundingRect(lines).right() <= view.textWidth() + 0.5);
    for (int row = 0; row < lines->rows(); ++row)
        for (int column = 0; column < 6; ++column) {
            const QTextTableCell cell = lines->cellAt(row, column);
            int lineCount = 0;
            for (QTextBlock block = cell.firstCursorPosition().block();
                 block.isValid() && block.position() <= cell.lastCursorPosition().position();
                 block = block.next())
                lineCount += block.text().trimmed().isEmpty() ? 0 : block.layout()->lineCount();
            QVERIFY2(lineCount == 1, qPrintable(QStringLiteral("row %1, column %2: %3 lines")
                                                    .arg(row)
                                                    .arg(column)
                                                    .arg(lineCount)));
        }
}

void tst_renderings::longWordsStayOnThePage_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("field"); // where the long words stand
    QTest::addColumn<QString>("text");  // the header text, where they stand in it
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("whole"); // texts that keep their line
    QTest::addColumn<bool>("halves");       // the header's columns at half each
    const QStringList lineTitles{"No", "Product", "Quantity", "Price", "Discount", "Amount"};
    const QStringList listTitles{"Code", "Name", "Street", "Postcode", "City", "Country", "IDN"};
    const QStringList header{"Invoice No. :7/26", "Date: 12/1/2026", "Due Date: 12/15/2026",
                             "Payment method: Cash"};
    const auto row = [](const char* tag, const char* format, const char* field, const QString& text,
                        const QStringList& words, const QStringList& whole, bool halves) {
        QTest::newRow(tag) << QString::fromLatin1(format) << QString::fromLatin1(field) << text
                           << words << whole << halves;
    };
    const QString w70(70, QLatin1Char('W'));
    const QString w3000(3000, QLatin1Char('W'));
    const QString nines(10000, QLatin1Char('9'));
    const QString w100000(100000, QLatin1Char('W'));
    row("product of 70 letters, Letter", "Letter", "Product", {}, {w70}, lineTitles, false);
    row("product of 70 letters, A4", "A4", "Product", {}, {w70}, lineTitles, false);
    row("product of 3,000 letters", "A4", "Product", {}, {w3000}, lineTitles, false);
    row("due date of 10,000 letters", "Letter", "Date2", {}, {nines}, lineTitles, false);
    row("city of 100,000 letters, Letter", "Letter", "City", {}, {w100000}, listTitles, false);
    row("city of 100,000 letters, A4", "A4", "City", {}, {w100000}, listTitles, false);
    // Name, street and city of 70 letters each, the street's "fl" and "fi"
    // printed as one glyph each, which no break divides.
    const QStringList customer{
        "N0001customernameaddresspartcustomernameaddresspartcustomernameaddress",
        "S0001streetnumberbuildingfloorstreetnumberbuildingfloorstreetnumberbui",
        "C0001citytownvillageregioncitytownvillageregioncitytownvillageregionci"};
    row("customer of 70-letter name, street and city, Letter", "Letter", "Customer", {}, customer,
        listTitles + QStringList{"00000001"}, false);
    row("customer of 70-letter name, street and city, A4", "A4", "Customer", {}, customer,
        listTitles + QStringList{"00000001"}, false);
    const QString w120(120, QLatin1Char('W'));
    const QString q80(80, QLatin1Char('Q'));
    row("table in the header text, Letter", "Letter", "InvoiceTo",
        "<table><tr><td>" + w120 + "</td><td>" + q80 + "</td></tr></table>", {w120, q80}, header,
        true);
    // Rows of cells spanning both columns first, which tell nothing of how
    // wide a column's content is laid out.
    const QString title = QStringLiteral("<tr><td colspan=2>Title</td></tr>");
    row("table with spanning rows first in the header text, Letter", "Letter", "InvoiceTo",
        "<table>" + title.repeated(3) + "<tr><td>ACME</td><td>" + w120 + "</td></tr></table>",
        {w120}, header, true);
    // A column given a width in points keeps it; the other breaks in what
    // is left, and the header's right column, left less than its lines
    // need, breaks between words.
    row("table with a column 500 wide in the header text, Letter", "Letter", "InvoiceTo",
        "<table><tr><td width='500'>a</td><td>" + w120 + "</td></tr></table>", {w120}, {}, false);
    // Widths given in points that alone pass the page narrow, a column's
    // and a paragraph's margin, and leave the header's right column its
    // lines whole.
    row("table with a column 2000 wide in the header text, Letter", "Letter", "InvoiceTo",
        "<table><tr><td width='2000'>a</td><td>bee</td></tr></table>", {"bee"}, header, false);
    row("paragraph with a margin of 600 in the header text, A4", "A4", "InvoiceTo",
        "<p style='margin-left:600px'>Indented name</p>", {"Indented name"}, header, false);
    row("paragraph hanging from a margin of 600 in the header text, A4", "A4", "InvoiceTo",
        "<p style='margin-left:600px; text-indent:-590px'>Hanging name</p>", {"Hanging name"},
        header, false);
    row("both in the header text, Letter", "Letter", "InvoiceTo",
        "<table><tr><td width='2000'>a</td><td>bee</td></tr></table><p "
        "style='margin-left:600px'>Indented name</p>",
        {"bee", "Indented name"}, header, false);
    // Letters too large for their place print smaller: a line taller than
    // the page, and a letter wider than the page beside the right column.
    row("word in 1000-point letters in the header text, Letter", "Letter", "InvoiceTo",
        "<span style=\"font-size:1000pt\">ACME</span> Company beside", {"ACME", "Company beside"},
        header, false);
    row("letter wider than its column in the header text, A4", "A4", "InvoiceTo",
        "<span style=\"font-size:700px\">W</span>", {"W"}, header, false);
    const QString w66(66, QLatin1Char('W'));
    row("word of 66 letters in the header text, Letter", "Letter", "InvoiceTo", "ACME " + w66,
        {w66}, header, true);
    // Dots between letters allow no break.
    const QString address =
        QStringLiteral("accounts.receivable.department.internationalholdingcompany.example")
            .repeated(2)
            .left(110);
    row("address of 110 letters in the header text, A4", "A4", "InvoiceTo", "ACME " + address,
        {address}, header, true);
}

// A word too long for its cell breaks inside it: every column of the invoice
// and of a list stays on the page, nothing of the word is lost, and the
// column titles still keep their lines. A table in a cell breaks to its
// cell, and a long word in one column of the header breaks there, leaving
// the other column its half.
void tst_renderings::longWordsStayOnThePage() {
    QFETCH(QString, format);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QFETCH(QStringList, whole);
    QFETCH(bool, halves);
    Invoice doc;
    _var::psPaperFormat = format;
    QString html;
    ColorTable grid;
    if (field == QLatin1String("City") || field == QLatin1String("Customer")) {
        const bool customer = field == QLatin1String("Customer");
        conn::TablicaStupci(&grid, QStringLiteral("ID;Code;Name;Street;Postcode;City;Country;IDN"));
        conn::setWidthAsPercentages(&grid, {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
        func::DodajRedUTablicu(&grid, {1, "C1", "Anna", "Main St 1", "10000", "Zagreb", "HR", "1"});
        func::DodajRedUTablicu(&grid, {2, "C2", customer ? words[0] : "Bob",
                                       customer ? words[1] : "Side St 2", "20000",
                                       customer ? words[2] : words[0], "HR", "00000001"});
        html = rpt::html(&grid, QStringLiteral("List of Customers"));
    } else {
        if (field == QLatin1String("Product"))
            doc.db.exec("UPDATE InvoicesS SET Product = ? WHERE No = 1", {words[0]});
        else if (field == QLatin1String("Date2"))
            doc.db.exec("UPDATE InvoicesZ SET Date2 = ?", {words[0]});
        else
            doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'InvoiceTo'", {text});
        html = Invoice3::html(doc.id, 1);
    }
    LaidOut laidOut(html);
    const QTextDocument& document = laidOut.document();
    const qreal width = laidOut.width();
    QVERIFY2(document.size().width() <= width + 0.5,
             qPrintable(QString::number(document.size().width())));
    // Every line of every cell inside the page, the table borders aside.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF area = document.documentLayout()->blockBoundingRect(block);
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            const qreal left = area.left() + line.x();
            QVERIFY2(left >= -0.5 && left + line.naturalTextWidth() <= width + 0.5,
                     qPrintable(block.text().left(40)));
        }
    }
    const QString all = printedText(document.toPlainText());
    for (const QString& word : std::as_const(words))
        QVERIFY2(all.contains(word), qPrintable(word.left(40)));
    // Printed on the pages, whole, and nothing past the printable width.
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    const QStringList drawn = laidOut.drawnTexts();
    for (const QString& text : std::as_const(whole)) {
        const QTextBlock title = blockWithText(document, text);
        QVERIFY2(title.isValid() && title.layout()->lineCount() == 1, qPrintable(text));
        QVERIFY2(drawn.contains(text), qPrintable(text + " is not printed"));
    }
    if (halves) {
        // The right column begins at the middle of the header's table.
        auto* header = qobject_cast<QTextTable*>(document.rootFrame()->childFrames().value(0));
        QVERIFY(header);
        const QRectF table = document.documentLayout()->frameBoundingRect(header);
        const QTextBlock right = blockWithText(document, whole.constLast());
        const qreal left = document.documentLayout()->blockBoundingRect(right).left() +
                           right.layout()->lineAt(0).x();
        QVERIFY2(qAbs(left - (table.left() + table.width() / 2)) <= 2,
                 qPrintable(QStringLiteral("the right column begins at %1 of %2 to %3")
                                .arg(left)
                                .arg(table.left())
                                .arg(table.right())));
    }
}

void tst_renderings::textOutsideTablesStaysOnThePage_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field"); // of the customer or the signature, or a whole text
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");         // as it prints
    QTest::addColumn<QStringList>("longWords"); // the only words that may break inside
    const QString w80 =
        QStringLiteral("Donaudampfschifffahrtselektrizit\u00E4tenhauptbetriebswerkbau"
                       "unterbeamtengesellschaft");
    const QString w200 = QStringLiteral("Llanfairpwllgwyngyll").repeated(10);
    const QString w400 =
        QStringLiteral("Taumatawhakatangihangakoauauotamateapokaiwhenua").repeated(9).left(400);
    // Blanks in the signature print as no-break spaces.
    const QString sentence = QStringLiteral(
        "Thank you for your business. Please pay within 30 days to IBAN CH93 0076 2011 6238 "
        "5295 7 quoting the invoice number.");
    const QString longSentence = QStringLiteral("Please pay to ") + w200 +
                                 QStringLiteral(" within 30 days, quoting the invoice number.");
    const auto row = [](const char* tag, const char* format, const char* locale, const char* field,
                        const QString& text, const QString& shown, const QStringList& longWords) {
        QTest::newRow(tag) << QString::fromLatin1(format) << QString::fromLatin1(locale)
                           << QString::fromLatin1(field) << text << shown << longWords;
    };
    row("name of 80 letters, Letter, de", "Letter", "de_DE", "Name", w80, w80, {w80});
    row("name of 80 letters, A4", "A4", "en_US", "Name", w80, w80, {w80});
    row("name of 200 letters, A4, de", "A4", "de_DE", "Name", w200, w200, {w200});
    row("street of 200 letters, Letter", "Letter", "en_US", "Street", w200, w200, {w200});
    row("city of 200 letters, A4", "A4", "en_US", "City", w200, "10000, " + w200, {w200});
    row("city of 400 letters, Letter, de", "Letter", "de_DE", "City", w400, "10000, " + w400,
        {w400});
    row("signature of one sentence, Letter", "Letter", "en_US", "Signature", sentence, sentence,
        {});
    row("signature of one sentence, A4, de", "A4", "de_DE", "Signature", sentence, sentence, {});
    row("signature with a word too long for a line, A4", "A4", "en_US", "Signature", longSentence,
        longSentence, {w200});
    const QString kept = sentence + ' ' + sentence + ' ' + sentence;
    row("line kept whole, Letter", "Letter", "en_US", "whole",
        "<p style=\"white-space:nowrap\">" + kept + "</p>", kept, {});
    // Words wider than their indented line, narrower than the page.
    const QString w38(38, QLatin1Char('W'));
    const QString w42(42, QLatin1Char('W'));
    row("indented paragraph, Letter", "Letter", "en_US", "whole",
        "<p style=\"margin-left:60px\">" + w42 + "</p>", w42, {w42});
    row("list item, A4, de", "A4", "de_DE", "whole", "<ul><li>" + w42 + "</li></ul>", w42, {w42});
    row("indented header text, Letter", "Letter", "en_US", "InvoiceTo",
        "<p style=\"margin-left:60px\">" + w42 + "</p>", w42, {w42});
}

// A customer's name, street or city and the signature stand outside any
// table, an indented paragraph or list item in its indent, the header text
// in the header's column: a word too long for the line breaks inside, and a
// run of words
// joined by no-break spaces (the signature's blanks) breaks at those spaces,
// between letters only where one word alone is too long; so does a line kept
// whole on purpose. Nothing the pages draw runs past the printable width and
// the text is all there, once.
void tst_renderings::textOutsideTablesStaysOnThePage() {
    QFETCH(QString, format);
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QStringList, longWords);
    Invoice doc;
    const test::LocaleScope scope{QLocale(locale)};
    _var::psPaperFormat = format;
    QString html;
    if (field == QLatin1String("whole")) {
        html = text;
    } else {
        if (field == QLatin1String("Signature"))
            doc.db.exec("UPDATE Signatures SET Signature = ?", {text});
        else if (field == QLatin1String("InvoiceTo"))
            doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'InvoiceTo'", {text});
        else
            doc.db.exec("UPDATE Customers SET " + field + " = ?", {text});
        html = Invoice3::html(doc.id, 1);
    }
    LaidOut laidOut(html);
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    const QList<QTextBlock> blocks = blocksHolding(laidOut.document(), shown);
    QCOMPARE(blocks.size(), 1);
    QVERIFY2(blocks[0].layout()->lineCount() > 1, "the text needs more than one line");
    for (const QString& word : wordsBrokenInside(blocks[0]))
        QVERIFY2(longWords.contains(word), qPrintable(word + " breaks inside"));
}

void tst_renderings::brokenWordsFillTheirColumn_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("where"); // the names of a list, or the header text
    QTest::addColumn<QString>("word");  // a list's names with the customer's number for %1
    QTest::addColumn<int>("most");      // lines it may take
    const QString address =
        QStringLiteral("accounts.receivable.customer%1@invoices.exampleholding.international");
    QTest::newRow("list, Letter") << "Letter"
                                  << "list" << address << 2;
    QTest::newRow("list, A4") << "A4"
                              << "list" << address << 2;
    // Pairs the font sets closer than their letters' widths added up.
    QTest::newRow("kerned name in the header text, Letter")
        << "Letter"
        << "header" << QStringLiteral("AVAWAYATAWAY").repeated(8) << 4;
}

// A list of customers named with 70-character addresses: the name column,
// which has to break them, gets all the width the other columns leave it,
// so each name takes two lines, each but the last as full as a letter more
// would not fit; the other columns keep their titles on one line. So does
// a long name in the header's column, its letters set closer than they
// measure alone.
void tst_renderings::brokenWordsFillTheirColumn() {
    QFETCH(QString, format);
    QFETCH(QString, where);
    QFETCH(QString, word);
    QFETCH(int, most);
    Invoice doc;
    _var::psPaperFormat = format;
    QStringList names;
    QString html;
    ColorTable grid;
    if (where == QLatin1String("list")) {
        conn::TablicaStupci(&grid, QStringLiteral("ID;Code;Name;Street;Postcode;City;Country;IDN"));
        conn::setWidthAsPercentages(&grid, {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
        for (int i = 1; i <= 60; ++i) {
            names << word.arg(i, 4, 10, QChar(u'0'));
            func::DodajRedUTablicu(&grid, {i, QString::number(i), names.constLast(),
                                           QStringLiteral("Main St %1").arg(i), "10000", "Zagreb",
                                           "HR", QString::number(1000 + i)});
        }
        QCOMPARE(names.constFirst().size(), 70);
        html = rpt::html(&grid, QStringLiteral("List of Customers"));
    } else {
        names << word;
        doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'InvoiceTo'", {word});
        html = Invoice3::html(doc.id, 1);
    }
    LaidOut laidOut(html);
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    const QTextDocument& document = laidOut.document();
    const QPaintDevice* device = document.documentLayout()->paintDevice();
    for (const QString& name : std::as_const(names)) {
        const QList<QTextBlock> blocks = blocksHolding(document, name);
        QCOMPARE(blocks.size(), 1);
        const QTextBlock block = blocks[0];
        const QTextLayout* lines = block.layout();
        // The lines of the name, the logo's line before the header text aside.
        QList<int> pieces;
        for (int i = 0; i < lines->lineCount(); ++i)
            if (const QString piece = printedLine(block, i);
                !piece.isEmpty() && name.contains(piece))
                pieces << i;
        QVERIFY2(pieces.size() <= most,
                 qPrintable(name + " takes " + QString::number(pieces.size()) + " lines"));
        for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
            const QTextLine line = lines->lineAt(pieces[i]);
            int next = line.textStart() + line.textLength();
            while (block.text().at(next) == QChar(0x200B))
                ++next;
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + next + 1);
            const qreal letter = QFontMetricsF(cursor.charFormat().font(), device)
                                     .horizontalAdvance(block.text().at(next));
            QVERIFY2(line.naturalTextWidth() + letter > line.width(),
                     qPrintable(QStringLiteral("%1 could take one letter more: %2 + %3 within %4")
                                    .arg(printedLine(block, pieces[i]))
                                    .arg(line.naturalTextWidth())
                                    .arg(letter)
                                    .arg(line.width())));
        }
    }
    if (where == QLatin1String("list"))
        for (const char* title : {"Code", "Name", "Street", "Postcode", "City", "Country", "IDN"}) {
            const QTextBlock block = blockWithText(document, QString::fromLatin1(title));
            QVERIFY2(block.isValid() && block.layout()->lineCount() == 1, title);
        }
}

void tst_renderings::totalsBreakAfterTheNumber_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("shown"); // the currency as it prints
    QTest::addColumn<QString>("total"); // stored
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QStringList>("broken");    // the labels whose amounts break
    QTest::addColumn<QStringList>("longWords"); // the only words that may break inside
    const QString marks = QStringLiteral("Convertible Marks (BAM)");
    const QString km = QStringLiteral("Konvertibilna marka (KM)");
    const QString wide =
        QStringLiteral("Convertible Marks of Bosnia and Herzegovina, paid in cash or by transfer "
                       "(BAM)");
    const QString word = QStringLiteral("Konvertibilnamarka").repeated(4);
    const QString markup =
        QStringLiteral("<b><font color='#0000ff'>Convertible</font> Marks</b> (BAM)");
    const QStringList all{"SUB TOTAL:", "Tax (0%):", "TOTAL TAX:", "TOTAL:"};
    const auto row = [](const char* tag, const char* format, const char* locale,
                        const QString& currency, const QString& shown, const char* total,
                        const char* number, const QStringList& broken,
                        const QStringList& longWords) {
        const bool de = QByteArray(locale) == "de_DE";
        QTest::newRow(tag) << QString::fromLatin1(format) << QString::fromLatin1(locale) << currency
                           << shown << QString::fromLatin1(total) << QString::fromLatin1(number)
                           << (de ? QStringLiteral("0,00") : QStringLiteral("0.00")) << broken
                           << longWords;
    };
    row("A4, marks", "A4", "en_US", marks, marks, "123456789.89", "123,456,789.89", {"TOTAL:"}, {});
    row("A4, marks, de", "A4", "de_DE", marks, marks, "123456789.89", "123.456.789,89", {"TOTAL:"},
        {});
    // At Letter's width the same box fits.
    row("Letter, marks", "Letter", "en_US", marks, marks, "123456789.89", "123,456,789.89", {}, {});
    row("A4, KM", "A4", "en_US", km, km, "12345678.90", "12,345,678.90", {"TOTAL:"}, {});
    row("Letter, KM, de", "Letter", "de_DE", km, km, "12345678.90", "12.345.678,90", {}, {});
    row("Letter, currency wider than a line", "Letter", "en_US", wide, wide, "123456789.89",
        "123,456,789.89", all, {});
    row("A4, currency of one long word, de", "A4", "de_DE", word, word, "1234.5", "1.234,50", all,
        {word});
    row("A4, currency with markup", "A4", "en_US", markup, marks, "123456789.89", "123,456,789.89",
        {"TOTAL:"}, {});
}

// Where a label and its amount cannot stand on one line even at the full
// printable width, the amount breaks after its number and the currency text
// follows on the next lines, broken at its blanks and between letters only
// where one word alone is too wide; the label stands beside the amount's
// first line. Amounts that fit keep their line, and the box stays on the
// page.
void tst_renderings::totalsBreakAfterTheNumber() {
    QFETCH(QString, format);
    QFETCH(QString, locale);
    QFETCH(QString, currency);
    QFETCH(QString, shown);
    QFETCH(QString, total);
    QFETCH(QString, number);
    QFETCH(QString, zero);
    QFETCH(QStringList, broken);
    QFETCH(QStringList, longWords);
    Invoice doc;
    const test::LocaleScope scope{QLocale(locale)};
    doc.db.exec("UPDATE InvoicesS SET Active = 0");
    doc.line(1, "Machine", "1", qPrintable(total), "0", qPrintable(total), "0", "0", "1");
    _var::psPaperFormat = format;
    _var::psCurrency = currency;
    LaidOut laidOut(Invoice3::html(doc.id, 1));
    const QStringList past = laidOut.drawnPastTheEdges();
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
    const QTextDocument& document = laidOut.document();
    const QList<std::pair<QString, QString>> totals{
        {"SUB TOTAL:", number}, {"Tax (0%):", zero}, {"TOTAL TAX:", zero}, {"TOTAL:", number}};
    for (const auto& [labelText, amountNumber] : totals) {
        const QTextBlock label = blockWithText(document, labelText);
        QVERIFY2(label.isValid() && label.layout()->lineCount() == 1, qPrintable(labelText));
        // The amount is the block of the cell beside the label's.
        QTextTable* box = QTextCursor(label).currentTable();
        QVERIFY(box);
        const int row = box->cellAt(label.position()).row();
        const QTextBlock amount = box->cellAt(row, 1).firstCursorPosition().block();
        QCOMPARE(printedText(amount.text()), amountNumber + ' ' + shown);
        if (broken.contains(labelText)) {
            QVERIFY2(amount.layout()->lineCount() > 1, qPrintable(labelText + " keeps one line"));
            QCOMPARE(printedLine(amount, 0), amountNumber);
            // The number ends at the column's right edge, its blank on the
            // next line.
            const QTextLine first = amount.layout()->lineAt(0);
            int end = first.textStart() + first.textLength();
            while (end > first.textStart() && !amount.text().at(end - 1).isDigit())
                --end;
            const qreal numberRight = first.cursorToX(end);
            QVERIFY2(qAbs(numberRight - (first.x() + first.width())) < 0.5,
                     qPrintable(QStringLiteral("%1 ends at %2, the column at %3")
                                    .arg(amountNumber)
                                    .arg(numberRight)
                                    .arg(first.x() + first.width())));
        } else {
            QVERIFY2(amount.layout()->lineCount() == 1, qPrintable(labelText + " breaks"));
        }
        for (const QString& word : wordsBrokenInside(amount))
            QVERIFY2(longWords.contains(word), qPrintable(word + " breaks inside"));
        QVERIFY2(qAbs(firstBaseline(document, label) - firstBaseline(document, amount)) < 0.5,
                 qPrintable(labelText));
    }
}

void tst_renderings::brokenWordsKeepTheirFormat_data() {
    QTest::addColumn<QString>("where");
    QTest::newRow("outside tables") << "outside tables";
    QTest::newRow("in a table column") << "header";
    QTest::newRow("in a line kept whole") << "currency";
}

// A word broken in the preview's copy keeps the format of each of its
// letters: a linked address whose first part is blue and bold and whose
// rest is red, italic and larger prints so, in whichever text it breaks,
// and not in the format of the text before it.
void tst_renderings::brokenWordsKeepTheirFormat() {
    QFETCH(QString, where);
    Invoice doc;
    _var::psPaperFormat = QStringLiteral("A4");
    const QString rest = QStringLiteral("Llanfairpwllgwyngyll").repeated(6);
    const QString address = QStringLiteral("www.") + rest;
    const QString href = QStringLiteral("https://example.com/");
    const QString markup = "<a href=\"" + href +
                           "\"><font color=\"#0000ff\"><b>www.</b></font><span style=\"color:" +
                           "#c00000; font-size:14pt; font-style:italic\">" + rest + "</span></a>";
    QString html;
    if (where == QLatin1String("outside tables")) {
        html = "<p>Web: " + markup + "</p>";
    } else {
        if (where == QLatin1String("header"))
            doc.db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'InvoiceTo'",
                        {"Web: " + markup});
        else
            _var::psCurrency = markup;
        html = Invoice3::html(doc.id, 1);
    }
    LaidOut laidOut(html);
    // The currency stands in every amount of the totals box: the sub total,
    // two taxes, the total tax and the total.
    const QList<QTextBlock> blocks = blocksHolding(laidOut.document(), address);
    QCOMPARE(blocks.size(), where == QLatin1String("currency") ? 5 : 1);
    for (const QTextBlock& block : blocks) {
        QVERIFY2(wordsBrokenInside(block).contains(address), "the address breaks");
        const qsizetype start = printedText(block.text()).indexOf(address);
        qsizetype printed = 0; // letters of the block as it prints, so far
        int checked = 0;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QChar c : it.fragment().text()) {
                if (c == QChar(0x200B) || c == QChar::LineSeparator)
                    continue;
                const qsizetype at = printed++ - start;
                if (at < 0 || at >= address.size())
                    continue;
                ++checked;
                const QString letter = QStringLiteral("letter %1").arg(at);
                QVERIFY2(format.isAnchor() && format.anchorHref() == href, qPrintable(letter));
                if (at < 4) {
                    QVERIFY2(format.foreground().color() == QColor(0, 0, 0xff), qPrintable(letter));
                    QVERIFY2(format.fontWeight() >= QFont::Bold, qPrintable(letter));
                } else {
                    QVERIFY2(format.foreground().color() == QColor(0xc0, 0, 0), qPrintable(letter));
                    QVERIFY2(format.fontItalic(), qPrintable(letter));
                    QCOMPARE(format.fontPointSize(), 14.0);
                }
            }
        }
        QCOMPARE(checked, address.size());
    }
}

void tst_renderings::failedReadOpensNoWindow_data() {
    QTest::addColumn<QString>("breakIt");
    QTest::newRow("no such document") << "DELETE FROM InvoicesZ";
    QTest::newRow("NULL customer") << "UPDATE InvoicesZ SET IDCustomer = NULL";
    QTest::newRow("NULL payment method") << "UPDATE InvoicesZ SET IDPMethod = NULL";
    QTest::newRow("NULL signature") << "UPDATE InvoicesZ SET IDSignature = NULL";
    QTest::newRow("customer gone") << "DELETE FROM Customers";
    QTest::newRow("setting gone") << "DELETE FROM Settings WHERE Parameter = 'LogoH'";
    QTest::newRow("no line table") << "DROP TABLE InvoicesS";
}

void tst_renderings::failedReadOpensNoWindow() {
    QFETCH(QString, breakIt);
    Invoice doc;
    doc.db.exec(breakIt);
    test::LogCapture log;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, Invoice3::PreviewInvoice3(doc.id, 1));
    QVERIFY(previews().isEmpty());
}

void tst_renderings::eachPrintOpensItsOwnPreview() {
    Invoice doc;
    Invoice3::PreviewInvoice3(doc.id, 1);
    doc.db.exec("UPDATE InvoicesS SET TaxP = 5");
    Invoice3::PreviewInvoice3(doc.id, 2);
    const QList<PR*> open = previews();
    QCOMPARE(open.size(), 2);
    QCOMPARE(Invoice3::lsTaxesNames, QStringList({"5"}));
    for (PR* pr : open) {
        QVERIFY(pr->isVisible());
        QVERIFY(pr->windowState() & Qt::WindowMaximized);
        QVERIFY(pr->testAttribute(Qt::WA_DeleteOnClose));
    }
}

void tst_renderings::listText() {
    test::TestDatabase db;
    db.exec("UPDATE Settings SET Value = 'logo.png' WHERE Parameter = 'Logo'");
    db.exec("UPDATE Settings SET Value = 'Head' WHERE Parameter = 'InvoiceTo'");
    ColorTable grid;
    conn::TablicaStupci(&grid, QStringLiteral("ID;Code;Name;Note"));
    conn::setWidthAsPercentages(&grid, {0, 0.2, 0.5, 0.3});
    func::DodajRedUTablicu(&grid, {1, "A<1>", "Anna & Bob", QVariant()});
    func::DodajRedUTablicu(&grid, {2, "B", "Carl", "x"});
    grid.resize(800, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // The user moves Name in front of Code and drags the Note column wider.
    grid.horizontalHeader()->moveSection(2, 1);
    const int note =
        grid.horizontalHeader()->sectionPosition(3) + grid.horizontalHeader()->sectionSize(3) - 1;
    const int y = grid.horizontalHeader()->height() / 2;
    QTest::mousePress(grid.horizontalHeader()->viewport(), Qt::LeftButton, {}, QPoint(note, y));
    QMouseEvent move(QEvent::MouseMove, QPointF(note - 40, y), QPointF(note - 40, y), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.horizontalHeader()->viewport(), &move);
    QTest::mouseRelease(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                        QPoint(note - 40, y));
    const int dragged = grid.horizontalHeader()->sectionSize(3);
    QCOMPARE(ColumnWidths::of(&grid)->preferredWidth(3), dragged);
    const QString html = rpt::html(&grid, QStringLiteral("List of Products"));
    const QString body = html.mid(Invoice1::lsRacunStart3().size());
    const QString expected =
        "<table border=\"0\" style=\"width:100%\"><tr>\n<td width=\"50%\" valign=top>\n"
        "<img src='file:logo.png' name='passport' width='50' height='40' ></img><br>\nHead"
        "</td>\n<td width=\"50%\" valign=top>\n</td>\n</tr>\n</table> "
        "<div align=\"center\">\n<h1>List of Products</h1></div><br>\n<hr>\n<br>\n"
        "<div class=\"CSSTableGenerator\" >\n<table  style=\"width:100%\"><tr bgcolor=\"#f2f2f2\">"
        "<td width=\"50%\"><h3><span style='font-weight:bold;'>Name</span></h3></td>"
        "<td width=\"20%\"><h3><span style='font-weight:bold;'>Code</span></h3></td>"
        "<td width=\"" +
        QString::number(dragged / 100) +
        "%\"><h3><span style='font-weight:bold;'>Note</span></h3></td></tr>"
        "<tr><td> Anna &amp; Bob</td><td> A&lt;1&gt;</td><td> null</td></tr>"
        "<tr><td> Carl</td><td> B</td><td> x</td></tr>"
        "                </table>\n            </div>\n            <br>\n  </body>\n</html>";
    QCOMPARE(body, expected);
}

void tst_renderings::emptyList() {
    test::TestDatabase db;
    ColorTable grid;
    conn::TablicaStupci(&grid, QStringLiteral("ID;Name"));
    conn::setWidthAsPercentages(&grid, {0, 1.0});
    rpt::Preview(&grid, QStringLiteral("List of Signatures"));
    QCOMPARE(previews().size(), 1);
    const QString html = rpt::html(&grid, QStringLiteral("List of Signatures"));
    QVERIFY(html.contains(QStringLiteral("<h1>List of Signatures</h1>")));
    QVERIFY(html.contains(QStringLiteral(
        "<td width=\"100%\"><h3><span style='font-weight:bold;'>Name</span></h3></td></tr>"
        "                </table>")));
}

QTEST_MAIN(tst_renderings)
#include "tst_renderings.moc"
