#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Lines of text taller than the page, their letters made smaller in a
// document laid out for printing, so that each line fits on a page: a line
// that fits on no page prints on none. Only such lines change, and only the
// size of their letters; pictures are LargePictures' to fit, and a line
// still too tall with its pictures at that size gives up its letters' size.
class TallLines {
public:
    TallLines() = delete;

    // For a document laid out at the width; height is the page's printable
    // height, 0 or less for none. Lays the document out again where letters
    // changed.
    static void fit(QTextDocument& document, qreal width, qreal height);
};

} // namespace brevoria
