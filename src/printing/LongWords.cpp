#include "printing/LongWords.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
#include <QList>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <utility>

namespace brevoria {

namespace {
// A break opportunity that prints nothing.
constexpr QChar kBreak(0x200B);
constexpr qreal kSlack = 0.5;
// Each round lays the whole document out again; one is the usual need.
constexpr int kRounds = 3;

// A stretch of a block's text between two break opportunities, trailing
// blanks left out, as wide as it was laid out.
struct Piece {
    int from = 0; // document positions
    int to = 0;
    qreal width = 0;
    qreal lineWidth = 0; // the room on its line
};

// What a table column holds: the blocks that may break, the widest stretch
// of theirs with no break opportunity, and the widest line of a block kept
// whole on purpose.
struct Column {
    QList<QTextBlock> blocks;
    qreal widest = 0;
    qreal floor = 0;
    bool placed = false; // its place on the page taken into the table's reach
    qreal least(qreal cap) const { return std::max(floor, std::min(widest, cap)); }
};

// The stretches of a block that could take a break between their letters:
// not a single letter, not a picture, not in a block kept on one line.
QList<Piece> piecesOf(const QTextBlock& block) {
    QList<Piece> pieces;
    const QTextLayout* layout = block.layout();
    if (!layout || layout->lineCount() == 0 || block.blockFormat().nonBreakableLines())
        return pieces;
    const QString text = block.text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    int lineIndex = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype next = breaks.toNextBoundary();
        if (next < 0)
            next = text.size();
        qsizetype end = next;
        while (end > start && text.at(end - 1).isSpace())
            --end;
        while (lineIndex + 1 < layout->lineCount() &&
               layout->lineAt(lineIndex + 1).textStart() <= start)
            ++lineIndex;
        const QTextLine line = layout->lineAt(lineIndex);
        // A stretch over two lines breaks already.
        if (end > start && end <= line.textStart() + line.textLength()) {
            const QString piece = text.mid(start, end - start);
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, piece);
            if (letters.toNextBoundary() < piece.size() &&
                !piece.contains(QChar::ObjectReplacementCharacter))
                pieces.append({block.position() + int(start), block.position() + int(end),
                               std::abs(line.cursorToX(int(end)) - line.cursorToX(int(start))),
                               line.width()});
        }
        start = next;
    }
    return pieces;
}

// The table, or other frame, that holds the block directly in the root
// frame; the root frame itself for a block outside them.
QTextFrame* outermostFrame(const QTextDocument& document, const QTextBlock& block) {
    QTextFrame* root = document.rootFrame();
    QTextFrame* frame = QTextCursor(block).currentFrame();
    while (frame && frame != root && frame->parentFrame() != root)
        frame = frame->parentFrame();
    return frame ? frame : root;
}

// A table's columns, and how far its lines reach past the page's edges.
struct Table {
    QList<Column> columns;
    qreal reach = 0;
};

// The largest width cap at which the columns' least widths add up to no
// more than the room; 0 when even breaking everything cannot make them fit.
qreal capFor(const QList<Column>& columns, qreal room) {
    const auto need = [&](qreal cap) {
        qreal sum = 0;
        for (const Column& column : columns)
            sum += column.least(cap);
        return sum;
    };
    if (need(0) > room)
        return 0;
    qreal low = 0;
    qreal high = 0;
    for (const Column& column : columns)
        high = std::max(high, column.widest);
    for (int i = 0; i < 30 && high - low > 0.25; ++i) {
        const qreal middle = (low + high) / 2;
        if (need(middle) <= room)
            low = middle;
        else
            high = middle;
    }
    return low;
}

