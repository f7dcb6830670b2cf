#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Lays a document out at a width without anything running past it. Qt gives
// a table column at least the width of its longest word and lets a word
// longer than its line run on, so one long serial number or web address
// pushes whole columns off the page, and a long name runs off it. Where that
// happens, just the stretches that cause it break, in the document only: a
// run joined by no-break spaces at those spaces, inside a word only where
// that word alone is too wide, in a table column into pieces as wide as the
// column can be; a line kept whole on purpose (an amount of the totals)
// breaks only where nothing else makes the room, first after the number it
// begins with. A document that fits is laid out exactly as Qt lays it out.
class LongWords {
public:
    LongWords() = delete;

    static void layOut(QTextDocument& document, qreal width);
};

} // namespace brevoria
