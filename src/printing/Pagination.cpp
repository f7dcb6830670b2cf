#include "printing/Pagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace brevoria {

namespace {
Pagination::Leaf leaf(const QRectF& r) {
    // Truncating width and height on their own can leave up to two points
    // of the line's glyphs outside its rectangle; the cover reaches the next
    // whole point beyond the line's right and bottom edges.
    const int left = int(std::floor(r.left()));
    const int top = int(std::floor(r.top()));
    return {QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height())),
            QRect(left, top, int(std::ceil(r.right())) - left, int(std::ceil(r.bottom())) - top),
            r};
}

bool byTop(const Pagination::Leaf& a, const Pagination::Leaf& b) {
    return a.cover.y() < b.cover.y();
}
} // namespace

Pagination::Pagination(const QTextDocument* document, int pageWidth, int width, int height)
    : m_document(document), m_pageWidth(pageWidth), m_width(width), m_height(height) {
    const QSizeF size = document->size();
    m_documentHeight = int(size.height());
    m_rootView = QRect(0, 0, int(size.width()), m_documentHeight);
    gather(document->rootFrame());
    m_lines.sort();
}

void Pagination::Lines::sort() {
    std::stable_sort(rects.begin(), rects.end(), byTop);
    tallest = 0;
    for (const Leaf& r : rects)
        tallest = std::max(tallest, r.cover.height());
}

void Pagination::Lines::crossing(int edge, QList<Leaf>& out) const {
    auto it =
        std::lower_bound(rects.cbegin(), rects.cend(), Leaf{{}, QRect(0, edge, 0, 0), {}}, byTop);
    while (it != rects.cbegin()) {
        --it;
        const QRect& r = it->cover;
        if (r.y() <= edge - tallest)
            break;
        if (r.y() < edge && edge < r.y() + r.height())
            out.append(*it);
    }
}

void Pagination::gather(const QTextFrame* frame) {
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (const QTextFrame* child = it.currentFrame()) {
            if (const auto* table = qobject_cast<const QTextTable*>(child)) {
                if (table->rows() > 0 && table->columns() > 0) {
                    Table entry;
                    entry.table = table;
                    entry.rowTops.assign(size_t(table->rows()), std::nan(""));
                    m_tables.push_back(std::move(entry));
                }
            } else {
                gather(child);
            }
        } else {
            appendLines(it.currentBlock(), m_lines.rects);
        }
    }
}

void Pagination::appendLines(const QTextBlock& block, QList<Leaf>& out) const {
    const QTextLayout* lines = block.layout();
    if (!lines || !block.isVisible())
        return;
    // The line's own rectangle is relative to its block, which inside a
    // table is relative to its cell; the block's bounding rectangle is not.
    const QPointF origin = m_document->documentLayout()->blockBoundingRect(block).topLeft();
    for (int i = 0; i < lines->lineCount(); ++i) {
        const Leaf line = leaf(lines->lineAt(i).rect().translated(origin));
        if (line.cover.height() > 0)
            out.append(line);
    }
}

bool Pagination::spansRows(const Table& table, int row) const {
    // A cell covering the row from above is the same spanning cell.
    for (int c = 0; c < table.table->columns(); ++c)
        if (table.table->cellAt(row, c).rowSpan() > 1)
            return true;
    return false;
}

void Pagination::gatherAll(Table& table) const {
    Lines all;
    const int last = table.table->lastPosition();
    for (QTextBlock block = m_document->findBlock(table.table->firstPosition());
         block.isValid() && block.position() <= last; block = block.next())
        appendLines(block, all.rects);
    all.sort();
    table.all = std::move(all);
}

std::optional<double> Pagination::rowTop(Table& table, int row) const {
    double& top = table.rowTops[size_t(row)];
    if (!std::isnan(top))
        return top;
    if (spansRows(table, row))
        return std::nullopt;
    const QTextBlock block = m_document->findBlock(table.table->cellAt(row, 0).firstPosition());
    if (!block.isValid() || !block.isVisible())
        return std::nullopt;
    top = m_document->documentLayout()->blockBoundingRect(block).top();
    return top;
}

