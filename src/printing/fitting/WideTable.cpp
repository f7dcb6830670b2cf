#include "printing/fitting/WideTable.h"

#include "printing/fitting/CopyLayout.h"
#include "printing/fitting/LargeLetters.h"
#include "printing/fitting/LetterWidths.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>

namespace brevoria {

namespace {
// The rows whose cells tell how wide the columns' content is laid out; a
// column that has no cell of its own there is read in the first row where
// it has one.
constexpr int kSampledRows = 3;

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

// The widest picture of a block, as laid out.
qreal widestPicture(const QTextBlock& block) {
    auto* document = const_cast<QTextDocument*>(block.document());
    QTextObjectInterface* pictures =
        document->documentLayout()->handlerForObject(QTextFormat::ImageObject);
    qreal widest = 0;
    for (QTextBlock::iterator it = block.begin(); pictures && !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().isImageFormat())
            widest = std::max(
                widest,
                pictures->intrinsicSize(document, fragment.position(), fragment.charFormat())
                    .width());
    }
    return widest;
}

// What a block of a cell needs of its column (share aside).
WideTable::Column needOf(const QTextBlock& block, LetterWidths& letters) {
    WideTable::Column need;
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0)
        return need;
    const qreal inset = CopyLayout::insetOf(block);
    const qreal picture = widestPicture(block);
    const qreal large = LargeLetters::widest(block, letters);
    need.shrinks = std::max(picture, large) + inset;
    if (block.blockFormat().nonBreakableLines()) {
        for (int i = 0; i < lines->lineCount(); ++i)
            need.whole = std::max(need.whole, lines->lineAt(i).naturalTextWidth() + inset);
    } else {
        need.words = letters.widestStretch(block) + inset;
    }
    need.natural = unbroken(block, *lines) + inset;
    return need;
}
} // namespace

qreal WideTable::Column::most() const {
    return std::max({words, shrinks, whole, fixed});
}

WideTable::WideTable(const QTextDocument& document, QTextTable* table, LetterWidths& letters)
    : m_table(table) {
    measure(document, letters);
}

WideTable::WideTable(const QTextDocument& document, QTextTable* table, qreal room,
                     LetterWidths& letters)
    : WideTable(document, table, letters) {
    fit(room);
}

void WideTable::measure(const QTextDocument& document, LetterWidths& letters) {
    m_columns.resize(m_table->columns());
    CopyLayout::eachCell(*m_table, [&](const QTextTableCell& cell) {
        CopyLayout::eachItem(
            cell.begin(),
            [&](const QTextBlock& block) {
                widen(cell.column(), cell.columnSpan(), needOf(block, letters));
            },
            [&](QTextTable* inner) {
                widen(cell.column(), cell.columnSpan(), WideTable(document, inner, letters).need());
            });
    });
    readOverhead(document);
}

void WideTable::readOverhead(const QTextDocument& document) {
    // How wide each column's content is laid out: the line width of a
    // cell's first block, which always stands in the cell itself.
    QList<qreal> content(m_columns.size(), -1);
    CopyLayout::eachCell(*m_table, [&](const QTextTableCell& cell) {
        const int column = cell.column();
        if (cell.columnSpan() != 1 || (cell.row() >= kSampledRows && content[column] >= 0))
            return;
        const QTextBlock first = cell.firstCursorPosition().block();
        if (!first.layout() || first.layout()->lineCount() == 0)
            return;
        const QTextLine line = first.layout()->lineAt(0);
        const qreal width = line.x() + line.width() + first.blockFormat().rightMargin();
        content[column] = content[column] < 0 ? width : std::min(content[column], width);
    });
    qreal laidOut = 0;
    for (const qreal width : std::as_const(content))
        laidOut += std::max<qreal>(0, width);
    const qreal frame = document.documentLayout()->frameBoundingRect(m_table).width();
    m_overhead = std::max<qreal>(0, frame - laidOut);
    // Qt lays a column typed in points out at least that wide: where it is
    // wider than its content needs, that is the width typed.
    const QList<QTextLength> typed = m_table->format().columnWidthConstraints();
    for (qsizetype i = 0; i < typed.size() && i < m_columns.size(); ++i)
        if (typed[i].type() == QTextLength::FixedLength &&
            content[i] > m_columns[i].most() + CopyLayout::kSlack)
            m_columns[i].fixed = std::max(m_columns[i].fixed, content[i]);
}

