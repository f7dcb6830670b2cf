#pragma once

namespace brevoria {

class CopyEdits;
class CopyRooms;
class LetterWidths;

// Stretches of text wider than their line's room give way in the copy: a
// run of words joined by no-break spaces breaks at those spaces, and a word
// wider than the room between any two of its letters, where a break
// opportunity that prints nothing goes, so that Qt fills each line of it. A
// line kept whole on purpose that is wider than its room is let wrap, after
// the number it begins with first (an amount before its currency text), its
// blanks on the side its alignment leaves ragged.
class LongStretches {
public:
    LongStretches() = delete;

    static void find(const CopyRooms& rooms, LetterWidths& letters, CopyEdits& edits);
};

} // namespace brevoria
