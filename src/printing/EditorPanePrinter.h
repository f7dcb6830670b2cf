#pragma once

#include "printing/PageMargins.h"
#include "printing/Pagination.h"
#include "printing/Paper.h"

#include <QColor>
#include <QList>
#include <QWidget>
#include <iosfwd>
#include <memory>

class QLabel;
class QPainter;
class QRectF;
class QPrinter;
class QTextDocument;

namespace brevoria {

class PagePanel;

// A document split into pages: the panel that shows them one under the
// other, each with its caption, and the paged document the printer prints.
// It works on its own copy of the document; later changes to the source
// do not reach the pages.
class EditorPanePrinter : public QWidget {
    Q_OBJECT
public:
    // The page draws the document at its own size, one unit per point.
    static constexpr int piZoom = 1;
    static inline const int PAGE_SHIFT = 25;
    // Page-number labels; while on, the bottom margin is 25 points higher.
    static inline const bool bPageNumber = true;
    static inline const QColor background{46, 68, 79};
    static inline const QColor paperColor{255, 255, 255};
    static inline const QColor captionColor{220, 226, 230};
    // Results of the paged-document protocol.
    static constexpr int PAGE_EXISTS = 0;
    static constexpr int NO_SUCH_PAGE = 1;
    // Where printing failures are written (the error console).
    static inline std::ostream* errorStream = nullptr;

    // Raises margins.bottom by 25 in the caller's object while page numbers
    // are on, then copies the view and lays the pages out.
    EditorPanePrinter(const QTextDocument& view, const Paper& paper, PageMargins& margins,
                      QWidget* parent = nullptr);
    // The same for a document parsed for this printer alone, which it takes
    // as its copy.
    EditorPanePrinter(std::unique_ptr<QTextDocument> copy, const Paper& paper, PageMargins& margins,
                      QWidget* parent = nullptr);
    ~EditorPanePrinter() override;

    int getNumberOfPages() const { return int(pages.size()); }
    // The page format: the paper with the whole sheet imageable.
    Paper getPageFormat(int pageIndex) const;
    // What draws a page: the printer itself, for every page.
    EditorPanePrinter* getPrintable(int) { return this; }
    PagePanel* page(int index) const { return pages.value(index); }
    const QTextDocument* document() const { return sourcePane; }
    const Paper& getPaper() const { return paper; }
    const PageMargins& getMargins() const { return margins; }
    int getPageWidth() const { return pageWidth; }
    int getPageHeight() const { return pageHeight; }
    // Printable width and height.
    int printableWidth() const;
    int printableHeight() const;

    // Draws one whole sheet (paper, the page's band, its number label) at
    // the painter's origin, one unit per point. PAGE_EXISTS, or NO_SUCH_PAGE
    // (nothing drawn) for an index past the last page.
    int print(QPainter& graphics, int pageIndex);
    // Every page on the default printer, no dialog. Without a default
    // printer, or when the job fails, one line goes to the error stream.
    void print();
    // Every page into the given printer, one sheet per page, full page with
    // no margins on the paper's size. False (and one error line) on failure.
    bool print(QPrinter& printer);

    // Draws the document band of a page into the printable area at the
    // painter's origin, clipped to the page's shape, with the text lines of
    // that page alone.
    void paintBand(QPainter& painter, const PagePanel& page, bool printing) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void initData(QTextDocument* copy, const Paper& paper, PageMargins& margins);
    void doPagesLayout();
    void calculatePageInfo();
    // The page's band of the document, with the text lines of that page alone.
    void drawDocument(QPainter& painter, const PagePanel& page) const;
    void printingError(const QString& message) const;
    void paintLabel(QPainter& painter, const QLabel& label) const;

    QTextDocument* sourcePane = nullptr;
    Paper paper;
    PageMargins margins;
    std::unique_ptr<Pagination> pagination;
    QList<PagePanel*> pages;
    int pageWidth = 0;
    int pageHeight = 0;
    Paper pageFormat;
};

} // namespace brevoria