void WideTable::widen(int column, int span, const Column& need) {
    // A cell spanning columns needs its width from them all together.
    for (int i = column; i < column + span && i < m_columns.size(); ++i) {
        Column& into = m_columns[i];
        into.words = std::max(into.words, need.words / span);
        into.shrinks = std::max(into.shrinks, need.shrinks / span);
        into.whole = std::max(into.whole, need.whole / span);
        into.fixed = std::max(into.fixed, need.fixed / span);
        into.natural = std::max(into.natural, need.natural / span);
    }
}

WideTable::Column WideTable::need() const {
    // A table in a cell gives way in the room the cell gets: it needs its
    // columns at their narrowest with nothing giving way, and its own
    // borders and paddings, which nothing breaks.
    Column need{m_overhead, 0, m_overhead, m_overhead, m_overhead, 0};
    for (const Column& c : m_columns) {
        need.words += c.most();
        need.whole += c.whole;
        need.fixed += c.fixed;
        need.natural += std::max(c.natural, c.most());
    }
    return need;
}

void WideTable::fit(qreal room) {
    m_room = room;
    // The table's own part of its room, where it is typed as one.
    const qreal inside = std::max<qreal>(0, room - m_overhead);
    const QTextLength width = m_table->format().width();
    const qreal table = width.type() == QTextLength::PercentageLength
                            ? inside * std::min<qreal>(100, width.rawValue()) / 100
                            : inside;
    // With the widest stretches at a cap: the columns whose stretches fit
    // keep their share, or their lines whole as far as their share goes (a
    // picture or large letter beside them has shrunk to what that leaves);
    // with the whole room, only their widest stretches whole; and last the
    // lines kept whole wider than the cap give way too, the other columns
    // keeping their lines whole as far as their share goes.
    const Way kept = [](const Column& c, qreal cap) {
        return c.words <= cap + CopyLayout::kSlack ? std::max(c.most(), c.share)
                                                   : std::max({c.shrinks, c.whole, c.fixed, cap});
    };
    const Way keptWhole = [](const Column& c, qreal cap) {
        return c.words <= cap + CopyLayout::kSlack
                   ? std::max(c.most(), std::min(c.natural, c.share))
                   : std::max({c.shrinks, c.whole, c.fixed, cap});
    };
    const Way least = [](const Column& c, qreal cap) {
        return std::max({c.shrinks, c.whole, c.fixed, std::min(c.words, cap)});
    };
    const Way broken = [](const Column& c, qreal cap) {
        return c.most() <= cap + CopyLayout::kSlack
                   ? std::max(c.whole, std::min(std::max({c.natural, c.shrinks, c.fixed}), c.share))
                   : std::max(c.fixed, cap);
    };
    share(table);
    if (allot(table, {kept, keptWhole}))
        return;
    m_wholeRoom = true;
    share(inside);
    if (allot(inside, {kept, keptWhole, least, broken}))
        return;
    // Past help: each column an even part.
    m_widths = QList<qreal>(m_columns.size(), inside / std::max<qsizetype>(1, m_columns.size()));
    for (qsizetype i = 0; i < m_columns.size(); ++i)
        m_breaks.append(i);
}

void WideTable::share(qreal table) {
    // A column typed as a part of the table has that part, one typed in
    // points its width; the others their lines whole, as far as an even
    // part of what is left goes.
    const QList<QTextLength> typed = m_table->format().columnWidthConstraints();
    qreal left = table;
    QList<Column*> others;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const QTextLength::Type type =
            i < typed.size() ? typed[i].type() : QTextLength::VariableLength;
        Column& c = m_columns[i];
        if (type == QTextLength::PercentageLength)
            c.share = table * typed[i].rawValue() / 100;
        else if (type == QTextLength::FixedLength && c.fixed > 0)
            c.share = c.fixed;
        else
            others.append(&c);
        if (others.isEmpty() || others.last() != &c)
            left -= c.share;
    }
    std::sort(others.begin(), others.end(),
              [](const Column* a, const Column* b) { return a->natural < b->natural; });
    for (qsizetype i = 0; i < others.size(); ++i) {
        const qreal even = std::max<qreal>(0, left) / qreal(others.size() - i);
        others[i]->share = std::min(others[i]->natural, even);
        left -= others[i]->share;
    }
}

