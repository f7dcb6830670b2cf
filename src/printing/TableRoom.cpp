#include "printing/TableRoom.h"

#include "printing/CopyLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <functional>

namespace brevoria {

namespace {
// The rows whose cells tell how wide the columns' content is laid out; a
// column that has no cell of its own there is read in the first row where
// it has one.
constexpr int kSampledRows = 3;

// The largest cap at which need(cap), which grows with the cap, stays
// within the limit; the highest cap where even that does.
qreal largestCap(qreal high, qreal limit, const std::function<qreal(qreal)>& need) {
    if (need(high) <= limit)
        return high;
    qreal low = 0;
    for (int i = 0; i < 40 && high - low > 0.01; ++i) {
        const qreal middle = (low + high) / 2;
        if (need(middle) <= limit)
            low = middle;
        else
            high = middle;
    }
    return low;
}

// The widest line of a block with no break but its forced ones (a line
// separator): Qt's maximum width adds up the lines they end.
qreal unbroken(const QTextBlock& block, const QTextLayout& lines) {
    const QString text = block.text();
    if (!text.contains(QChar::LineSeparator))
        return lines.maximumWidth();
    qreal widest = 0;
    qreal run = 0;
    for (int i = 0; i < lines.lineCount(); ++i) {
        const QTextLine line = lines.lineAt(i);
        int end = line.textStart() + line.textLength();
        const bool forced = end > line.textStart() && text.at(end - 1) == QChar::LineSeparator;
        if (forced)
            --end;
        run += std::abs(line.cursorToX(end) - line.cursorToX(line.textStart()));
        if (forced || i + 1 == lines.lineCount()) {
            widest = std::max(widest, run);
            run = 0;
        }
    }
    return widest;
}

// Walks what a cell or frame holds: its blocks, and the frames inside it.
void eachItem(QTextFrame::iterator it, const std::function<void(const QTextBlock&)>& block,
              const std::function<void(QTextFrame*)>& frame) {
    for (; !it.atEnd(); ++it) {
        if (QTextFrame* inner = it.currentFrame())
            frame(inner);
        else
            block(it.currentBlock());
    }
}
} // namespace

qreal TableRoom::Column::most() const {
    return std::max({widest, floor, fixed});
}

TableRoom::TableRoom(const QTextDocument& document, QTextTable* table) : m_table(table) {
    measure(document);
}

TableRoom::~TableRoom() = default;

qreal TableRoom::lineStart(const QTextLayout& lines) {
    qreal start = 0;
    for (int i = 0; i < lines.lineCount(); ++i)
        start = std::max(start, lines.lineAt(i).x());
    return start;
}

qreal TableRoom::pageInset(const QTextDocument& document) {
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it)
        if (const QTextBlock block = it.currentBlock(); block.isValid() && block.layout())
            return block.layout()->position().x();
    return document.documentMargin();
}

qreal TableRoom::rightOf(const QTextBlock& block) {
    return block.blockFormat().rightMargin();
}

void TableRoom::add(const QTextBlock& block, int column, int span) {
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0)
        return;
    const qreal left = lineStart(*lines);
    const qreal right = rightOf(block);
    Column need;
    if (block.blockFormat().nonBreakableLines()) {
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            need.floor = std::max(need.floor, line.x() + line.naturalTextWidth() + right);
        }
    } else {
        need.widest = lines->minimumWidth() + left + right;
    }
    need.natural = unbroken(block, *lines) + left + right;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (!fragment.charFormat().isImageFormat())
            continue;
        const int at = fragment.position() - block.position();
        for (int i = 0; i < fragment.length(); ++i) {
            const QTextLine line = lines->lineForTextPosition(at + i);
            need.fixed =
                std::max(need.fixed, std::abs(line.cursorToX(at + i + 1) - line.cursorToX(at + i)) +
                                         line.x() + right);
        }
    }
    widen(column, span, need);
}

void TableRoom::widen(int column, int span, const Column& need) {
    // A cell spanning columns needs its width from them all together.
    for (int i = column; i < column + span && i < m_columns.size(); ++i) {
        Column& into = m_columns[i];
        into.widest = std::max(into.widest, need.widest / span);
        into.floor = std::max(into.floor, need.floor / span);
        into.fixed = std::max(into.fixed, need.fixed / span);
        into.natural = std::max(into.natural, need.natural / span);
        into.sized = std::max(into.sized, need.sized / span);
    }
}