const QList<Pagination::Leaf>* Pagination::rowLines(Table& table, int row) const {
    auto found = table.rowLines.find(row);
    if (found != table.rowLines.end())
        return &found->second;
    if (spansRows(table, row))
        return nullptr;
    // The row's cells follow one another in the text, up to the next row's.
    const int begin = table.table->cellAt(row, 0).firstPosition();
    const int end = row + 1 < table.table->rows() ? table.table->cellAt(row + 1, 0).firstPosition()
                                                  : table.table->lastPosition() + 1;
    QList<Leaf> lines;
    for (QTextBlock block = m_document->findBlock(begin); block.isValid() && block.position() < end;
         block = block.next())
        appendLines(block, lines);
    return &table.rowLines.emplace(row, std::move(lines)).first->second;
}

void Pagination::tableCrossing(Table& table, int edge, QList<Leaf>& out) const {
    if (!table.all) {
        // A row's lines lie between its own top and the next row's, and the
        // top of its first cell's text lies in between too: the edge runs
        // through the last row whose first cell begins above it, or the next.
        int lo = 0;
        int hi = table.table->rows();
        bool regular = true;
        while (lo < hi && regular) {
            const int mid = lo + (hi - lo) / 2;
            const std::optional<double> top = rowTop(table, mid);
            if (!top)
                regular = false;
            else if (*top > edge)
                hi = mid;
            else
                lo = mid + 1;
        }
        QList<Leaf> found;
        for (const int row : {lo - 1, lo}) {
            if (!regular || row < 0 || row >= table.table->rows())
                continue;
            const QList<Leaf>* lines = rowLines(table, row);
            if (!lines) {
                regular = false;
                continue;
            }
            for (const Leaf& line : *lines)
                if (line.cover.y() < edge && edge < line.cover.y() + line.cover.height())
                    found.append(line);
        }
        if (regular) {
            out += found;
            return;
        }
        gatherAll(table);
    }
    table.all->crossing(edge, out);
}

std::optional<Pagination::Leaf> Pagination::getLeafViewAtPoint(const QPoint& point) const {
    // The hit test always answers with some position, even far outside the
    // text, so the laid-out area is checked first.
    if (!m_rootView.contains(point))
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
    return getAllocation(block, line);
}

Pagination::Leaf Pagination::getAllocation(const QTextBlock& block, const QTextLine& line) {
    const QPointF blockOrigin =
        block.document()->documentLayout()->blockBoundingRect(block).topLeft();
    return leaf(line.rect().translated(blockOrigin));
}

std::optional<QList<Pagination::Leaf>> Pagination::crossingLines(int edge, int xLimit) const {
    // Probes outside the laid-out area find nothing.
    xLimit = std::min(xLimit, m_rootView.width());
    if (edge < 0 || edge >= m_documentHeight || xLimit <= 1)
        return QList<Leaf>();
    // Only a line that the edge runs through can move a page end or be cut:
    // a line the hit test answers for a point outside it never has the edge
    // strictly inside its rectangle.
    QList<Leaf> crossing;
    m_lines.crossing(edge, crossing);
    for (Table& table : m_tables)
        tableCrossing(table, edge, crossing);
    for (const Leaf& line : crossing) {
        // A probe inside the line confirms that the scan across x meets it.
        // Near its left end first: past the end of its text the hit test
        // may answer with the next line, and a cell can reach beyond the
        // area the hit test gives the table.
        const QRect& r = line.rect;
        const int left = std::max(1, r.x());
        const int right = std::min(xLimit - 1, r.x() + r.width() - 1);
        bool confirmed = false;
        for (const int x : {r.x() + 1, r.x(), r.x() + r.width() / 2, right}) {
            if (x >= left && x <= right && getLeafViewAtPoint(QPoint(x, edge)) == line) {
                confirmed = true;
                break;
            }
        }
        if (!confirmed)
            return std::nullopt;
    }
    return crossing;
}

int Pagination::getEndPageY(int start) const {
    const int desired = start + m_height;
    const std::optional<QList<Leaf>> crossing = crossingLines(desired, m_pageWidth);
    if (!crossing)
        return scanEndPageY(start);
    // The scan moves its probe up to each counted line's top; every line it
    // could meet there crosses the desired line too, so the end is the
    // highest top among them.
    int cur = desired;
    for (const Leaf& line : *crossing) {
        // A line taller than the page can never stand whole on one page.
        if (line.cover.height() <= m_height)
            cur = std::min(cur, line.cover.y());
    }
    return cur;
}

