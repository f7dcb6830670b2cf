#include "printing/fitting/CopyRooms.h"

#include "printing/fitting/CopyLayout.h"
#include "printing/fitting/LetterWidths.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <limits>

namespace brevoria {

namespace {
// Whether a table holds a block whose stretches Qt measures narrower than
// they print: Qt measures a word run by run where its letters are of more
// than one script or format, gives its column too little room for it, and
// lets its line run past the cell.
bool holdsUnderrated(const QTextDocument& document, const QTextTable& table,
                     LetterWidths& letters) {
    for (QTextBlock block = document.findBlock(table.firstPosition());
         block.isValid() && block.position() < table.lastPosition(); block = block.next())
        if (letters.underrated(block))
            return true;
    return false;
}

// Whether a line of the table runs past its cell, into the next column's
// text or off the table.
bool holdsWideLine(const QTextDocument& document, const QTextTable& table) {
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    // Where each column's content begins, and where the table ends.
    QList<qreal> lefts(table.columns() + 1, std::numeric_limits<qreal>::max());
    lefts.last() = layout->frameBoundingRect(const_cast<QTextTable*>(&table)).right();
    CopyLayout::eachCell(table, [&](const QTextTableCell& cell) {
        const QTextBlock first = cell.firstCursorPosition().block();
        if (cell.columnSpan() == 1 && first.layout())
            lefts[cell.column()] =
                std::min(lefts[cell.column()], layout->blockBoundingRect(first).left());
    });
    bool wide = false;
    CopyLayout::eachCell(table, [&](const QTextTableCell& cell) {
        const qreal right = lefts.value(cell.column() + cell.columnSpan(), lefts.last());
        CopyLayout::eachItem(
            cell.begin(),
            [&](const QTextBlock& block) {
                const QTextLayout* lines = block.layout();
                const qreal left = layout->blockBoundingRect(block).left();
                for (int i = 0; lines && i < lines->lineCount() && !wide; ++i)
                    wide = left + lines->lineAt(i).x() + lines->lineAt(i).naturalTextWidth() >
                           right + CopyLayout::kSlack;
            },
            [&](QTextTable* nested) { wide = wide || holdsWideLine(document, *nested); });
    });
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
                 !(holdsUnderrated(m_document, *table, m_letters) &&
                   holdsWideLine(m_document, *table))))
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
