/*
 * Lays a private copy of a document out at the printable width, splits it into page bands through
 * Pagination and stacks one PagePanel per band down the widget, with a caption under each. The
 * preview and the printer both use drawDocument: a page draws the layout clipped to its band
 * through a LineFilter, which passes on only that page's lines. print(QPainter&, int) draws one
 * sheet in points. print(QPrinter&) sets a full-page layout on the paper's size and scales points
 * to printer dots.
 */
#include "printing/EditorPanePrinter.h"

#include "printing/HtmlView.h"
#include "printing/LineFilter.h"
#include "printing/PagePanel.h"
#include "printing/fitting/PageFit.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <iostream>

namespace brevoria {

EditorPanePrinter::EditorPanePrinter(const QTextDocument& view, const Paper& paperIn,
                                     PageMargins& marginsIn, QWidget* parent)
    : EditorPanePrinter(std::unique_ptr<QTextDocument>(view.clone()), paperIn, marginsIn, parent) {}

EditorPanePrinter::EditorPanePrinter(std::unique_ptr<QTextDocument> copy, const Paper& paperIn,
                                     PageMargins& marginsIn, QWidget* parent)
    : QWidget(parent) {
    // The background is the palette's, so that an owner can set its own.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    // The caller's margins change before initData copies them, so the number labels get their 25
    // points below the text.
    if (bPageNumber)
        marginsIn.bottom += 25;
    // Parenting the copy to this widget lets Qt delete it, so release hands over ownership and the
    // default destructor frees nothing itself.
    copy->setParent(this);
    initData(copy.release(), paperIn, marginsIn);
}

EditorPanePrinter::~EditorPanePrinter() = default;

void EditorPanePrinter::initData(QTextDocument* copy, const Paper& paperIn,
                                 PageMargins& marginsIn) {
    sourcePane = copy;
    // Laid out once, at the printable width: while the copy has a null page
    // size, neither its new layout nor the font set on it lays it out (each
    // would be a whole pass over a long table).
    sourcePane->setPageSize(QSizeF(0, 0));
    HtmlView::prepare(*sourcePane);
    paper = paperIn;
    margins = marginsIn;
    // Page sizes are truncated to whole points for widget geometry.
    pageWidth = int(paper.width);
    pageHeight = int(paper.height);
    pageFormat = paper;
    pageFormat.imageable = QRectF(0, 0, paper.width, paper.height);
    doPagesLayout();
}

int EditorPanePrinter::printableWidth() const {
    // For example, a 595-point page with 36-point side margins leaves 523 points.
    return pageWidth - margins.left - margins.right;
}

int EditorPanePrinter::printableHeight() const {
    // For example, an 842-point page with a 36-point top margin and a bottom margin of 36 + 25
    // leaves 745 points.
    return pageHeight - margins.top - margins.bottom;
}

Paper EditorPanePrinter::getPageFormat(int) const {
    return pageFormat;
}

void EditorPanePrinter::doPagesLayout() {
    // Deletes the previous page panels and captions (their number labels go with the panels);
    // pages is cleared because its pointers now dangle.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    pages.clear();
    PageFit::layOut(*sourcePane, printableWidth(), printableHeight());
    calculatePageInfo();
    const int n = getNumberOfPages();
    // With pages of 595 by 842, two pages and a shift of 25, the widget is 645 wide and 25 + 2 ×
    // 867 = 1759 high.
    setFixedSize(pageWidth + 50, PAGE_SHIFT + n * (pageHeight + PAGE_SHIFT));
    setAutoFillBackground(false);
}

void EditorPanePrinter::calculatePageInfo() {
    // Pagination is kept because drawDocument's LineFilter needs it at every later paint.
    pagination = std::make_unique<Pagination>(sourcePane, printableWidth(), printableHeight());
    const QList<Pagination::Page> bands = pagination->calculatePageInfo();
    for (const Pagination::Page& band : bands)
        pages.append(new PagePanel(this, band)); // owned by this
    const int n = getNumberOfPages();
    for (int i = 0; i < n; ++i) {
        PagePanel* page = pages[i];
        auto* caption = new QLabel(QStringLiteral("Page:") + QString::number(i + 1), this);
        caption->setObjectName(QStringLiteral("caption"));
        caption->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, captionColor);
        caption->setPalette(palette);
        // Page i ends at 25 + i·867 + 842 = 867·(i + 1), so the caption starts right at its page's
        // bottom edge, in the gap.
        caption->setGeometry(PAGE_SHIFT + pageWidth / 2 - 20, (PAGE_SHIFT + pageHeight) * (i + 1),
                             80, 15);
        if (bPageNumber) {
            auto* label =
                new QLabel(QStringLiteral("Page:") + QString::number(i + 1) +
                               QStringLiteral(" of ") + QString::number(n) + QStringLiteral("  "),
                           page);
            label->setObjectName(QStringLiteral("pageNumber"));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // In page coordinates: 842 − 50 = 792 lies in the bottom margin, below the text's end
            // at 781 when the margins are 36 and 36 + 25.
            label->setGeometry((margins.left + margins.right) / 2, pageHeight - 25 - PAGE_SHIFT,
                               pageWidth - margins.left - margins.right - 5, 15);
            page->setPageNumberLabel(label);
        }
        page->move(PAGE_SHIFT, PAGE_SHIFT + i * (pageHeight + PAGE_SHIFT));
    }
}