qreal WideTable::capFor(Way way, qreal content) const {
    const auto sum = [&](qreal cap) {
        qreal total = 0;
        for (const Column& c : m_columns)
            total += way(c, cap);
        return total;
    };
    const qreal limit = content + CopyLayout::kSlack;
    if (sum(0) > limit)
        return -1;
    qreal low = 0;
    qreal high = 0;
    for (const Column& c : m_columns)
        high = std::max(high, c.most());
    if (sum(high) <= limit)
        return high;
    for (int i = 0; i < 40 && high - low > 0.01; ++i) {
        const qreal middle = (low + high) / 2;
        (sum(middle) <= limit ? low : high) = middle;
    }
    return low;
}

bool WideTable::allot(qreal content, const QList<Way>& ways) {
    // Of the ways that fit, the one that breaks the stretches of the fewest
    // columns, the first of those.
    Way best = nullptr;
    qreal bestCap = 0;
    qsizetype fewest = m_columns.size() + 1;
    for (const Way way : ways) {
        const qreal cap = capFor(way, content);
        const qsizetype breaking =
            std::count_if(m_columns.cbegin(), m_columns.cend(),
                          [&](const Column& c) { return c.words > cap + CopyLayout::kSlack; });
        if (cap >= 0 && breaking < fewest) {
            best = way;
            bestCap = cap;
            fewest = breaking;
        }
    }
    if (!best)
        return false;
    m_widths.clear();
    m_breaks.clear();
    qreal used = 0;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        m_widths.append(best(m_columns[i], bestCap));
        used += m_widths.last();
        if (m_columns[i].words > bestCap + CopyLayout::kSlack)
            m_breaks.append(i);
    }
    // The columns whose stretches break take what the others leave.
    for (const qsizetype i : std::as_const(m_breaks))
        m_widths[i] += std::max<qreal>(0, content - used) / qreal(m_breaks.size());
    return true;
}

qreal WideTable::others(int column, int span, bool whole) const {
    qreal sum = 0;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        if (i >= column && i < column + span)
            continue;
        const Column& c = m_columns[i];
        const qreal wants = std::max({whole ? c.natural : c.words, c.shrinks, c.fixed});
        sum += std::max(c.whole, std::min(wants, c.share));
    }
    return sum;
}

WideTable::Room WideTable::roomOf(int column, int span) const {
    const qreal content = std::max<qreal>(0, m_room - m_overhead);
    const qreal each = m_columns.isEmpty() ? 0 : m_overhead / qreal(m_columns.size());
    // Spanning columns, a cell has the padding between them as well.
    qreal own = (span - 1) * each;
    qreal words = own;
    bool breaks = false;
    for (int i = column; i < column + span && i < m_columns.size(); ++i) {
        own += m_columns[i].share;
        words += m_widths.value(i);
        breaks = breaks || m_breaks.contains(i);
    }
    return {breaks ? words : std::numeric_limits<qreal>::max(),
            std::max(content - others(column, span, true), own),
            std::max(content - others(column, span, false), own)};
}

QTextTableFormat WideTable::shared() const {
    // Each column a part of the table as wide as it was allotted, with its
    // share of the padding and borders; a table of collapsed borders a part
    // in a hundred short of all of it (Qt lays such a table out a point
    // wider than its room when its columns take all of it).
    QTextTableFormat format = m_table->format();
    QList<QTextLength> typed = format.columnWidthConstraints();
    typed.resize(m_columns.size());
    const qreal each = m_columns.isEmpty() ? 0 : m_overhead / qreal(m_columns.size());
    qreal total = 0;
    for (const qreal width : m_widths)
        total += width + each;
    const qreal whole = format.borderCollapse() ? 99 : 100;
    for (qsizetype i = 0; i < typed.size() && total > 0; ++i)
        if (typed[i].type() != QTextLength::FixedLength)
            typed[i] = QTextLength(QTextLength::PercentageLength,
                                   (m_widths.value(i) + each) / total * whole);
    format.setColumnWidthConstraints(typed);
    if (m_wholeRoom)
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    return format;
}

} // namespace brevoria
