#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Lays the preview's copy of a document out at the printable width so that
// everything prints within the page: laid out as Qt lays it out, and where
// something does not fit, the copy changes there alone, in rounds, each read
// from the layout the round before left:
// 1. widths typed in the document that alone leave no room narrow
//    (TypedWidths);
// 2. a table too wide lets each column whose content is wider than its share
//    take what the other columns leave, and the content of each cell gives
//    way in the room it gets (CopyRooms, WideTable);
// 3. what gives way, there and outside tables: words and runs of words
//    joined by no-break spaces break (LongStretches), pictures shrink
//    (LargePictures), letters typed larger than the ordinary text shrink
//    (LargeLetters), and, where nothing else makes the room, lines kept
//    whole on purpose wrap; pictures and letters also where their line would
//    be taller than a page.
// A document that fits is laid out exactly as Qt lays it out.
class PageFit {
public:
    PageFit() = delete;

    // width x height: the printable area; with either 0 or less nothing
    // fits, and the copy is only laid out.
    static void layOut(QTextDocument& document, qreal width, qreal height);
};

} // namespace brevoria
