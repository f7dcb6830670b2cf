#include "printing/LongWords.h"

#include "printing/CopyLayout.h"
#include "printing/GivenWidths.h"
#include "printing/LargeLetters.h"
#include "printing/LargePictures.h"
#include "printing/TableRoom.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QLoggingCategory>
#include <QRegularExpression>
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

Q_LOGGING_CATEGORY(lcLongWords, "LongWords")

namespace {
// A break opportunity that prints nothing.
constexpr QChar kBreak(0x200B);
// Each round lays the whole document out again; one is the usual need, a
// second where a table came out a hair too wide.
constexpr int kRounds = 8;

// A stretch of a block's text between two break opportunities, trailing
// blanks left out, as wide as it was laid out.
struct Piece {
    int from = 0; // document positions
    int to = 0;
    qreal width = 0;
};

// How one stretch of text changes in the copy: a break goes in before each
// of the positions, and the no-break spaces at the blank positions become
// ordinary blanks, so that they may end a line and print nothing there.
struct Edit {
    int from = 0; // document positions
    int to = 0;
    QList<int> breaks;
    QList<int> blanks;
    // A line separator breaks a line kept whole; elsewhere a break
    // opportunity is enough.
    QChar mark = kBreak;
};

// Widths of stretches of one line of a block, as the line is laid out.
class Measure {
public:
    Measure(const QTextBlock& block, const QTextLine& line)
        : m_line(line), m_text(block.text()), m_start(block.position()) {
        const QPaintDevice* device = block.document()->documentLayout()->paintDevice();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            m_runs.append({fragment.position() - m_start,
                           fragment.position() - m_start + fragment.length(),
                           QFontMetricsF(fragment.charFormat().font(), device),
                           {}});
        }
    }

    // Where a position stands on the line.
    qreal x(int at) const { return m_line.cursorToX(at - m_start); }

    // The width of [from, to), document positions.
    qreal width(int from, int to) const { return std::abs(x(to) - x(from)); }

    // The letters' boundaries in [from, to), document positions, both ends
    // included.
    QList<int> letters(int from, int to) const {
        QList<int> bounds{from};
        const QString text = m_text.mid(from - m_start, to - from);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
            bounds.append(from + int(at));
        if (bounds.constLast() != to)
            bounds.append(to);
        return bounds;
    }

    // The breaks that cut [from, to) into pieces each as wide as fits in
    // the limit, a single letter wider than it standing alone.
    QList<int> chunks(int from, int to, qreal limit) {
        const QList<int> bounds = letters(from, to);
        QList<int> breaks;
        qsizetype start = 0;
        qreal left = x(bounds[0]);
        while (start + 1 < bounds.size()) {
            // The letters added up come close to the piece; where a position
            // stands on the line takes as long to find as the line is up to
            // it, so few are looked up.
            qsizetype end = start + 1;
            qreal sum = letter(bounds[start], bounds[end]);
            while (end + 1 < bounds.size()) {
                const qreal next = letter(bounds[end], bounds[end + 1]);
                if (sum + next > limit)
                    break;
                sum += next;
                ++end;
            }
            qreal right = x(bounds[end]);
            while (end > start + 1 && std::abs(right - left) > limit)
                right = x(bounds[--end]);
            while (end + 1 < bounds.size()) {
                const qreal further = x(bounds[end + 1]);
                if (std::abs(further - left) > limit)
                    break;
                right = further;
                ++end;
            }
            // Letters the font joins into one glyph (fi, fl) take no break
            // between them: the piece ends before them, or after them where
            // they begin it.
            while (end > start + 1 && end + 1 < bounds.size() && joined(bounds[end]))
                --end;
            while (end + 1 < bounds.size() && joined(bounds[end]))
                ++end;
            right = x(bounds[end]);
            if (end + 1 < bounds.size())
                breaks.append(bounds[end]);
            start = end;
            left = right;
        }
        return breaks;
    }

private:
    // Whether the letters on both sides of a position print as one glyph.
    bool joined(int at) const {
        const int i = at - m_start;
        const QList<QGlyphRun> before = m_line.glyphRuns(i - 1, 1);
        const QList<QGlyphRun> after = m_line.glyphRuns(i, 1);
        if (before.isEmpty() || after.isEmpty() || before.constLast().glyphIndexes().isEmpty() ||
            after.constFirst().glyphIndexes().isEmpty())
            return false;
        return before.constLast().glyphIndexes().constLast() ==
                   after.constFirst().glyphIndexes().constFirst() &&
               before.constLast().positions().constLast() ==
                   after.constFirst().positions().constFirst();
    }

