#pragma once

#include <QList>
#include <QTextFormat>
#include <QtGlobal>

class QTextDocument;
class QTextTable;

namespace brevoria {

class LetterWidths;

// A laid-out table wider than its room, read column by column, the widths
// its columns get once their content gives way, and the room of each cell.
// Each column keeps its share of the table (the part typed for it, a width
// typed in points, or for a column typed neither its lines whole as far as
// an even part of what the typed ones leave goes) and at least its widest
// stretch; the columns whose widest stretches are wider than the others
// leave take what the others leave, and those stretches break. Where the
// shares do not fit, the columns keep only their lines whole; where even that
// does not do, the table takes its whole room and keeps only their widest
// stretches whole, and last pictures and lines kept whole on purpose give way
// as well. Qt then lays the columns out at the widths they were given, as
// parts of the table.
class WideTable {
public:
    // Widths of a column's content, its lines' margins and indents included.
    struct Column {
        qreal words = 0;    // the widest stretch that can break
        qreal shrinks = 0;  // the widest picture or letter typed large
        qreal whole = 0;    // the widest line kept whole on purpose
        qreal fixed = 0;    // the width typed in points, as laid out
        qreal natural = 0;  // the widest line with no break but forced ones
        qreal share = 0;    // its share of the table's content
        qreal most() const; // the narrowest it is with nothing giving way
    };
    // What a cell's lines can have: a stretch wider than words breaks;
    // pictures and large letters shrink past width, and lines kept whole
    // wrap; a picture or large letter no wider than keep keeps its size.
    struct Room {
        qreal words = 0;
        qreal width = 0;
        qreal keep = 0;
    };

    // Reads the table as laid out in the document, and fits it to the room
    // its frame may take.
    WideTable(const QTextDocument& document, QTextTable* table, qreal room, LetterWidths& letters);

    QTextTable* table() const { return m_table; }
    qreal room() const { return m_room; }
    // Borders, paddings, spacing and margins, as laid out.
    qreal overhead() const { return m_overhead; }
    const QList<Column>& columns() const { return m_columns; }
    // Of a cell spanning columns.
    Room roomOf(int column, int span) const;
    // The table's format with the columns' widths as parts of the table.
    QTextTableFormat shared() const;

private:
    // One of the ways a column's content counts with its widest stretches
    // at a cap.
    using Way = qreal (*)(const Column& column, qreal cap);

    WideTable(const QTextDocument& document, QTextTable* table, LetterWidths& letters);
    void measure(const QTextDocument& document, LetterWidths& letters);
    // How wide the columns' content is laid out, from the cells of the
    // first rows, and so the table's overhead.
    void readOverhead(const QTextDocument& document);
    void widen(int column, int span, const Column& need);
    // What a table inside a cell needs of it.
    Column need() const;
    void fit(qreal room);
    void share(qreal table);
    // Gives the columns their widths where the table's content is that
    // wide; false where no way fits.
    bool allot(qreal content, const QList<Way>& ways);
    // The widest the widest stretches may be in a way; -1 where it does not
    // fit.
    qreal capFor(Way way, qreal content) const;
    // What the other columns than [column, column + span) take, each line of
    // theirs whole (or each as narrow as its widest stretch), up to their
    // share, their lines kept whole whole.
    qreal others(int column, int span, bool whole) const;

    QTextTable* m_table;
    qreal m_room = 0;
    qreal m_overhead = 0;
    QList<Column> m_columns;
    // The widths allotted to the columns' content.
    QList<qreal> m_widths;
    // The columns whose widest stretches break.
    QList<qsizetype> m_breaks;
    // Whether the table takes its whole room.
    bool m_wholeRoom = false;
};

} // namespace brevoria
