#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Lays a document out at a width without anything running past it. Qt gives
// a table column at least the width of its longest word and lets a word
// longer than its line run on, so one long serial number or web address
// pushes whole columns off the page. Where that happens, just the words that
// cause it, the widest first, may break between any two letters; a document
// that fits is laid out exactly as Qt lays it out.
class LongWords {
public:
    LongWords() = delete;

    static void layOut(QTextDocument& document, qreal width);
};

} // namespace brevoria