    // The width of the letter at [from, to) on its own, in its run's font;
    // each letter of a run is shaped once.
    qreal letter(int from, int to) {
        const int at = from - m_start;
        for (Run& run : m_runs) {
            if (at < run.from || at >= run.to)
                continue;
            const QString letter = m_text.mid(at, to - from);
            auto known = run.letters.constFind(letter);
            if (known == run.letters.constEnd())
                known = run.letters.insert(letter, run.metrics.horizontalAdvance(letter));
            return *known;
        }
        return 0;
    }

    struct Run {
        int from = 0; // in the block
        int to = 0;
        QFontMetricsF metrics;
        QHash<QString, qreal> letters;
    };
    QTextLine m_line;
    QString m_text;
    int m_start = 0;
    QList<Run> m_runs;
};

// The stretches of a block that could take a break inside them: not a
// single letter, not a picture, not in a block kept on one line.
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
                               std::abs(line.cursorToX(int(end)) - line.cursorToX(int(start)))});
        }
        start = next;
    }
    return pieces;
}

// How a stretch too wide for the limit breaks: at its no-break spaces
// first, then, where one word alone is too wide, inside that word. Within
// a table column each word breaks into pieces as wide as the column can be
// (the limit); elsewhere between any two letters, the line filling up to
// its end.
Edit breakStretch(const QTextBlock& block, const QTextLine& line, const Piece& piece, qreal limit,
                  bool intoPieces) {
    Measure measure(block, line);
    const QString text = block.text();
    const int blockStart = block.position();
    Edit edit{piece.from, piece.to, {}, {}, kBreak};
    const auto breakWord = [&](int from, int to) {
        if (to <= from || measure.width(from, to) <= limit + CopyLayout::kSlack)
            return;
        if (intoPieces) {
            edit.breaks += measure.chunks(from, to, limit);
        } else {
            const QList<int> bounds = measure.letters(from, to);
            edit.breaks += bounds.mid(1, bounds.size() - 2);
        }
    };
    int word = piece.from;
    for (int at = piece.from; at < piece.to; ++at) {
        if (text.at(at - blockStart) != QChar::Nbsp)
            continue;
        breakWord(word, at);
        edit.blanks.append(at);
        word = at + 1;
    }
    breakWord(word, piece.to);
    return edit;
}

// A number at the start of a line: an amount's digits with their grouping
// and decimal marks, whichever the locale uses.
const QRegularExpression& leadingNumber() {
    static const QRegularExpression number(
        QStringLiteral(R"(^[-+\x{2212}]?\d+(?:[^\p{L}\d\s]?\d+|[\x{00A0}\x{202F}\x{2009}]\d+)*)"));
    return number;
}

