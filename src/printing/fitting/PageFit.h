#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Lays the preview's copy of a document out at the printable width so that
// everything prints within the page. The copy is laid out as Qt lays it
// out; first pictures too large to draw at all, and widths typed below
// nothing, are made usable (LargePictures, TypedWidths). Then, where
// something does not fit, it changes there alone, in rounds, each
// read from the layout the round before left (CopyRooms tells each line's
// room: outside tables the page's, in a table too wide what its cell gets,
// WideTable), the first of these steps that finds anything:
// 1. widths typed in the document that alone leave no room narrow
//    (TypedWidths);
// 2. pictures and letters typed larger than the ordinary text shrink where
//    they are wider than their room or their line taller than a page
//    (LargePictures, LargeLetters);
// 3. a table too wide takes the widths WideTable gives its columns, and
//    stretches wider than their room break: words, and runs of words joined
//    by no-break spaces; lines kept whole on purpose, where nothing else
//    makes the room, wrap (LongStretches).
// A document that fits is laid out exactly as Qt lays it out.
class PageFit {
public:
    PageFit() = delete;

    // width x height: the printable area; with either 0 or less nothing
    // fits, and the copy is only laid out.
    static void layOut(QTextDocument& document, qreal width, qreal height);
};

} // namespace brevoria