void TableRoom::measure(const QTextDocument& document) {
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    const QTextTableFormat format = m_table->format();
    const QList<QTextLength> constraints = format.columnWidthConstraints();
    m_sizedInPoints =
        format.width().type() == QTextLength::FixedLength ||
        std::any_of(constraints.cbegin(), constraints.cend(), [](const QTextLength& width) {
            return width.type() == QTextLength::FixedLength;
        });
    const qreal width = layout->frameBoundingRect(m_table).width();
    const int columns = m_table->columns();
    m_columns.resize(columns);
    // How wide each column's content is laid out: the line width of a
    // cell's first block, which always stands in the cell itself.
    QList<qreal> content(columns, -1);
    for (int row = 0; row < m_table->rows(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = m_table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            const int span = cell.columnSpan();
            if ((row < kSampledRows || content[column] < 0) && span == 1) {
                const QTextBlock first = cell.firstCursorPosition().block();
                if (first.layout() && first.layout()->lineCount() > 0) {
                    const QTextLine line = first.layout()->lineAt(0);
                    const qreal width = line.x() + line.width() + rightOf(first);
                    content[column] =
                        content[column] < 0 ? width : std::min(content[column], width);
                }
            }
            Cell entry{column, span, {}};
            std::function<void(QTextFrame*)> frame;
            const auto block = [&](const QTextBlock& b) {
                entry.blocks.append(b);
                add(b, column, span);
            };
            frame = [&](QTextFrame* inner) {
                if (auto* table = qobject_cast<QTextTable*>(inner)) {
                    auto nested = std::make_unique<TableRoom>(document, table);
                    m_sizedInPoints = m_sizedInPoints || nested->m_sizedInPoints;
                    widen(column, span,
                          {nested->least(), nested->floor(), nested->fixed(), nested->natural(),
                           nested->sized()});
                    m_nested.push_back({column, span, std::move(nested)});
                } else {
                    eachItem(inner->begin(), block, frame);
                }
            };
            eachItem(cell.begin(), block, frame);
            m_cells.append(std::move(entry));
        }
    }
    qreal laidOut = 0;
    for (qreal width : std::as_const(content))
        laidOut += std::max<qreal>(0, width);
    m_overhead = std::max<qreal>(0, width - laidOut);
    // Qt lays a column given a width in points out at least that wide: where
    // it is wider than its content needs, that is the width given. (Where
    // it is not, the content's own need holds it.)
    for (qsizetype i = 0; i < constraints.size() && i < columns; ++i)
        if (constraints[i].type() == QTextLength::FixedLength &&
            content[i] > m_columns[i].most() + CopyLayout::kSlack)
            m_columns[i].sized = std::max(m_columns[i].sized, content[i]);
}

qreal TableRoom::perColumn() const {
    return m_columns.isEmpty() ? 0 : m_overhead / qreal(m_columns.size());
}

qreal TableRoom::least() const {
    qreal sum = m_overhead;
    for (const Column& column : m_columns)
        sum += column.most();
    return sum;
}

qreal TableRoom::floor() const {
    qreal sum = m_overhead;
    for (const Column& column : m_columns)
        sum += std::max(column.floor, column.fixed);
    return sum;
}

qreal TableRoom::fixed() const {
    qreal sum = m_overhead;
    for (const Column& column : m_columns)
        sum += column.fixed;
    return sum;
}

qreal TableRoom::natural() const {
    qreal sum = m_overhead;
    for (const Column& column : m_columns)
        sum += std::max(column.natural, column.most());
    return sum;
}

qreal TableRoom::sized() const {
    // Each column with its padding and a point in hand, as the caps count
    // it.
    qreal sum = 0;
    bool any = false;
    for (const Column& column : m_columns) {
        sum += std::max({column.sized, column.floor, column.fixed}) + perColumn() + 1;
        any = any || column.sized > 0;
    }
    return any ? sum : 0;
}

QList<TableRoom::Column> TableRoom::columnsIn(qreal room) const {
    qreal given = m_overhead;
    for (const Column& column : m_columns)
        given += column.sized;
    QList<Column> columns = m_columns;
    for (Column& column : columns) {
        if (given <= room)
            column.floor = std::max(column.floor, column.sized);
        else
            column.sized = 0;
    }
    return columns;
}

qreal TableRoom::target(qreal room) const {
    const QTextLength width = m_table->format().width();
    return width.type() == QTextLength::PercentageLength ? room * width.rawValue() / 100 : room;
}

QList<qreal> TableRoom::shares(qreal target, const QList<Column>& columns) const {
    // A column that asks for a part of the table's width has it, one that
    // keeps a width in points that width; the others share what is left
    // evenly.
    const QList<QTextLength> constraints = m_table->format().columnWidthConstraints();
    const auto typeOf = [&](qsizetype i) {
        return i < constraints.size() ? constraints[i].type() : QTextLength::VariableLength;
    };
    QList<qreal> shares(columns.size(), -1);
    qreal left = target;
    int others = 0;
    for (qsizetype i = 0; i < shares.size(); ++i) {
        if (typeOf(i) == QTextLength::PercentageLength)
            shares[i] = target * constraints[i].rawValue() / 100;
        else if (typeOf(i) == QTextLength::FixedLength && columns[i].sized > 0)
            shares[i] = columns[i].sized + perColumn();
        else
            ++others;
        if (shares[i] >= 0)
            left -= shares[i];
    }
    for (qreal& share : shares)
        if (share < 0)
            share = std::max<qreal>(0, left) / others;
    return shares;
}

