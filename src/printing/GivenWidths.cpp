/*
 * Narrows widths fixed in points in a document already laid out at a given width: paragraph
 * margins and indents that exceed half their line's room, fixed column widths, and fixed table
 * widths that exceed their table's room. New formats are first gathered against the current layout
 * and only then applied in one CopyLayout::edit. The document is laid out again only when
 * something changed.
 */
#include "printing/GivenWidths.h"

#include "printing/CopyLayout.h"
#include "printing/LineRoom.h"
#include "printing/TableRoom.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <utility>

namespace brevoria {

namespace {
// Depth first, so nested tables come after the table that holds them.
void tablesIn(QTextFrame* frame, QList<QTextTable*>& out) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            out.append(table);
        tablesIn(child, out);
    }
}

// A width smaller by the factor, whole points down, never below nothing.
qreal narrowed(qreal given, qreal factor) {
    // For example, narrowed(37, 0.5) = floor(18.5) = 18.
    return std::max<qreal>(0, std::floor(given * factor));
}
} // namespace

void GivenWidths::fit(QTextDocument& document, qreal width) {
    // A document that fits, within kSlack, keeps every width as given.
    if (document.size().width() <= width + CopyLayout::kSlack)
        return;
    // Rooms are measured from the present layout, before any format changes.
    LineRoom rooms(document, width);
    QList<std::pair<int, QTextBlockFormat>> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The widths the block's format gives, not where its lines stand:
        // Qt lays the empty block after a table out at the table's right
        // edge. A first line hanging back into the margin still leaves the
        // margin to the block's other lines.
        QTextBlockFormat format = block.blockFormat();
        const qreal inset =
            format.leftMargin() + std::max<qreal>(0, format.textIndent()) + format.rightMargin();
        if (inset <= 0)
            continue;
        const qreal half = rooms.at(block.position(), TableRoom::Others::Whole) / 2;
        if (inset <= half)
            continue;
        // For example, with a room of 200 the half is 100; margins 80 and 60 with indent 20 give
        // an inset of 160 and a factor of 0.625, so they become 50, 37 and 12, which total 99.
        const qreal factor = std::max<qreal>(0, half) / inset;
        format.setLeftMargin(narrowed(format.leftMargin(), factor));
        format.setRightMargin(narrowed(format.rightMargin(), factor));
        // A first line hanging back into the margin narrows with it, or it
        // would stand past the page's left edge.
        const qreal indent = format.textIndent();
        format.setTextIndent(indent < 0 ? -narrowed(-indent, factor) : narrowed(indent, factor));
        // Stored by position and applied later, so measuring the other blocks still sees the old
        // layout.
        blocks.append({block.position(), format});
    }
    QList<std::pair<QTextTable*, QTextTableFormat>> tables;
    QList<QTextTable*> all;
    tablesIn(document.rootFrame(), all);
    for (QTextTable* table : std::as_const(all)) {
        QTextTableFormat format = table->format();
        QList<QTextLength> constraints = format.columnWidthConstraints();
        qreal given = 0;
        for (const QTextLength& length : std::as_const(constraints))
            if (length.type() == QTextLength::FixedLength)
                given += std::max<qreal>(0, length.rawValue());
        // A table with no fixed column and no fixed width has nothing to narrow.
        if (given <= 0 && format.width().type() != QTextLength::FixedLength)
            continue;
        const qreal room = rooms.around(table, TableRoom::Others::Whole);
        const TableRoom& measured = rooms.roomOf(table);
        bool changed = false;
        // For example, a room of 400, overhead 10, fixed columns of 300 and 200, and a free third
        // column whose longest word is 80 give others 90 and a factor of 310 / 500 = 0.62, so the
        // columns become 186 and 124.
        if (given > 0 && given + measured.overhead() > room + CopyLayout::kSlack) {
            const QList<TableRoom::Column>& columns = measured.columns();
            qreal others = measured.overhead();
            for (qsizetype i = 0; i < columns.size(); ++i)
                if (i >= constraints.size() || constraints[i].type() != QTextLength::FixedLength)
                    others += std::min(columns[i].most(), room / qreal(columns.size()));
            const qreal factor = std::max<qreal>(0, room - others) / given;
            for (QTextLength& length : constraints)
                if (length.type() == QTextLength::FixedLength)
                    length =
                        QTextLength(QTextLength::FixedLength, narrowed(length.rawValue(), factor));
            format.setColumnWidthConstraints(constraints);
            changed = true;
        }
        if (format.width().type() == QTextLength::FixedLength &&
            format.width().rawValue() > room + CopyLayout::kSlack) {
            // A fixed table width too wide for its room is cut to the room, rounded down.
            format.setWidth(QTextLength(QTextLength::FixedLength, std::floor(room)));
            changed = true;
        }
        if (changed)
            tables.append({table, format});
    }
    // Nothing to narrow: the document keeps its layout.
    if (tables.isEmpty() && blocks.isEmpty())
        return;
    CopyLayout::edit(document, width, [&](QTextCursor& cursor) {
        for (const auto& [table, format] : std::as_const(tables))
            table->setFormat(format);
        for (const auto& [position, format] : std::as_const(blocks)) {
            // Format changes insert no characters, so positions read before the edit still find
            // their blocks.
            cursor.setPosition(position);
            cursor.setBlockFormat(format);
        }
    });
}

} // namespace brevoria
