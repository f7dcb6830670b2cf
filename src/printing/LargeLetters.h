#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Letters too large for their place, made smaller in a document laid out
// for printing: those of a line taller than the page, which would print on
// no page, and a letter wider than the room its line can have (as a
// picture's, LargePictures), which no break narrows and which would push
// its table's other columns off the page. Only such letters change, and
// only in size: letters beside them that fit keep theirs, and so does a line
// whose letters fit but not its pictures, which are LargePictures' to fit.
class LargeLetters {
public:
    LargeLetters() = delete;

    // For a document laid out at the width; height is the page's printable
    // height, 0 or less for none. Lays the document out again where letters
    // changed.
    static void fit(QTextDocument& document, qreal width, qreal height);
};

} // namespace brevoria
