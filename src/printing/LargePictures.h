#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Pictures sized larger than their place on the page, made smaller in a
// document laid out for printing: no wider than the room their line can
// have (outside tables the page's width less the line's indent; in a table
// cell what its columns can get with each line of the other columns whole,
// up to their share, and at least the cell's own share), and no taller than
// the page, so that the line holding one fits on a page. A picture keeps
// the aspect ratio of the size it was given. One that fits keeps its size:
// in a table, one that fits beside the other columns as narrow as their
// longest words. A size Qt cannot lay a picture out at (less than nothing,
// not a number, past the whole numbers it sizes pictures in) is read as
// nothing, or as a size past any page in the same proportion.
class LargePictures {
public:
    LargePictures() = delete;

    // For a document laid out at the width; height is the page's printable
    // height, 0 or less for none. Lays the document out again where a
    // picture changed.
    static void fit(QTextDocument& document, qreal width, qreal height);
};

} // namespace brevoria
