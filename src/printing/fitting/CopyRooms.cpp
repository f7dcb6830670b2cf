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
// The lines a cell holds itself, and their widest.
template <typename Each> void eachLine(const QTextTableCell& cell, Each each) {
    CopyLayout::eachItem(
        cell.begin(),
        [&](const QTextBlock& block) {
            const QTextLayout* lines = block.layout();
            for (int i = 0; lines && i < lines->lineCount(); ++i)
                if (lines->lineAt(i).textLength() > 0)
                    each(block, lines->lineAt(i));
        },
        [](QTextTable*) {});
}

// Whether a table holds a line wider than its cell, which Qt lets run past
// it: Qt gives a column at least its widest word as it measures it, part by
// part where the word's letters are of more than one script or format. A
// cell's room is read where a line of its column stands within it.
bool holdsWideLine(QTextTable* table) {
    QList<qreal> rooms(table->columns(), std::numeric_limits<qreal>::max());
    const auto eachCell = [&](const auto& each) {
        for (int row = 0; row < table->rows(); ++row)
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                if (cell.row() == row && cell.column() == column && cell.columnSpan() == 1)
                    each(cell, rooms[column]);
            }
    };
    eachCell([](const QTextTableCell& cell, qreal& room) {
        eachLine(cell, [&](const QTextBlock& block, const QTextLine& line) {
            room = std::min(room, line.x() + line.width() + block.blockFormat().rightMargin());
        });
    });
    bool wide = false;
    for (int row = 0; row < table->rows() && !wide; ++row)
        for (int column = 0; column < table->columns() && !wide; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;
            const qreal room =
                cell.columnSpan() == 1 ? rooms[column] : std::numeric_limits<qreal>::max();
            CopyLayout::eachItem(
                cell.begin(),
                [&](const QTextBlock& block) {
                    const QTextLayout* lines = block.layout();
                    for (int i = 0; lines && i < lines->lineCount(); ++i)
                        wide = wide || (lines->lineAt(i).textLength() > 0 &&
                                        lines->lineAt(i).x() + lines->lineAt(i).naturalTextWidth() +
                                                block.blockFormat().rightMargin() >
                                            room + CopyLayout::kSlack);
                },
                [&](QTextTable* inner) { wide = wide || holdsWideLine(inner); });
        }
    return wide;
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
                 !holdsWideLine(table)))
                return;
            // A point in hand: Qt lays a table of collapsed borders out a
            // point wider than its columns add up to when they take all its
            // room.
            auto wide = std::make_unique<WideTable>(m_document, table, room.width - 1, m_letters);
            const WideTable& measured = *wide;
            m_tables.push_back(std::move(wide));
            for (int row = 0; row < table->rows(); ++row)
                for (int column = 0; column < table->columns(); ++column) {
                    const QTextTableCell cell = table->cellAt(row, column);
                    if (cell.row() == row && cell.column() == column)
                        walk(cell.begin(), measured.roomOf(column, cell.columnSpan()));
                }
        });
}

} // namespace brevoria
