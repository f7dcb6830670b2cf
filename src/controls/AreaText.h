#pragma once

#include <QString>

class QPlainTextEdit;

namespace brevoria {

// The stored text of a multi-line area, kept character for character: the
// area's own plain text turns non-breaking spaces into blanks and every
// line break (CR, CRLF, U+2028, U+2029) into LF.
class AreaText {
public:
    // Shows the text and remembers it as loaded.
    static void set(QPlainTextEdit* area, const QString& text);
    // The loaded text while the area shows it unchanged; otherwise the typed
    // text with non-breaking spaces kept and each line break written as the
    // loaded text wrote the break in that place (a further one as its last
    // break, or LF).
    static QString get(const QPlainTextEdit* area);
};

} // namespace brevoria
