/*
 * Helpers that edit a print copy of a document with a single relayout, find the top of its first
 * line of text and work out how much height a line has left on a page.
 */
#include "printing/CopyLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QSizeF>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace brevoria {

void CopyLayout::edit(QTextDocument& document, qreal width,
                      const std::function<void(QTextCursor&)>& changes) {
    // A null page size stops the edits from laying the document out; setTextWidth at the end lays
    // it out once, at the width.
    document.setPageSize(QSizeF(0, 0));
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    changes(cursor);
    cursor.endEditBlock();
    document.setTextWidth(width);
}

qreal CopyLayout::firstLineTop(const QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i)
            if (lines->lineAt(i).textLength() > 0)
                return document.documentLayout()->blockBoundingRect(block).top() +
                       lines->lineAt(i).y();
    }
    // No line holds text, as in an empty document: the top is 0.
    return 0;
}

// The first line, or a line near it within kSlack, loses its own offset from the room. For
// example, with height 100, top 10 and firstTop 10, the room is 99 − 10 = 89.
qreal CopyLayout::lineRoom(qreal top, qreal firstTop, qreal height) {
    qreal room = height - 1;
    if (top <= firstTop + kSlack && top < room)
        room -= top;
    return room;
}

} // namespace brevoria
