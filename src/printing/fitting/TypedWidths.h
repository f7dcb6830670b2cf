#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

class CopyEdits;
class CopyRooms;

// Widths typed in the document that alone leave its words no room, made
// narrower in the copy, so that the words keep their size and break in the
// room that is left: a table's width past its room; columns typed in
// points past it, down to what the table's other columns leave with their
// widest stretches whole up to an even share; and the margins and indents
// round a line (list indents too) or the borders, paddings and spacing of a
// table where they take more than half their room, down to half. Widths
// that leave room stay as typed.
class TypedWidths {
public:
    TypedWidths() = delete;

    // Margins, indents, borders, paddings and spacing typed below nothing
    // put lines past their frame, off the page: they become nothing, a
    // first line hanging back no further than its block's left inset.
    static void dropNegative(QTextDocument& document, qreal width);

    static void find(const QTextDocument& document, const CopyRooms& rooms, CopyEdits& edits);
};

} // namespace brevoria