// The pieces to make breakable, in document order.
QList<Piece> tooLong(const QTextDocument& document, qreal width) {
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    QList<Piece> found;
    QHash<QTextTable*, Table> tables;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines || lines->lineCount() == 0)
            continue;
        const bool whole = block.blockFormat().nonBreakableLines();
        auto* table = qobject_cast<QTextTable*>(outermostFrame(document, block));
        if (!table) {
            // A line of its own: a word longer than the line runs past it.
            if (!whole && lines->minimumWidth() > lines->lineAt(0).width() + kSlack)
                for (const Piece& piece : piecesOf(block))
                    if (piece.width > piece.lineWidth + kSlack)
                        found.append(piece);
            continue;
        }
        Table& entry = tables[table];
        entry.columns.resize(table->columns());
        const int index = table->cellAt(block.position()).column();
        if (index < 0 || index >= entry.columns.size())
            continue;
        Column& column = entry.columns[index];
        if (!column.placed) {
            // The lines of a column all start and end alike.
            column.placed = true;
            const QTextLine line = lines->lineAt(0);
            const qreal left = layout->blockBoundingRect(block).left() + line.x();
            entry.reach = std::max({entry.reach, left + line.width() - width, -left});
        }
        if (whole) {
            for (int i = 0; i < lines->lineCount(); ++i)
                column.floor = std::max(column.floor, lines->lineAt(i).naturalTextWidth());
        } else {
            column.widest = std::max(column.widest, lines->minimumWidth());
            column.blocks.append(block);
        }
    }
    const qreal room = width - 2 * document.documentMargin();
    for (const Table& table : std::as_const(tables)) {
        if (table.reach <= kSlack)
            continue;
        // A column takes at least its widest stretch; the widest stretches
        // give up what the table reaches past the page between them.
        qreal least = 0;
        for (const Column& column : table.columns)
            least += column.least(column.widest);
        qreal cap = capFor(table.columns, least - table.reach - 1);
        if (cap <= 0)
            cap = room; // past help: only what no page could hold breaks
        for (const Column& column : table.columns)
            for (const QTextBlock& block : column.blocks)
                if (block.layout()->minimumWidth() > cap)
                    for (const Piece& piece : piecesOf(block))
                        if (piece.width > cap)
                            found.append(piece);
    }
    std::sort(found.begin(), found.end(),
              [](const Piece& a, const Piece& b) { return a.from < b.from; });
    return found;
}

// Puts a break opportunity between every two letters of the piece, each run
// of text keeping its format.
void makeBreakable(QTextCursor& cursor, const Piece& piece) {
    const QTextBlock block = cursor.document()->findBlock(piece.from);
    QList<std::pair<QString, QTextCharFormat>> runs;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int from = std::max(fragment.position(), piece.from);
        const int to = std::min(fragment.position() + fragment.length(), piece.to);
        if (from < to)
            runs.append({fragment.text().mid(from - fragment.position(), to - from),
                         fragment.charFormat()});
    }
    QString text;
    for (const auto& run : runs)
        text += run.first;
    QList<bool> letterStarts(text.size() + 1, false);
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = letters.toNextBoundary(); at > 0; at = letters.toNextBoundary())
        letterStarts[at] = true;
    cursor.setPosition(piece.from);
    cursor.setPosition(piece.to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    qsizetype offset = 0;
    for (const auto& [runText, format] : runs) {
        QString broken;
        broken.reserve(runText.size() * 2);
        for (qsizetype i = 0; i < runText.size(); ++i) {
            if (offset + i > 0 && letterStarts[offset + i])
                broken += kBreak;
            broken += runText.at(i);
        }
        cursor.insertText(broken, format);
        offset += runText.size();
    }
}
} // namespace

void LongWords::layOut(QTextDocument& document, qreal width) {
    document.setTextWidth(width);
    for (int round = 0; round < kRounds && document.size().width() > width + kSlack; ++round) {
        const QList<Piece> pieces = tooLong(document, width);
        if (pieces.isEmpty())
            break;
        // With no page size the edits lay nothing out; the width lays the
        // whole document out once more.
        document.setPageSize(QSizeF(0, 0));
        QTextCursor cursor(&document);
        cursor.beginEditBlock();
        for (auto it = pieces.crbegin(); it != pieces.crend(); ++it)
            makeBreakable(cursor, *it);
        cursor.endEditBlock();
        document.setTextWidth(width);
    }
}

} // namespace brevoria
