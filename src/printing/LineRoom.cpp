/*
 * Finds the width a line at a document position can take. It starts from the page's width less
 * twice its inset, and each table around the position then narrows it, outermost first, through
 * that table's TableRoom for the cell's columns. Each TableRoom is built on first use and cached
 * by table.
 */
#include "printing/LineRoom.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace brevoria {

LineRoom::LineRoom(const QTextDocument& document, qreal width)
    : m_document(document), m_inner(width - 2 * TableRoom::pageInset(document)) {}

qreal LineRoom::at(int position, TableRoom::Others others) {
    // Frames hold whole blocks: the block's frames are the position's.
    return within(QTextCursor(m_document.findBlock(position)).currentFrame(), position, others);
}

qreal LineRoom::around(QTextTable* table, TableRoom::Others others) {
    // The table's own first position finds the cell of each table around it, so the result is the
    // room the whole table gets.
    return within(table->parentFrame(), table->firstPosition(), others);
}

qreal LineRoom::within(QTextFrame* frame, int position, TableRoom::Others others) {
    QList<QTextTable*> tables;
    for (; frame; frame = frame->parentFrame())
        if (auto* table = qobject_cast<QTextTable*>(frame))
            tables.prepend(table);
    qreal room = m_inner;
    for (qsizetype i = 0; i < tables.size(); ++i) {
        // At each level, the cell is the one holding the next inner table, or the position itself
        // for the innermost table.
        const int inside = i + 1 < tables.size() ? tables[i + 1]->firstPosition() : position;
        const QTextTableCell cell = tables[i]->cellAt(inside);
        room = roomOf(tables[i]).most(cell.column(), cell.columnSpan(), room, others);
    }
    return room;
}

const TableRoom& LineRoom::roomOf(QTextTable* table) {
    std::unique_ptr<TableRoom>& known = m_rooms[table];
    if (!known)
        known = std::make_unique<TableRoom>(m_document, table);
    return *known;
}

} // namespace brevoria
