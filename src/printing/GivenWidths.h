#pragma once

#include <QtGlobal>

class QTextDocument;

namespace brevoria {

// Widths given in points, which no break narrows, made narrower in a
// document laid out for printing: the widths of table columns and tables
// and the margins of paragraphs. Those that alone pass their room narrow
// before any break: margins and indents to half their line's room, column
// widths to what the table's other columns leave with their longest words
// whole up to an even share. The widths of a document that fits stay as
// given.
class GivenWidths {
public:
    GivenWidths() = delete;

    // For a document laid out at the width: narrows those that alone pass
    // their room, and lays the document out again where any did.
    static void fit(QTextDocument& document, qreal width);
};

} // namespace brevoria
