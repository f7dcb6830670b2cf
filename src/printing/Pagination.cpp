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

bool byTop(const QRect& a, const QRect& b) {
    return a.y() < b.y();
}
} // namespace

Pagination::Pagination(const QTextDocument* document, int pageWidth, int width, int height)
    : m_document(document), m_pageWidth(pageWidth), m_width(width), m_height(height) {
    const QSizeF size = document->size();
    m_documentHeight = int(size.height());
    m_root = QRect(0, 0, int(size.width()), m_documentHeight);
    // The rectangles leafAt would give: the line's own rectangle is relative
    // to its block, which inside a table is relative to its cell; the
    // block's bounding rectangle is not.
    const QAbstractTextDocumentLayout* layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines || !block.isVisible())
            continue;
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QRect r = truncated(lines->lineAt(i).rect().translated(origin));
            if (r.height() <= 0)
                continue;
            m_lines.append(r);
            m_tallestLine = std::max(m_tallestLine, r.height());
        }
    }
    std::stable_sort(m_lines.begin(), m_lines.end(), byTop);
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
    const QPointF blockOrigin = layout->blockBoundingRect(block).topLeft();
    return truncated(line.rect().translated(blockOrigin));
}

std::optional<QList<QRect>> Pagination::crossingLines(int edge, int xLimit) const {
    QList<QRect> crossing;
    // Probes outside the laid-out area find nothing.
    xLimit = std::min(xLimit, m_root.width());
    if (edge < 0 || edge >= m_documentHeight || xLimit <= 1)
        return crossing;
    // Only a line that the edge runs through can move a page end or be cut:
    // whatever else the hit test answers for a point lies wholly above or
    // below it.
    auto it = std::lower_bound(m_lines.cbegin(), m_lines.cend(), QRect(0, edge, 0, 0), byTop);
    while (it != m_lines.cbegin()) {
        --it;
        if (it->y() <= edge - m_tallestLine)
            break;
        if (!(it->y() < edge && edge < it->y() + it->height()))
            continue;
        // A probe inside the line confirms that the scan across x meets it.
        // Near its left end first: past the end of its text the hit test
        // may answer with the next line, and a cell can reach beyond the
        // area the hit test gives the table.
        const int left = std::max(1, it->x());
        const int right = std::min(xLimit - 1, it->x() + it->width() - 1);
        bool confirmed = false;
        for (const int x : {it->x() + 1, it->x(), it->x() + it->width() / 2, right}) {
            if (x >= left && x <= right && leafAt(QPoint(x, edge)) == *it) {
                confirmed = true;
                break;
            }
        }
        if (!confirmed)
            return std::nullopt;
        crossing.append(*it);
    }
    return crossing;
}

int Pagination::getEndPageY(int start) const {
    const int desired = start + m_height;
    const std::optional<QList<QRect>> crossing = crossingLines(desired, m_pageWidth);
    if (!crossing)
        return referenceEndPageY(start);
    // The scan moves its probe up to each counted line's top; every line it
    // could meet there crosses the desired line too, so the end is the
    // highest top among them.
    int cur = desired;
    for (const QRect& line : *crossing) {
        // A line taller than the page can never stand whole on one page.
        if (line.height() <= m_height)
            cur = std::min(cur, line.y());
    }
    return cur;
}

QRegion Pagination::getPageShape(int pageStartY, int width, int height) const {
    QRegion shape(0, 0, width, height);
    for (const int edge : {pageStartY, pageStartY + height}) {
        const std::optional<QList<QRect>> crossing = crossingLines(edge, width);
        if (!crossing) {
            shape = referenceCut(shape, edge, pageStartY, width);
            continue;
        }
        for (const QRect& r : *crossing)
            shape -= r.translated(0, -pageStartY);
    }
    return shape;
}

int Pagination::referenceEndPageY(int start) const {
    const int desired = start + m_height;
    int cur = desired;
    for (int x = 1; x < m_pageWidth; ++x) {
        const std::optional<QRect> leaf = leafAt(QPoint(x, cur));
        if (!leaf)
            continue;
        if (leaf->height() <= m_height && leaf->y() + leaf->height() > desired)
            cur = std::min(cur, leaf->y());
    }
    return cur;
}

QRegion Pagination::referenceCut(QRegion shape, int edge, int pageStartY, int width) const {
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
    return shape;
}

QRegion Pagination::referencePageShape(int pageStartY, int width, int height) const {
    QRegion shape(0, 0, width, height);
    for (const int edge : {pageStartY, pageStartY + height})
        shape = referenceCut(shape, edge, pageStartY, width);
    return shape;
}

template <typename EndY, typename Shape>
QList<Pagination::Page> Pagination::paginate(EndY endY, Shape shape) const {
    QList<Page> pages;
    if (m_height <= 0) {
        // No printable height would never move a page end forward.
        pages.append({0, m_documentHeight, QRegion(0, 0, std::max(m_width, 0), 0)});
        return pages;
    }
    int end = endY(0);
    if (m_height >= m_documentHeight) {
        pages.append({0, end, shape(0)});
        return pages;
    }
    int start = 0;
    for (;;) {
        pages.append({start, end, shape(start)});
        const int next = endY(end);
        if (end + m_height >= m_documentHeight) {
            pages.append({end, next, shape(end)});
            break;
        }
        start = end;
        end = next;
    }
    return pages;
}

QList<Pagination::Page> Pagination::calculatePageInfo() const {
    return paginate([this](int start) { return getEndPageY(start); },
                    [this](int start) { return getPageShape(start, m_width, m_height); });
}

QList<Pagination::Page> Pagination::referencePageInfo() const {
    return paginate([this](int start) { return referenceEndPageY(start); },
                    [this](int start) { return referencePageShape(start, m_width, m_height); });
}

} // namespace brevoria