// A blank of a line kept whole: Qt reads the blanks of such a line as
// no-break spaces.
bool isBlank(QChar c) {
    return c == QChar::Nbsp || c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// How a line kept whole on purpose breaks when it cannot stand on the page:
// after the number it begins with (an amount before its currency text), then
// at its blanks, each line as full as the limit lets it be, and inside a
// word only where that word alone is too wide. The blanks at a break go to
// the side of the line that its alignment leaves ragged: they begin the next
// line of right-aligned text, else they end the line, made ordinary blanks,
// which take no room there.
Edit breakWholeLine(const QTextBlock& block, const QTextLine& line, qreal limit) {
    Measure measure(block, line);
    const QString text = block.text();
    const int blockStart = block.position();
    const bool blanksLead = block.blockFormat().alignment() & Qt::AlignRight;
    int from = blockStart + line.textStart();
    int to = from + line.textLength();
    while (to > from && (text.at(to - 1 - blockStart) == QChar::LineSeparator ||
                         isBlank(text.at(to - 1 - blockStart))))
        --to;
    Edit edit{from, to, {}, {}, QChar::LineSeparator};
    const auto blanksFrom = [&](int at) {
        int end = at;
        while (end < to && isBlank(text.at(end - blockStart)))
            ++end;
        return end;
    };
    // Breaks at the blanks [at, end); returns where the next line starts.
    const auto breakAtBlanks = [&](int at, int end) {
        if (blanksLead) {
            edit.breaks.append(at);
            return at;
        }
        for (int i = at; i < end; ++i)
            if (text.at(i - blockStart) == QChar::Nbsp)
                edit.blanks.append(i);
        edit.breaks.append(end);
        return end;
    };
    int lineStart = from;
    const QRegularExpressionMatch number =
        leadingNumber().match(text.mid(from - blockStart, to - from));
    if (number.hasMatch()) {
        const int end = from + int(number.capturedLength());
        const int next = blanksFrom(end);
        if (next > end && next < to)
            lineStart = breakAtBlanks(end, next);
    }
    // Word by word; a word is what stands between two runs of blanks.
    bool empty = true;       // nothing on the line yet
    int lineEnd = lineStart; // where the line's last word ends
    for (int at = blanksFrom(lineStart); at < to;) {
        int wordEnd = at;
        while (wordEnd < to && !isBlank(text.at(wordEnd - blockStart)))
            ++wordEnd;
        if (!empty && measure.width(lineStart, wordEnd) > limit + CopyLayout::kSlack) {
            lineStart = breakAtBlanks(lineEnd, at);
            empty = true;
        }
        if (empty && measure.width(lineStart, wordEnd) > limit + CopyLayout::kSlack) {
            const QList<int> pieces = measure.chunks(lineStart, wordEnd, limit);
            edit.breaks += pieces;
            if (!pieces.isEmpty())
                lineStart = pieces.constLast();
        }
        empty = false;
        lineEnd = wordEnd;
        at = blanksFrom(wordEnd);
    }
    std::sort(edit.blanks.begin(), edit.blanks.end());
    return edit;
}

// The changes that keep a block's lines within the right edge.
void breakBlock(const QTextBlock& block, qreal right, bool inTable, bool whole,
                QList<Edit>& found) {
    const QTextLayout* lines = block.layout();
    if (!lines || lines->lineCount() == 0)
        return;
    if (block.blockFormat().nonBreakableLines()) {
        if (!whole)
            return;
        for (int i = lines->lineCount() - 1; i >= 0; --i) {
            const QTextLine line = lines->lineAt(i);
            if (line.x() + line.naturalTextWidth() > right + CopyLayout::kSlack)
                found.append(breakWholeLine(block, line, right - line.x()));
        }
        return;
    }
    if (lines->minimumWidth() + TableRoom::lineStart(*lines) <= right + CopyLayout::kSlack)
        return;
    for (const Piece& piece : piecesOf(block)) {
        const QTextLine line = lines->lineForTextPosition(piece.from - block.position());
        // A line's x is where its room begins: the block's margin and indents.
        const qreal room = right - line.x();
        if (piece.width > room + CopyLayout::kSlack)
            found.append(breakStretch(block, line, piece, room, inTable));
    }
}

// The changes that keep a table within its room, and the tables inside it
// within their cells.
void breakTable(const TableRoom& room, qreal width, QList<Edit>& found) {
    const TableRoom::Caps caps = room.caps(width);
    for (const TableRoom::Cell& cell : room.cells()) {
        const qreal cap = room.capOf(cell.column, cell.span, caps);
        for (const QTextBlock& block : cell.blocks)
            breakBlock(block, cap - TableRoom::rightOf(block), true, caps.whole, found);
    }
    for (const TableRoom::Nested& nested : room.nested()) {
        const qreal cap = room.capOf(nested.column, nested.span, caps);
        if (nested.table->least() > cap + CopyLayout::kSlack)
            breakTable(*nested.table, cap, found);
    }
}

// The changes that keep what a frame holds on the page: a line outside
// tables within the page's width (Qt widens a line to a word longer than
// it), a table within it too. A table still too wide after its stretches
// were broken to fit (Qt's rounding, or a measure a hair short) is given
// less room, until something more breaks; not one whose width no break
// changes (widths in points, or pictures and padding as wide as the page),
// whose text would only break needlessly.
void breakFrame(const QTextDocument& document, QTextFrame* frame, qreal inner,
                QHash<const QTextTable*, qreal>& narrower, QList<Edit>& found) {
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        if (!child) {
            const QTextBlock block = it.currentBlock();
            breakBlock(block, inner - TableRoom::rightOf(block), false, true, found);
            continue;
        }
        auto* table = qobject_cast<QTextTable*>(child);
        if (!table) {
            breakFrame(document, child, inner, narrower, found);
            continue;
        }
        const qreal width = document.documentLayout()->frameBoundingRect(table).width();
        if (width <= inner + CopyLayout::kSlack)
            continue;
        const TableRoom room(document, table);
        const qsizetype before = found.size();
        breakTable(room, inner - narrower.value(table), found);
        const qreal over = std::max<qreal>(1, width - inner);
        while (found.size() == before && !room.sizedInPoints() &&
               inner - narrower.value(table) - over > room.fixed()) {
            narrower[table] += over;
            breakTable(room, inner - narrower.value(table), found);
        }
    }
}

