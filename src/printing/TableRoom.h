#pragma once

#include <QList>
#include <QTextBlock>
#include <memory>
#include <vector>

class QTextDocument;
class QTextLayout;
class QTextTable;

namespace brevoria {

// What the columns of a laid-out table hold, and how wide the content of
// each may be for the table to fit a room. Qt gives a column at least its
// widest stretch that nothing breaks, and its share of the table's width
// where the column asks for one; a table inside a cell is a table of its
// own, whose room is its cell's.
class TableRoom {
public:
    // The blocks a cell holds itself, outside the tables inside it.
    struct Cell {
        int column = 0;
        int span = 1;
        QList<QTextBlock> blocks;
    };
    // A table inside a cell.
    struct Nested {
        int column = 0;
        int span = 1;
        std::unique_ptr<TableRoom> table;
    };
    // Widths of a column's content, its lines' margins and indents included.
    struct Column {
        qreal widest = 0;  // the widest stretch with no break opportunity
        qreal floor = 0;   // the widest line kept whole on purpose
        qreal fixed = 0;   // the widest picture, which nothing breaks
        qreal natural = 0; // the widest line with no break but forced ones
        qreal sized = 0;   // the width given in points, which it keeps
        qreal most() const;
    };
    // How wide each column's content may be where it has to break; with
    // whole set, lines kept whole have to break as well.
    struct Caps {
        QList<qreal> columns;
        bool whole = false;
    };

    TableRoom(const QTextDocument& document, QTextTable* table);
    ~TableRoom();
    TableRoom(const TableRoom&) = delete;
    TableRoom& operator=(const TableRoom&) = delete;

    const QList<Cell>& cells() const { return m_cells; }
    const QList<Column>& columns() const { return m_columns; }
    // Padding, borders and spacing of the table as laid out.
    qreal overhead() const { return m_overhead; }
    const std::vector<Nested>& nested() const { return m_nested; }

    // The narrowest the table can be with every stretch whole, with only
    // lines kept whole and pictures whole, and with only pictures whole; and
    // how wide it is with no line broken.
    qreal least() const;
    qreal floor() const;
    qreal fixed() const;
    qreal natural() const;
    // The narrowest it can be with its columns given a width in points at
    // that width; 0 where none is.
    qreal sized() const;
    // Whether it, or a table inside it, is given a width in points, which
    // no break narrows.
    bool sizedInPoints() const { return m_sizedInPoints; }

    // The widest each column's content may be for the table to fit the room.
    Caps caps(qreal room) const;
    // How the other columns count beside a cell: each line whole, or each
    // as narrow as its longest word; either way no wider than its share (a
    // long word or a picture there breaks or shrinks as well), and no
    // narrower than its lines kept whole.
    enum class Others { Whole, Narrowest };
    // The widest the content of a cell spanning columns can be in the room
    // with the other columns as wide as they count, and at least its share.
    qreal most(int column, int span, qreal room, Others others) const;
    // How wide the content of a cell spanning columns may be.
    qreal capOf(int column, int span, const Caps& caps) const;

    // Where the room of a block's lines begins at most in its cell or on
    // the page (a line's x: the block's margin and indents), and how far
    // short of the right edge it ends.
    static qreal lineStart(const QTextLayout& lines);
    static qreal rightOf(const QTextBlock& block);
    // Where the lines outside tables start on the page: the document's
    // margin, which Qt scales from the screen's dots to the layout's.
    static qreal pageInset(const QTextDocument& document);

private:
    void measure(const QTextDocument& document);
    void add(const QTextBlock& block, int column, int span);
    void widen(int column, int span, const Column& need);
    // The columns in a room: a column given a width in points keeps it, as
    // its floor and its share, unless those widths alone are wider than the
    // room, which no break helps.
    QList<Column> columnsIn(qreal room) const;
    // Each column's share of a table as wide as target.
    QList<qreal> shares(qreal target, const QList<Column>& columns) const;
    qreal target(qreal room) const;
    qreal perColumn() const;

    QTextTable* m_table;
    // Padding, borders and spacing of the table as laid out.
    qreal m_overhead = 0;
    bool m_sizedInPoints = false;
    QList<Column> m_columns;
    QList<Cell> m_cells;
    std::vector<Nested> m_nested;
};

} // namespace brevoria
