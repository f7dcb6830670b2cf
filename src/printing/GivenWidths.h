#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Widths given in points, which no break narrows, made narrower in a
// document laid out for printing that still passes the page with every
// break made: the widths of table columns and the margins of paragraphs.
// Each narrows by the share of the document's width the page holds, so the
// text they hold room for comes back onto the page; the widths of a
// document that fits stay as given.
class GivenWidths {
public:
    GivenWidths() = delete;

    // For a document laid out at the width. Whether any width narrowed;
    // then the document is laid out again.
    static bool narrow(QTextDocument& document, qreal width);
};

} // namespace brevoria
