#include "printing/Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace brevoria {

namespace {
QRect truncated(const QRectF& r) {
    return QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height()));
}
} // namespace

Pagination::Pagination(const QTextDocument* document, int pageWidth, int width, int height)
    : m_document(document), m_pageWidth(pageWidth), m_width(width), m_height(height) {
    const QSizeF size = document->size();
    m_documentHeight = int(size.height());
    m_root = QRect(0, 0, int(size.width()), m_documentHeight);
}

std::optional<QRect> Pagination::leafAt(const QPoint& point) const {
    // The hit test always answers with some position, even far outside the
    // text, so the laid-out area is checked first.
    if (!m_root.contains(point))
        return std::nullopt;
    QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    const int position = layout->hitTest(point, Qt::FuzzyHit);
    if (position < 0)
        return std::nullopt;
    const QTextBlock block = m_document->findBlock(position);
    if (!block.isValid() || !block.layout())
        return std::nullopt;
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    if (!line.isValid())
        return std::nullopt;
    // The line's own rectangle is relative to its block, which inside a table
    // is relative to its cell; the block's bounding rectangle is not.
    const QPointF blockOrigin = layout->blockBoundingRect(block).topLeft();
    return truncated(line.rect().translated(blockOrigin));
}

int Pagination::getEndPageY(int start) const {
    const int desired = start + m_height;
    int cur = desired;
    for (int x = 1; x < m_pageWidth; ++x) {
        const std::optional<QRect> leaf = leafAt(QPoint(x, cur));
        if (!leaf)
            continue;
        // A line taller than the page can never stand whole on one page.
        if (leaf->height() <= m_height && leaf->y() + leaf->height() > desired)
            cur = std::min(cur, leaf->y());
    }
    return cur;
}

QRegion Pagination::getPageShape(int pageStartY, int width, int height) const {
    QRegion shape(0, 0, width, height);
    for (const int edge : {pageStartY, pageStartY + height}) {
        QRect last(0, 0, 0, 0);
        for (int x = 1; x < width; ++x) {
            const std::optional<QRect> leaf = leafAt(QPoint(x, edge));
            if (!leaf)
                continue;
            const QRect& r = *leaf;
            if (r.y() < edge && edge < r.y() + r.height() && r != last)
                shape -= QRect(r.x(), r.y() - pageStartY, r.width(), r.height());
            last = r;
        }
    }
    return shape;
}

QList<Pagination::Page> Pagination::calculatePageInfo() const {
    QList<Page> pages;
    if (m_height <= 0) {
        // No printable height would never move a page end forward.
        pages.append({0, m_documentHeight, QRegion(0, 0, std::max(m_width, 0), 0)});
        return pages;
    }
    int end = getEndPageY(0);
    if (m_height >= m_documentHeight) {
        pages.append({0, end, getPageShape(0, m_width, m_height)});
        return pages;
    }
    int start = 0;
    for (;;) {
        pages.append({start, end, getPageShape(start, m_width, m_height)});
        const int next = getEndPageY(end);
        if (end + m_height >= m_documentHeight) {
            pages.append({end, next, getPageShape(end, m_width, m_height)});
            break;
        }
        start = end;
        end = next;
    }
    return pages;
}

} // namespace brevoria