TableRoom::Caps TableRoom::caps(qreal room) const {
    const QList<Column> columns = columnsIn(room);
    const qsizetype n = columns.size();
    // A column's content, its padding and borders, and as Qt gives a column
    // as wide as its least content up to about a point more (it rounds, and
    // gives collapsed borders half points), a point kept in hand.
    const qreal each = perColumn();
    const auto atLeast = [&](qreal content) { return content + each + 1; };
    const qreal table = target(room);
    const QList<qreal> share = shares(table, columns);
    qreal high = 0;
    for (const Column& column : columns)
        high = std::max(high, column.most());
    // Only the widest stretches break, all at one cap; a column whose
    // stretches all fit under it keeps its share of the table as well, so a
    // long word takes its own column's share first and then what the other
    // columns leave, not the room of their short texts.
    const auto kept = [&](qreal cap) {
        qreal sum = 0;
        for (qsizetype i = 0; i < n; ++i) {
            const Column& c = columns[i];
            sum += c.widest <= cap ? std::max(atLeast(c.most()), share[i])
                                   : atLeast(std::max({c.fixed, c.floor, cap}));
        }
        return sum;
    };
    // The shares cannot all be kept: the columns take what they need, the
    // table as wide as the room.
    const auto least = [&](qreal cap) {
        qreal sum = 0;
        for (const Column& c : columns)
            sum += atLeast(std::max({c.fixed, c.floor, std::min(c.widest, cap)}));
        return sum;
    };
    // Lines kept whole give up their width only when breaking everything
    // else would not do; pictures and widths in points never do.
    const auto broken = [&](qreal cap) {
        qreal sum = 0;
        for (const Column& c : columns)
            sum += atLeast(std::max({c.fixed, c.sized, std::min(c.most(), cap)}));
        return sum;
    };
    Caps caps;
    qreal sum = 0;   // the table's width as the caps count it
    qreal limit = 0; // and the most it may be
    if (kept(0) <= table) {
        const qreal cap = largestCap(high, table, kept);
        caps = {QList<qreal>(n, cap), false};
        limit = table;
        sum = kept(cap);
        // Where the others leave a column that breaks its whole share, Qt
        // lays it out at that share: its pieces may fill it.
        for (qsizetype i = 0; i < n; ++i) {
            const Column& c = columns[i];
            const qreal need = std::max({c.fixed, c.floor, cap});
            if (c.widest <= cap || share[i] - each <= need)
                continue;
            const qreal at = sum - atLeast(need) + share[i];
            if (at <= table) {
                caps.columns[i] = share[i] - each;
                sum = at;
            }
        }
    } else if (least(0) <= room) {
        const qreal cap = largestCap(high, room, least);
        caps = {QList<qreal>(n, cap), false};
        limit = room;
        sum = least(cap);
    } else if (broken(0) <= room) {
        const qreal cap = std::max<qreal>(1, largestCap(high, room, broken));
        caps = {QList<qreal>(n, cap), true};
        limit = room;
        sum = broken(cap);
    } else {
        // Past help: only what no room could hold breaks.
        caps = {QList<qreal>(n, std::max<qreal>(1, room)), true};
    }
    // A column that keeps a width in points is laid out that wide: its
    // content may fill it.
    for (qsizetype i = 0; i < n; ++i)
        caps.columns[i] = std::max(caps.columns[i], columns[i].sized);
    // A table inside a cell that keeps widths in points counts at its least
    // above: what the other columns leave is its own, for its other columns.
    for (const Nested& nested : m_nested) {
        if (nested.table->sized() <= 0 || sum >= limit)
            continue;
        const Column& c = columns[nested.column];
        qreal& cap = caps.columns[nested.column];
        cap = std::max({cap, c.fixed, c.floor}) + limit - sum;
        sum = limit;
    }
    return caps;
}

qreal TableRoom::most(int column, int span, qreal room, Others count) const {
    const qreal each = perColumn();
    const QList<Column> columns = columnsIn(room);
    const QList<qreal> share = shares(target(room), columns);
    qreal others = 0;
    qreal own = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (i >= column && i < column + span) {
            own += share[i];
            continue;
        }
        const Column& c = columns[i];
        const qreal wants = count == Others::Whole ? c.natural : c.widest;
        others += std::max(c.floor, std::min(std::max(wants, c.fixed),
                                             std::max<qreal>(0, share[i] - each))) +
                  each;
    }
    // Its own share at least: lines kept whole beside it give way before a
    // picture shrinks past that.
    return std::max(room - others, own) - each;
}

qreal TableRoom::capOf(int column, int span, const Caps& caps) const {
    qreal cap = (span - 1) * perColumn();
    for (int i = column; i < column + span && i < caps.columns.size(); ++i)
        cap += caps.columns[i];
    return cap;
}

} // namespace brevoria
