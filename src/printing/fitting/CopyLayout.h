#pragma once

#include <QTextFrame>
#include <QtGlobal>
#include <functional>

class QTextBlock;
class QTextCursor;
class QTextLine;
class QTextDocument;
class QTextTable;
class QTextTableCell;

namespace brevoria {

// How the preview's own copy of a document is changed, laid out again at the
// printable width and walked (PageFit and its steps).
class CopyLayout {
public:
    CopyLayout() = delete;

    // How far a width measured in the layout may pass its room and still
    // count as fitting: more than Qt's rounding of positions and column
    // widths, less than any letter a break could move.
    static constexpr qreal kSlack = 0.5;

    // Makes the changes in one edit block, then lays the whole document out
    // once at the width: with no page size the changes lay nothing out.
    static void edit(QTextDocument& document, qreal width,
                     const std::function<void(QTextCursor&)>& changes);

    // What a frame or a table cell holds, in order: its blocks (those of
    // frames inside it too) and the tables inside it, whose own content is
    // theirs.
    static void eachItem(QTextFrame::iterator it,
                         const std::function<void(const QTextBlock&)>& block,
                         const std::function<void(QTextTable*)>& table);

    // Each cell of the table once, row by row (a cell spanning rows or
    // columns where it begins).
    static void eachCell(const QTextTable& table,
                         const std::function<void(const QTextTableCell&)>& cell);

    // How much narrower than their room a block's lines are: its margins
    // and indents as typed, a first line's own indent aside.
    static qreal insetOf(const QTextBlock& block);

    // Where the document's first line that holds anything stands: the first
    // page begins at the document's top, not that line's, so that line has
    // the room above it less on the page.
    static qreal firstLineTop(const QTextDocument& document);

    // Each line that holds anything and is taller than it can be on a page
    // of the height, with the most it can be (lineRoom).
    static void
    eachTallLine(const QTextDocument& document, qreal height,
                 const std::function<void(const QTextBlock&, const QTextLine&, qreal room)>& each);

    // The most height a line whose top stands at top can have and still
    // print whole on a page of the height: a line is paged by the whole
    // points it covers. The first line has the room above it less where it
    // can stand on the first page at all; one that stands lower begins a
    // page of its own.
    static qreal lineRoom(qreal top, qreal firstTop, qreal height);
};

} // namespace brevoria
