#pragma once

#include "printing/TableRoom.h"

#include <QtGlobal>
#include <map>
#include <memory>

class QTextDocument;
class QTextFrame;
class QTextTable;

namespace brevoria {

// How wide the content of a line may be where it stands in a document laid
// out at a width: outside tables the width less the page's margins, in a
// table cell what its column can get as TableRoom counts it, each table
// round it in turn. What each table holds is measured once.
class LineRoom {
public:
    LineRoom(const QTextDocument& document, qreal width);

    // The room of the line holding the position, before its block's
    // margins and indents, the other columns of each table round it counted
    // as given.
    qreal at(int position, TableRoom::Others others);
    // The room the table itself stands in: its page's, or its cell's.
    qreal around(QTextTable* table, TableRoom::Others others);
    const TableRoom& roomOf(QTextTable* table);

private:
    // The room in the frame of what stands at the position, each table
    // from the frame out counted.
    qreal within(QTextFrame* frame, int position, TableRoom::Others others);

    const QTextDocument& m_document;
    qreal m_inner;
    std::map<QTextTable*, std::unique_ptr<TableRoom>> m_rooms;
};

} // namespace brevoria
