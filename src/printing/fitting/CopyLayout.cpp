/*
 * Helpers for the preview copy: edit batches changes and lays the document out once, eachItem and
 * eachCell walk frames and tables, and the rest measure indents and the room a line has on a page.
 * eachTallLine builds on firstLineTop and lineRoom, so all three agree on where the first page
 * begins.
 */
#include "printing/fitting/CopyLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QSizeF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

namespace brevoria {

void CopyLayout::edit(QTextDocument& document, qreal width,
                      const std::function<void(QTextCursor&)>& changes) {
    // Clearing the page size first keeps the edits from laying the document out; setTextWidth
    // below then lays it out once.
    document.setPageSize(QSizeF(0, 0));
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    changes(cursor);
    cursor.endEditBlock();
    document.setTextWidth(width);
}

void CopyLayout::eachItem(QTextFrame::iterator it,
                          const std::function<void(const QTextBlock&)>& block,
                          const std::function<void(QTextTable*)>& table) {
    for (; !it.atEnd(); ++it) {
        QTextFrame* frame = it.currentFrame();
        // A frame that is not a table is walked into, so its blocks arrive in order with the rest;
        // a table is handed over whole.
        if (!frame)
            block(it.currentBlock());
        else if (auto* inner = qobject_cast<QTextTable*>(frame))
            table(inner);
        else
            eachItem(frame->begin(), block, table);
    }
}

void CopyLayout::eachCell(const QTextTable& table,
                          const std::function<void(const QTextTableCell&)>& each) {
    for (int row = 0; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column)
            if (const QTextTableCell cell = table.cellAt(row, column);
                cell.row() == row && cell.column() == column)
                each(cell);
}

qreal CopyLayout::insetOf(const QTextBlock& block) {
    const QTextBlockFormat format = block.blockFormat();
    qreal levels = format.indent();
    if (const QTextList* list = block.textList())
        levels += list->format().indent();
    // Qt lays an indent out at the layout's dots per inch against a
    // screen's 96.
    const QTextDocument* document = block.document();
    // Example: two levels at an indent width of 40 on a 1200 dpi device give 2 × 40 × 12.5 = 1000.
    const qreal indent = levels * document->indentWidth() *
                         document->documentLayout()->paintDevice()->logicalDpiY() / 96.0;
    return format.leftMargin() + indent + format.rightMargin();
}

qreal CopyLayout::firstLineTop(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i)
            if (lines->lineAt(i).textLength() > 0)
                return document.documentLayout()->blockBoundingRect(block).top() +
                       lines->lineAt(i).y();
    }
    // A document with no line holding text gives 0.
    return 0;
}

void CopyLayout::eachTallLine(
    const QTextDocument& document, qreal height,
    const std::function<void(const QTextBlock&, const QTextLine&, qreal)>& each) {
    const qreal firstTop = firstLineTop(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // No line's room is less than this: most lines need no place.
            if (line.textLength() == 0 || line.height() <= height - 1 - firstTop - kSlack)
                continue;
            const qreal top = document.documentLayout()->blockBoundingRect(block).top() + line.y();
            const qreal room = lineRoom(top, firstTop, height);
            if (line.height() > room)
                each(block, line, room);
        }
    }
}

qreal CopyLayout::lineRoom(qreal top, qreal firstTop, qreal height) {
    qreal room = height - 1;
    // Example: with height 800 and firstTop 30, a line at 30 has 769 and one at 200 has 799; a
    // first line standing at 799 or lower keeps the full room, starting a page of its own.
    if (top <= firstTop + kSlack && top < room)
        room -= top;
    return room;
}

} // namespace brevoria