// The changes that keep everything on the page, in document order.
QList<Edit> editsFor(const QTextDocument& document, qreal width,
                     QHash<const QTextTable*, qreal>& narrower) {
    QList<Edit> found;
    breakFrame(document, document.rootFrame(), width - 2 * TableRoom::pageInset(document), narrower,
               found);
    // A stretch measured a hair wider than it shapes may need nothing.
    found.removeIf([](const Edit& edit) { return edit.breaks.isEmpty() && edit.blanks.isEmpty(); });
    for (Edit& edit : found)
        std::sort(edit.breaks.begin(), edit.breaks.end());
    std::sort(found.begin(), found.end(),
              [](const Edit& a, const Edit& b) { return a.from < b.from; });
    return found;
}

// Makes the change in the document, each run of text keeping its format.
void apply(QTextCursor& cursor, const Edit& edit) {
    const QTextBlock block = cursor.document()->findBlock(edit.from);
    QList<std::pair<QString, QTextCharFormat>> runs;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int from = std::max(fragment.position(), edit.from);
        const int to = std::min(fragment.position() + fragment.length(), edit.to);
        if (from >= to)
            continue;
        const QString text = fragment.text().mid(from - fragment.position(), to - from);
        QString changed;
        changed.reserve(text.size() + edit.breaks.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int at = from + int(i);
            if (at > edit.from && std::binary_search(edit.breaks.cbegin(), edit.breaks.cend(), at))
                changed += edit.mark;
            changed += std::binary_search(edit.blanks.cbegin(), edit.blanks.cend(), at)
                           ? QChar(QLatin1Char(' '))
                           : text.at(i);
        }
        runs.append({changed, fragment.charFormat()});
    }
    cursor.setPosition(edit.from);
    cursor.setPosition(edit.to, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    for (const auto& [text, format] : runs)
        cursor.insertText(text, format);
}
} // namespace

int LongWords::layOut(QTextDocument& document, qreal width, qreal height) {
    document.setTextWidth(width);
    GivenWidths::fit(document, width);
    LargePictures::fit(document, width, height);
    LargeLetters::fit(document, width, height);
    QHash<const QTextTable*, qreal> narrower;
    int round = 0;
    for (; document.size().width() > width + CopyLayout::kSlack; ++round) {
        QList<Edit> edits;
        if (round < kRounds)
            edits = editsFor(document, width, narrower);
        if (edits.isEmpty()) {
            qCWarning(lcLongWords).noquote()
                << QStringLiteral("The document stays %1 points wider than the page: nothing "
                                  "more breaks after %2 rounds")
                       .arg(document.size().width() - width, 0, 'f', 1)
                       .arg(round);
            break;
        }
        // From the end, so that each edit's positions still hold.
        CopyLayout::edit(document, width, [&](QTextCursor& cursor) {
            for (auto it = edits.crbegin(); it != edits.crend(); ++it)
                apply(cursor, *it);
        });
    }
    // Letters made smaller, or a broken word's pieces, may have come onto a
    // picture's line and made it taller than the page; a picture that
    // shrinks takes no width.
    LargePictures::fit(document, width, height);
    return round;
}

} // namespace brevoria
