#include "printing/Pagination.h"

#include "base/PaintRecorder.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>

namespace brevoria {

namespace {
// Line geometry is kept in 64ths of a point.
constexpr double kExact = 1.0 / 64;
// How far a text item may lie beside its line's rectangle and still count
// as the line's.
constexpr double kBeside = 1.0;

Pagination::Leaf leaf(const QRectF& r, double ascent, bool prints) {
    // Truncating width and height on their own can leave up to two points
    // of the line's glyphs outside its rectangle; the cover reaches the next
    // whole point beyond the line's right and bottom edges.
    const int left = int(std::floor(r.left()));
    const int top = int(std::floor(r.top()));
    return {QRect(int(r.x()), int(r.y()), int(r.width()), int(r.height())),
            QRect(left, top, int(std::ceil(r.right())) - left, int(std::ceil(r.bottom())) - top),
            r,
            r.top() + ascent,
            r,
            prints};
}

// Whether some character of the text prints: blanks and line breaks do not.
bool holdsText(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

// Qt lays the empty block that follows a table out at the table's bottom
// right corner, a line high, where it takes no room and draws nothing; as a
// line it would end a page inside the table's last row.
bool followsTable(const QTextDocument& document, const QTextBlock& block) {
    if (block.length() != 1 || block.position() == 0)
        return false;
    const QTextFrame* frame = document.frameAt(block.position() - 1);
    return qobject_cast<const QTextTable*>(frame) && frame->lastPosition() == block.position() - 1;
}

bool byTop(const Pagination::Leaf& a, const Pagination::Leaf& b) {
    return a.cover.y() < b.cover.y();
}

// The first of lines ordered by top whose whole-point top is at least top.
QList<Pagination::Leaf>::const_iterator firstFrom(const QList<Pagination::Leaf>& lines, int top) {
    return std::lower_bound(lines.cbegin(), lines.cend(), top,
                            [](const Pagination::Leaf& line, int y) { return line.cover.y() < y; });
}

int bottomOf(const QRect& r) {
    return r.y() + r.height();
}

// Whether the whole points of a line run across the edge, strictly inside.
bool crosses(const Pagination::Leaf& line, int edge) {
    return line.cover.y() < edge && edge < bottomOf(line.cover);
}
} // namespace

Pagination::Pagination(const QTextDocument* document, int width, int height)
    : m_document(document), m_width(width), m_height(height) {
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

double Pagination::Lines::nextTop(double y, double best) const {
    // Ordered by whole-point top, a line whose cover begins below best
    // begins below best, and so do all after it.
    auto it = firstFrom(rects, int(std::floor(y)) - tallest - 1);
    for (; it != rects.cend() && it->cover.y() <= best; ++it)
        if (it->exact.bottom() > y)
            best = std::min(best, it->exact.top());
    return best;
}

void Pagination::Lines::around(double y, QList<Leaf>& out) const {
    const int below = int(std::floor(y)) + 1;
    auto it = firstFrom(rects, below);
    while (it != rects.cbegin()) {
        --it;
        const QRect& r = it->cover;
        if (r.y() < below - tallest - 1)
            break;
        if (r.y() <= y && y <= bottomOf(r))
            out.append(*it);
    }
}

void Pagination::gather(const QTextFrame* frame) {
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* child = it.currentFrame()) {
            if (auto* table = qobject_cast<QTextTable*>(child)) {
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
    if (!lines || !block.isVisible() || followsTable(*m_document, block))
        return;
    // The line's own rectangle is relative to its block, which inside a
    // table is relative to its cell; the block's bounding rectangle is not.
    const QPointF origin = m_document->documentLayout()->blockBoundingRect(block).topLeft();
    const QString text = block.text();
    for (int i = 0; i < lines->lineCount(); ++i) {
        const Leaf found = lineAt(block, text, lines->lineAt(i), origin);
        if (found.cover.height() > 0)
            out.append(found);
    }
}

Pagination::Leaf Pagination::lineAt(const QTextBlock& block, const QString& text,
                                    const QTextLine& line, const QPointF& origin) {
    // A rule prints though it holds no text; the layout draws it in its
    // block's last or only line.
    const bool prints =
        holdsText(QStringView(text).mid(line.textStart(), line.textLength())) ||
        block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    Leaf found = leaf(line.rect().translated(origin), line.ascent(), prints);
    // The layout draws a list item's number or bullet before the item's
    // first line, in the indent between the block's left edge and the line.
    if (line.lineNumber() == 0 && block.textList() && block.textDirection() == Qt::LeftToRight)
        found.drawing.setLeft(std::min(found.drawing.left(), origin.x()));
    return found;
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

std::optional<int> Pagination::rowBelow(Table& table, double y) const {
    int lo = 0;
    int hi = table.table->rows();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const std::optional<double> top = rowTop(table, mid);
        if (!top)
            return std::nullopt;
        if (*top > y)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

void Pagination::tableAround(Table& table, double y, QList<Leaf>& out) const {
    if (!table.all) {
        // The top of a row's first cell's text lies inside the row; a cell's
        // text aligned to its middle or bottom begins below the row's other
        // lines. So y lies in the last row whose first cell begins above it,
        // or in the next one, above its first cell's text.
        const std::optional<int> below = rowBelow(table, y);
        bool regular = below.has_value();
        QList<Leaf> found;
        for (const int row : {below.value_or(0) - 1, below.value_or(0)}) {
            if (!regular || row < 0 || row >= table.table->rows())
                continue;
            const QList<Leaf>* lines = rowLines(table, row);
            if (!lines) {
                regular = false;
                continue;
            }
            for (const Leaf& line : *lines)
                if (line.cover.y() <= y && y <= bottomOf(line.cover))
                    found.append(line);
        }
        if (regular) {
            out += found;
            return;
        }
        gatherAll(table);
    }
    table.all->around(y, out);
}

double Pagination::tableNextTop(Table& table, double y, double best) const {
    if (!table.all) {
        // From the row y lies in downwards; a row's lines lie below the
        // text of the row before's first cell.
        const std::optional<int> below = rowBelow(table, y);
        bool regular = below.has_value();
        for (int row = std::max(below.value_or(0) - 1, 0); regular && row < table.table->rows();
             ++row) {
            if (row > 0) {
                const std::optional<double> above = rowTop(table, row - 1);
                if (!above) {
                    regular = false;
                    break;
                }
                if (*above >= best)
                    break;
            }
            const QList<Leaf>* lines = rowLines(table, row);
            if (!lines) {
                regular = false;
                break;
            }
            for (const Leaf& line : *lines)
                if (line.exact.bottom() > y)
                    best = std::min(best, line.exact.top());
        }
        if (regular)
            return best;
        gatherAll(table);
    }
    return table.all->nextTop(y, best);
}

QList<Pagination::Leaf> Pagination::linesAround(double y) const {
    QList<Leaf> lines;
    m_lines.around(y, lines);
    for (Table& table : m_tables)
        tableAround(table, y, lines);
    return lines;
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
    return lineAt(block, block.text(), line, blockOrigin);
}

int Pagination::getEndPageY(int start) const {
    const int desired = start + m_height;
    int cur = desired;
    // Every line that runs across the desired end, but one taller than the
    // page, which can never stand whole on one page.
    for (const Leaf& line : linesAround(desired))
        if (crosses(line, desired) && line.cover.height() <= m_height)
            cur = std::min(cur, line.cover.y());
    return cur;
}

bool Pagination::draws(const Page& page, const Leaf& line) const {
    return line.cover.y() >= page.startY && line.cover.y() < page.linesEnd &&
           bottomOf(line.cover) <= page.startY + m_height;
}

int Pagination::bandEnd(int startY, int linesEnd) const {
    // Only a line running across linesEnd reaches below it.
    int end = linesEnd;
    for (const Leaf& line : linesAround(linesEnd))
        if (crosses(line, linesEnd) && line.cover.y() >= startY &&
            bottomOf(line.cover) <= startY + m_height)
            end = std::max(end, bottomOf(line.cover));
    return std::min(end, startY + m_height);
}

double Pagination::nextLineTop(double y) const {
    double best = m_lines.nextTop(y, std::numeric_limits<double>::infinity());
    for (Table& table : m_tables)
        best = tableNextTop(table, y, best);
    return best;
}

double Pagination::linesBottom(Table& table) const {
    if (!table.linesBottom) {
        double bottom = 0;
        for (int row = table.table->rows() - 1; row >= 0 && !table.all; --row) {
            const QList<Leaf>* lines = rowLines(table, row);
            if (!lines) {
                gatherAll(table);
            } else if (!lines->isEmpty()) {
                for (const Leaf& line : *lines)
                    bottom = std::max(bottom, line.exact.bottom());
                break;
            }
        }
        if (table.all)
            for (const Leaf& line : table.all->rects)
                bottom = std::max(bottom, line.exact.bottom());
        table.linesBottom = bottom;
    }
    return *table.linesBottom;
}

bool Pagination::tableEndsBelow(double y) const {
    // Qt's rectangle of a table stands lower than the table by its first
    // cell's offset; its bottom lies at or below the table's.
    for (Table& table : m_tables)
        if (linesBottom(table) <= y &&
            y < m_document->documentLayout()->frameBoundingRect(table.table).bottom())
            return true;
    return false;
}

double Pagination::bandTop(int startY) const {
    // Nothing stands above the first page. What is looked for is the end of
    // a table (its bottom padding and border), and the layout is drawn only
    // where one may reach across the edge: Qt takes time in step with a
    // table's number of cells to draw any part of it.
    if (startY <= 0 || !tableEndsBelow(startY))
        return startY;
    // Nor above a line that begins at or runs across the page's top edge.
    const double firstLine = nextLineTop(startY);
    if (firstLine <= startY)
        return startY;
    // What the layout draws across the top edge: whatever began above and
    // ends before the page's first line belongs to the lines above alone.
    PaintRecorder drawn;
    {
        QPainter painter(&drawn);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, startY, m_width, 1);
        m_document->documentLayout()->draw(&painter, context);
    }
    double top = startY;
    for (const PaintRecorder::Operation& operation : drawn.operations()) {
        const QRectF& area = operation.bounds;
        if (area.top() < startY && startY < area.bottom() && area.bottom() <= firstLine)
            top = std::max(top, area.bottom());
    }
    return top;
}

QPainterPath Pagination::getPageShape(int pageStartY, int linesEnd, int width, int height) const {
    const double bottom = std::min(bandEnd(pageStartY, linesEnd), pageStartY + height);
    const double top = std::min(bandTop(pageStartY), bottom);
    QPainterPath shape;
    shape.addRect(QRectF(0, top - pageStartY, width, bottom - top));
    return shape;
}

Pagination::Page Pagination::page(int startY, int linesEnd) const {
    return {startY, linesEnd, getPageShape(startY, linesEnd, m_width, m_height)};
}

int Pagination::lowestPrintedLine() const {
    int lowest = 0;
    const auto take = [&](const QList<Leaf>& lines) {
        bool found = false;
        for (const Leaf& line : lines)
            if (line.prints && line.cover.height() <= m_height) {
                lowest = std::max(lowest, bottomOf(line.cover));
                found = true;
            }
        return found;
    };
    take(m_lines.rects);
    // A table's lowest line that prints lies in its last row that holds one.
    for (Table& table : m_tables) {
        for (int row = table.table->rows() - 1; row >= 0 && !table.all; --row) {
            const QList<Leaf>* lines = rowLines(table, row);
            if (!lines)
                gatherAll(table);
            else if (take(*lines))
                break;
        }
        if (table.all)
            take(table.all->rects);
    }
    return lowest;
}

double Pagination::contentBottom() const {
    const QTextFrameFormat root = m_document->rootFrame()->frameFormat();
    return m_document->size().height() - root.bottomMargin() - root.padding() - root.border();
}

double Pagination::lowestMarkBelow(int y) const {
    // Only what the layout draws below y. Qt draws every row of a table
    // whose last row begins above the clip; from within the row before, it
    // draws the last two alone.
    double top = y;
    QAbstractTextDocumentLayout* layout = m_document->documentLayout();
    for (Table& table : m_tables) {
        const int rows = table.table->rows();
        if (rows < 2 || layout->frameBoundingRect(table.table).bottom() <= y)
            continue;
        if (const std::optional<double> before = rowTop(table, rows - 2))
            top = std::min(top, *before);
    }
    const QSizeF size = m_document->size();
    PaintRecorder drawn;
    {
        QPainter painter(&drawn);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, top, std::max<double>(m_width, size.width()), size.height() - top);
        layout->draw(&painter, context);
    }
    double lowest = y;
    for (const PaintRecorder::Operation& operation : drawn.operations())
        if (operation.marks)
            lowest = std::max(lowest, operation.bounds.bottom());
    return lowest;
}

QList<Pagination::Page> Pagination::calculatePageInfo() const {
    QList<Page> pages;
    if (m_height <= 0) {
        // No printable height would never move a page end forward.
        pages.append({0, m_documentHeight, QPainterPath()});
        return pages;
    }
    // The last page holds every line from its start down; it is the first
    // that reaches the lowest line that prints, so that no page begins for
    // what holds none (the document's bottom margin, a box's padding below
    // its last line).
    const int reach = lowestPrintedLine();
    int start = 0;
    while (start + m_height < reach) {
        const int end = getEndPageY(start);
        pages.append(page(start, end));
        start = end;
    }
    // Below it, a border or a background may reach further: a box's empty
    // lines and its bottom border. Pages follow while the next would show
    // some of it, not only the rest of a box whose lines stand above. Mostly
    // the last page reaches past all but the document's bottom margin, and
    // nothing need be drawn.
    if (start + m_height < contentBottom()) {
        const double marks = lowestMarkBelow(reach);
        while (start + m_height < marks) {
            const int end = getEndPageY(start);
            if (bandTop(end) >= marks)
                break;
            pages.append(page(start, end));
            start = end;
        }
    }
    pages.append(page(start, start + m_height));
    return pages;
}

std::optional<Pagination::Leaf> Pagination::lineOfText(const QPointF& origin, double width) const {
    std::optional<Leaf> best;
    double bestDistance = 0;
    for (const Leaf& line : linesAround(origin.y())) {
        const QRectF& r = line.drawing;
        if (origin.y() < r.top() - kExact || origin.y() > r.bottom() + kExact)
            continue;
        const double beside =
            std::max({0.0, r.left() - (origin.x() + width), origin.x() - r.right()});
        if (beside > kBeside)
            continue;
        // Lines may overlap; the item's baseline is its own line's.
        const double distance = beside + std::abs(line.baseline - origin.y());
        if (!best || distance < bestDistance) {
            best = line;
            bestDistance = distance;
        }
    }
    return best;
}

std::optional<Pagination::Leaf> Pagination::lineHolding(const QRectF& area) const {
    std::optional<Leaf> best;
    for (const Leaf& line : linesAround(area.top())) {
        const QRectF r = line.drawing.adjusted(-kExact, -kExact, kExact, kExact);
        // An area of no height or width (a rule) counts too.
        const bool holds = area.left() >= r.left() && area.right() <= r.right() &&
                           area.top() >= r.top() && area.bottom() <= r.bottom();
        if (holds && (!best || line.exact.height() < best->exact.height()))
            best = line;
    }
    return best;
}

} // namespace brevoria
