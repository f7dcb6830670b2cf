#pragma once

#include <QList>
#include <QTextFormat>
#include <QtGlobal>
#include <map>

class QTextBlock;
class QTextDocument;
class QTextTable;

namespace brevoria {

// Changes to the preview's copy of a document, gathered while the copy is
// read and made at once: text gains marks that print nothing, blanks and
// formats change. Positions are the copy's as it was read. A format the
// same as the one in place is not recorded: a step that changes nothing
// must not keep the steps after it from their turn.
class CopyEdits {
public:
    // A break opportunity that prints nothing goes before the position.
    void breakBefore(int position);
    // A line ends before the position.
    void lineBefore(int position);
    // The no-break space at the position becomes an ordinary blank, which
    // may end a line.
    void blankAt(int position);
    void setBlockFormat(const QTextBlock& block, const QTextBlockFormat& format);
    // The letters of [from, to), all of one format, take this one in its
    // place: a merge could not drop a property, such as the relative size
    // of HTML's headings and font sizes, which overrides a point size.
    void setCharFormat(int from, int to, const QTextCharFormat& format);
    void setTableFormat(QTextTable* table, const QTextTableFormat& format);
    void setCellFormat(QTextTable* table, int row, int column, const QTextTableCellFormat& format);
    // Every indent of the document (list and block indents) in this unit.
    void setIndentWidth(qreal width);

    bool isEmpty() const;
    // Makes the changes and lays the copy out again at the width.
    void apply(QTextDocument& document, qreal width) const;

private:
    enum Mark { Break = 1, Line = 2, Blank = 4 };
    void applyText(QTextDocument& document) const;

    std::map<int, int> m_marks;
    QList<std::pair<int, QTextBlockFormat>> m_blocks;
    struct CharFormat {
        int from = 0;
        int to = 0;
        QTextCharFormat format;
    };
    QList<CharFormat> m_charFormats;
    QList<std::pair<QTextTable*, QTextTableFormat>> m_tables;
    struct Cell {
        QTextTable* table = nullptr;
        int row = 0;
        int column = 0;
        QTextTableCellFormat format;
    };
    QList<Cell> m_cells;
    qreal m_indentWidth = -1;
};

} // namespace brevoria