QList<Pagination::Leaf> Pagination::cutLines(int edge, int width) const {
    const std::optional<QList<Leaf>> lines = crossingLines(edge, width);
    return lines ? *lines : scanCrossing(edge, width);
}

void Pagination::linesNear(int edge, QList<Leaf>& out) const {
    // A line drawn across the edge has the whole points that cover it reach
    // the point above the edge at least: a block is drawn down to its last
    // line's top plus that line's height rounded up, less than a point below
    // them.
    for (const int y : {edge - 1, edge}) {
        m_lines.crossing(y, out);
        for (Table& table : m_tables)
            tableCrossing(table, y, out);
    }
}

Pagination::Page Pagination::cut(int pageStartY, int width, int height) const {
    const int bottomEdge = pageStartY + height;
    Page page{pageStartY, pageStartY, {}};
    page.cutTop = pageStartY;
    page.cutBottom = bottomEdge;
    // A block is drawn down to its last line's top plus that line's height
    // rounded up to whole points.
    const auto reach = [](const Leaf& line) {
        return line.exact.top() + std::ceil(line.exact.height());
    };
    QPainterPath cuts;
    cuts.setFillRule(Qt::WindingFill);
    for (const Leaf& line : cutLines(pageStartY, width)) {
        cuts.addRect(line.cutOut().translated(0, -pageStartY));
        page.cutTop = std::max(page.cutTop, reach(line));
    }
    for (const Leaf& line : cutLines(bottomEdge, width)) {
        cuts.addRect(line.cutOut().translated(0, -pageStartY));
        page.cutBottom = std::min(page.cutBottom, line.exact.top());
    }
    page.shape.addRect(0, 0, width, height);
    if (!cuts.isEmpty())
        page.shape = page.shape.subtracted(cuts);
    page.clearTop = page.cutTop;
    page.clearBottom = page.cutBottom;
    QList<Leaf> near;
    linesNear(pageStartY, near);
    for (const Leaf& line : near)
        if (line.exact.top() < pageStartY && pageStartY < reach(line))
            page.clearTop = std::max(page.clearTop, reach(line));
    near.clear();
    linesNear(bottomEdge, near);
    for (const Leaf& line : near)
        if (line.exact.top() < bottomEdge && bottomEdge < line.exact.bottom())
            page.clearBottom = std::min(page.clearBottom, line.exact.top());
    return page;
}

QPainterPath Pagination::getPageShape(int pageStartY, int width, int height) const {
    return cut(pageStartY, width, height).shape;
}

int Pagination::scanEndPageY(int start) const {
    const int desired = start + m_height;
    int cur = desired;
    for (int x = 1; x < m_pageWidth; ++x) {
        const std::optional<Leaf> line = getLeafViewAtPoint(QPoint(x, cur));
        if (!line)
            continue;
        const QRect& r = line->cover;
        if (r.height() <= m_height && r.y() + r.height() > desired)
            cur = std::min(cur, r.y());
    }
    return cur;
}

QList<Pagination::Leaf> Pagination::scanCrossing(int edge, int width) const {
    QList<Leaf> crossing;
    QRect last(0, 0, 0, 0);
    for (int x = 1; x < width; ++x) {
        const std::optional<Leaf> line = getLeafViewAtPoint(QPoint(x, edge));
        if (!line)
            continue;
        const QRect& r = line->cover;
        if (r.y() < edge && edge < r.y() + r.height() && r != last)
            crossing.append(*line);
        last = r;
    }
    return crossing;
}

QList<Pagination::Page> Pagination::calculatePageInfo() const {
    QList<Page> pages;
    if (m_height <= 0) {
        // No printable height would never move a page end forward.
        pages.append({0, m_documentHeight, QPainterPath(), 0, double(m_documentHeight), 0,
                      double(m_documentHeight)});
        return pages;
    }
    const auto page = [&](int start, int end) {
        Page cutPage = cut(start, m_width, m_height);
        cutPage.endY = end;
        return cutPage;
    };
    int end = getEndPageY(0);
    if (m_height >= m_documentHeight) {
        pages.append(page(0, end));
        return pages;
    }
    int start = 0;
    for (;;) {
        pages.append(page(start, end));
        const int next = getEndPageY(end);
        if (end + m_height >= m_documentHeight) {
            pages.append(page(end, next));
            break;
        }
        start = end;
        end = next;
    }
    return pages;
}

} // namespace brevoria