void EditorPanePrinter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Only the backdrop is painted here; each PagePanel is a child widget and paints itself.
    painter.fillRect(rect(), palette().color(QPalette::Window));
}

void EditorPanePrinter::drawDocument(QPainter& painter, const PagePanel& page) const {
    // The lines of other pages are left out, not clipped away: clipped, a
    // line would still reach a PDF file as text.
    // The band from its start, scaled by the zoom, as the page shows it; the
    // line filter matches what the layout draws in the document's points.
    LineFilter filter(painter,
                      QTransform::fromScale(piZoom, piZoom) *
                          QTransform::fromTranslate(0, -page.pageStartY()),
                      *pagination, page.band);
    QPainter document(&filter);
    QAbstractTextDocumentLayout::PaintContext context;
    // Only the page's band: without it every page would walk the whole
    // document.
    context.clip = QRectF(0, page.pageStartY(), printableWidth(), printableHeight());
    // Text is drawn black whatever the widget palette says.
    context.palette.setColor(QPalette::Text, Qt::black);
    sourcePane->documentLayout()->draw(&document, context);
}

void EditorPanePrinter::paintBand(QPainter& painter, const PagePanel& page, bool printing) const {
    painter.save();
    // When printing, the page shape replaces any clip; in the preview it narrows the clip the
    // widget paint already has.
    painter.setClipPath(page.pageShape(), printing ? Qt::ReplaceClip : Qt::IntersectClip);
    drawDocument(painter, page);
    painter.restore();
}

void EditorPanePrinter::paintLabel(QPainter& painter, const QLabel& label) const {
    // The label is sized for the preview's pixels, one per point.
    QFont font = label.font();
    // Pinning the font to the label's pixel size keeps the number the same size on the
    // point-scaled printer painter as in the preview.
    font.setPixelSize(QFontInfo(label.font()).pixelSize());
    painter.save();
    painter.setFont(font);
    painter.setPen(label.palette().color(QPalette::WindowText));
    painter.drawText(label.geometry(), int(label.alignment()), label.text());
    painter.restore();
}

int EditorPanePrinter::print(QPainter& graphics, int pageIndex) {
    if (pageIndex < 0 || pageIndex >= getNumberOfPages())
        return NO_SUCH_PAGE;
    PagePanel* page = pages[pageIndex];
    // The flag is set only while this sheet is drawn and reset before returning.
    page->isPrinting = true;
    graphics.save();
    graphics.fillRect(QRect(0, 0, pageWidth, pageHeight), paperColor);
    // The margins are applied by translation; the restore comes before the label, whose geometry
    // is in page coordinates.
    graphics.translate(margins.left, margins.top);
    paintBand(graphics, *page, true);
    graphics.restore();
    if (QLabel* label = page->pageNumberLabel())
        paintLabel(graphics, *label);
    page->isPrinting = false;
    return PAGE_EXISTS;
}

void EditorPanePrinter::printingError(const QString& message) const {
    // Without a stream set, errors go to standard error.
    std::ostream& out = errorStream ? *errorStream : std::cerr;
    out << "EditorPanePrinter: " << message.toStdString() << std::endl;
}

void EditorPanePrinter::print() {
    // A QPrinter without a printer quietly becomes a PDF printer with no file.
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull()) {
        printingError(QStringLiteral("no default printer"));
        return;
    }
    QPrinter printer(printerInfo, QPrinter::HighResolution);
    print(printer);
}

bool EditorPanePrinter::print(QPrinter& printer) {
    // Full page and zero margins put the painter's origin at the sheet's corner, where
    // print(QPainter&, int) expects it.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(paper.width, paper.height), QPageSize::Point,
                                                QString(), QPageSize::FuzzyMatch),
                                      QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Point));
    QPainter painter;
    if (!painter.begin(&printer)) {
        printingError(QStringLiteral("the print job could not start"));
        return false;
    }
    // Points to dots: at 600 dpi one point is 600 / 72 ≈ 8.33 dots.
    const double scale = printer.resolution() / 72.0;
    for (int i = 0; i < getNumberOfPages(); ++i) {
        // Only pages after the first need a new sheet.
        if (i > 0 && !printer.newPage()) {
            printingError(QStringLiteral("the printer refused page %1").arg(i + 1));
            // The painter is ended before returning so the job is closed.
            painter.end();
            return false;
        }
        painter.save();
        painter.scale(scale, scale);
        getPrintable(i)->print(painter, i);
        painter.restore();
    }
    if (!painter.end()) {
        printingError(QStringLiteral("the print job failed"));
        return false;
    }
    return true;
}

} // namespace brevoria
