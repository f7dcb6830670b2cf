#include "printing/fitting/CopyRooms.h"

#include "printing/fitting/CopyLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

namespace brevoria {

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
                m_document.documentLayout()->frameBoundingRect(table).width() <=
                    room.width + CopyLayout::kSlack)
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
