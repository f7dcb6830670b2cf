/*
 * Builds one sheet of the print preview: a paper-coloured widget the size of the owner's page,
 * holding an inner widget placed at the left and top margins and sized to the printable area. The
 * inner widget paints the paper colour and then has the owner paint this page's band, passing the
 * page's isPrinting flag.
 */
#include "printing/PagePanel.h"

#include "printing/EditorPanePrinter.h"

#include <QPainter>

namespace brevoria {

namespace {
// The printable area of a sheet; it draws its page's band of the document.
class InnerPage : public QWidget {
public:
    explicit InnerPage(PagePanel* page) : QWidget(page), m_page(page) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), EditorPanePrinter::paperColor);
        m_page->owner()->paintBand(painter, *m_page, m_page->isPrinting);
    }

private:
    PagePanel* m_page;
};
} // namespace

PagePanel::PagePanel(EditorPanePrinter* owner, const Pagination::Page& pageBand)
    : QWidget(owner), band(pageBand), m_owner(owner), m_innerPage(new InnerPage(this)) {
    setFixedSize(owner->getPageWidth(), owner->getPageHeight());
    const PageMargins& margins = owner->getMargins();
    // qMax keeps the size from going negative when the margins are larger than the page.
    m_innerPage->setGeometry(margins.left, margins.top, qMax(0, owner->printableWidth()),
                             qMax(0, owner->printableHeight()));
}

void PagePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), EditorPanePrinter::paperColor);
}

} // namespace brevoria
