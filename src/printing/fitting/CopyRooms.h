#pragma once

#include "printing/fitting/WideTable.h"

#include <QList>
#include <QTextBlock>
#include <memory>
#include <vector>

class QTextDocument;
class QTextFrame;

namespace brevoria {

class LetterWidths;

// How wide the lines of a document laid out at a width may be: outside
// tables the width less the document's margins; in a table too wide for its
// room what its cell gets once its content gives way (WideTable), each table
// inside it in that room in turn. A table no wider than its room holds
// nothing too wide, and is passed over.
class CopyRooms {
public:
    struct Block {
        QTextBlock block;
        WideTable::Room room; // before the block's own margins and indents
    };

    CopyRooms(const QTextDocument& document, qreal width, LetterWidths& letters);

    // The blocks outside tables and in tables too wide, in document order.
    const QList<Block>& blocks() const { return m_blocks; }
    // The tables too wide for their room, each before the tables inside it.
    const std::vector<std::unique_ptr<WideTable>>& tables() const { return m_tables; }
    // Where the lines outside tables start on the page: the document's
    // margin, which Qt scales from the screen's dots to the layout's.
    static qreal pageInset(const QTextDocument& document);

private:
    void walk(QTextFrame::iterator it, const WideTable::Room& room);

    const QTextDocument& m_document;
    LetterWidths& m_letters;
    QList<Block> m_blocks;
    std::vector<std::unique_ptr<WideTable>> m_tables;
};

} // namespace brevoria
