/*
 * Gathers changes to a document copy while the copy is read, then makes them all at once. Marks
 * sit in a map keyed by position, and their bits combine when a position is marked twice; block,
 * character, table and cell formats go into lists. apply runs everything inside one
 * CopyLayout::edit, formats before text. applyText then rewrites the marked stretches from the
 * document's end backwards, so every recorded position still refers to the copy as it was read.
 */
#include "printing/fitting/CopyEdits.h"

#include "printing/fitting/CopyLayout.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace brevoria {

void CopyEdits::breakBefore(int position) {
    // Marks at one position combine: a break and a line end there both set their bits, and
    // applyText lets the line end win.
    m_marks[position] |= Break;
}

void CopyEdits::lineBefore(int position) {
    m_marks[position] |= Line;
}

void CopyEdits::blankAt(int position) {
    m_marks[position] |= Blank;
}

void CopyEdits::setBlockFormat(const QTextBlock& block, const QTextBlockFormat& format) {
    if (format != block.blockFormat())
        m_blocks.append({block.position(), format});
}

void CopyEdits::setCharFormat(int from, int to, const QTextCharFormat& format) {
    m_charFormats.append({from, to, format});
}

void CopyEdits::setTableFormat(QTextTable* table, const QTextTableFormat& format) {
    if (format != table->format())
        m_tables.append({table, format});
}

void CopyEdits::setCellFormat(QTextTable* table, int row, int column,
                              const QTextTableCellFormat& format) {
    if (format != table->cellAt(row, column).format())
        m_cells.append({table, row, column, format});
}

void CopyEdits::setIndentWidth(qreal width) {
    m_indentWidth = width;
}

bool CopyEdits::isEmpty() const {
    // A negative indent width means none was set, since the field starts at -1.
    return m_marks.empty() && m_blocks.isEmpty() && m_charFormats.isEmpty() && m_tables.isEmpty() &&
           m_cells.isEmpty() && m_indentWidth < 0;
}

void CopyEdits::apply(QTextDocument& document, qreal width) const {
    CopyLayout::edit(document, width, [&](QTextCursor& cursor) {
        // Formats first, while every position still holds.
        for (const auto& [table, format] : m_tables)
            table->setFormat(format);
        for (const Cell& cell : m_cells)
            cell.table->cellAt(cell.row, cell.column).setFormat(cell.format);
        for (const auto& [position, format] : m_blocks) {
            cursor.setPosition(position);
            cursor.setBlockFormat(format);
        }
        for (const CharFormat& run : m_charFormats) {
            cursor.setPosition(run.from);
            cursor.setPosition(run.to, QTextCursor::KeepAnchor);
            // setCharFormat replaces the run's whole format rather than merging, so any property
            // the new format lacks is dropped.
            cursor.setCharFormat(run.format);
        }
        if (m_indentWidth >= 0)
            cursor.document()->setIndentWidth(m_indentWidth);
        // Text goes last because inserting marks shifts every later position, which the format
        // steps above use as they were read.
        applyText(*cursor.document());
    });
}

// Each block's marked stretch is written anew, run by run in the format each
// letter had, from the document's end so that the positions before hold.
void CopyEdits::applyText(QTextDocument& document) const {
    QTextCursor cursor(&document);
    // Marks are walked from the highest position down. Each pass takes every mark in one block, so
    // the next pass starts below that block's first position, in an earlier block.
    for (auto mark = m_marks.crbegin(); mark != m_marks.crend();) {
        const QTextBlock block = document.findBlock(mark->first);
        // The stretch runs from the block's lowest mark through the character at its highest: with
        // marks at 10 and 14 in a block starting at 5, characters 10 to 14 are rewritten.
        const int to = mark->first + 1;
        auto first = mark;
        while (std::next(first) != m_marks.crend() && std::next(first)->first >= block.position())
            ++first;
        const int from = first->first;
        QList<std::pair<QString, QTextCharFormat>> runs;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int begin = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (begin >= end)
                continue;
            const QString text = fragment.text().mid(begin - fragment.position(), end - begin);
            QString changed;
            changed.reserve(text.size() * 2);
            for (qsizetype i = 0; i < text.size(); ++i) {
                const auto found = m_marks.find(begin + int(i));
                const int marks = found == m_marks.end() ? 0 : found->second;
                // A line end takes precedence over a break at the same position, and either goes
                // before the character; a blank mark changes the character only if it is a
                // no-break space.
                if (marks & Line)
                    changed += QChar::LineSeparator;
                else if (marks & Break)
                    changed += QChar(0x200B);
                changed += (marks & Blank) && text.at(i) == QChar::Nbsp ? QChar(QLatin1Char(' '))
                                                                        : text.at(i);
            }
            runs.append({changed, fragment.charFormat()});
        }
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        // Removing the stretch and inserting each run with its fragment's format keeps every
        // letter's format while the text gains characters.
        cursor.removeSelectedText();
        for (const auto& [text, format] : runs)
            cursor.insertText(text, format);
        mark = std::next(first);
    }
}

} // namespace brevoria
