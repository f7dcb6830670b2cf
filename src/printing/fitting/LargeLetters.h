#pragma once

#include <QtGlobal>

class QTextBlock;
class QTextDocument;

namespace brevoria {

class CopyEdits;
class CopyRooms;
class LetterWidths;

// Letters typed larger than the document's ordinary text, made smaller in
// the copy where they do not fit: a letter wider than the room of its line
// (CopyRooms), which no break narrows, and the letters of a line taller than
// the page, which would print on no page. They shrink no further than they
// must and never below the ordinary size; letters typed at the ordinary
// size or smaller keep it, and so do letters beside them that fit.
class LargeLetters {
public:
    LargeLetters() = delete;

    // The widest letter of the block typed larger than the ordinary text; 0
    // for none.
    static qreal widest(const QTextBlock& block, LetterWidths& letters);
    // height: the page's printable height.
    static void find(const QTextDocument& document, const CopyRooms& rooms, qreal height,
                     LetterWidths& letters, CopyEdits& edits);
};

} // namespace brevoria
