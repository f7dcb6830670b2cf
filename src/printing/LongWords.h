#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Lays a document out at a width without anything running past it. Qt
// gives a table column at least the width of its longest word and lets a
// word longer than its line run on, so one long serial number or web
// address pushes whole columns off the page, and a long name runs off it.
// Where that happens, just the stretches that cause it break, in the
// document only: a run joined by no-break spaces at those spaces, inside a
// word only where that word alone is too wide, in a table column into
// pieces as wide as the column can be, taking its own share of the table
// first (a table inside a cell shares out that cell); a line kept whole on
// purpose (an amount of the totals) breaks only where nothing else makes
// the room, first after the number it begins with. Widths given in points
// that alone pass their room narrow first (GivenWidths), pictures too large
// for their place shrink (LargePictures), then letters too large for their
// place (LargeLetters), and pictures once more where what came onto their
// line made it taller than the page. A document that fits is laid out
// exactly as Qt lays it out.
class LongWords {
public:
    LongWords() = delete;

    // height: the page's printable height, which no line may pass; 0 or
    // less for none. Returns the rounds of breaks it took, each a layout of
    // the whole document: 0 for a document that fits as Qt lays it out.
    static int layOut(QTextDocument& document, qreal width, qreal height);
};

} // namespace brevoria
