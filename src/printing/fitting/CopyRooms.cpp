#include "printing/fitting/CopyRooms.h"

#include "printing/fitting/CopyLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace brevoria {

namespace {
// Whether a table holds a line wider than its cell, which Qt lets run past
// it: Qt gives a column at least its widest word as it measures it, run by
// run where the word's letters are of more than one script or format. A
// column's room is read where the narrowest of its lines stands.
bool holdsWideLine(const QTextTable& table) {
    QList<qreal> rooms(table.columns(), std::numeric_limits<qreal>::max());
    // Each line's column (-1 for a cell spanning columns) and right end.
    QList<std::pair<int, qreal>> ends;
    bool inner = false;
    CopyLayout::eachCell(table, [&](const QTextTableCell& cell) {
        const int column = cell.columnSpan() == 1 ? cell.column() : -1;
        CopyLayout::eachItem(
            cell.begin(),
            [&](const QTextBlock& block) {
                const qreal right = block.blockFormat().rightMargin();
                const QTextLayout* lines = block.layout();
                for (int i = 0; lines && i < lines->lineCount(); ++i) {
                    const QTextLine line = lines->lineAt(i);
                    if (line.textLength() == 0)
                        continue;
                    if (column >= 0)
                        rooms[column] = std::min(rooms[column], line.x() + line.width() + right);
                    ends.append({column, line.x() + line.naturalTextWidth() + right});
                }
            },
            [&](QTextTable* nested) { inner = inner || holdsWideLine(*nested); });
    });
    return inner || std::any_of(ends.cbegin(), ends.cend(), [&](const std::pair<int, qreal>& end) {
               return end.first >= 0 && end.second > rooms[end.first] + CopyLayout::kSlack;
           });
}
} // namespace

CopyRooms::CopyRooms(const QTextDocument& document, qreal width, LetterWidths& letters)
    : m_document(document), m_letters(letters) {
    const qreal inner = width - 2 * pageInset(document);
    walk(document.rootFrame()->begin(), {inner, inner, inner});
}

qreal CopyRooms::pageInset(const QTextDocument& document) {
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it)
        if (const QTextBlock block = it.currentBlock(); block.isValid() && block.layout())
            return block.layout()->position().x();
    return document.documentMargin();
}

void CopyRooms::walk(QTextFrame::iterator it, const WideTable::Room& room) {
    CopyLayout::eachItem(
        it,
        [&](const QTextBlock& block) {
            m_blocks.append({block, room});
        },
        [&](QTextTable* table) {
            if (table->rows() == 0 || table->columns() == 0 ||
                (m_document.documentLayout()->frameBoundingRect(table).width() <=
                     room.width + CopyLayout::kSlack &&
                 !holdsWideLine(*table)))
                return;
            // A point in hand: Qt lays a table of collapsed borders out a
            // point wider than its columns add up to when they take all its
            // room.
            auto wide = std::make_unique<WideTable>(m_document, table, room.width - 1, m_letters);
            const WideTable& measured = *wide;
            m_tables.push_back(std::move(wide));
            CopyLayout::eachCell(*table, [&](const QTextTableCell& cell) {
                walk(cell.begin(), measured.roomOf(cell.column(), cell.columnSpan()));
            });
        });
}

} // namespace brevoria
