#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

class CopyEdits;
class CopyRooms;

// Pictures sized larger than their place on the page, made smaller in the
// copy: no wider than the room of their line (CopyRooms), and no taller than
// the page less the rest of their line, so that the line holding one prints
// on a page. A picture keeps the aspect ratio of the size it was given; one
// that fits keeps its size, in a table one that fits beside the other
// columns as narrow as their widest stretches. A size Qt cannot lay a
// picture out at (less than nothing, not a number, past the whole numbers it
// sizes pictures in) is read as nothing, or as a size past any page in the
// same proportion.
class LargePictures {
public:
    LargePictures() = delete;

    // Gives every picture a typed size Qt can lay out; lays the document out
    // again at the width where any changed.
    static void makeUsable(QTextDocument& document, qreal width);
    // height: the page's printable height.
    static void find(const QTextDocument& document, const CopyRooms& rooms, qreal height,
                     CopyEdits& edits);
};

} // namespace brevoria
