#include "printing/fitting/LongStretches.h"

#include "printing/fitting/CopyEdits.h"
#include "printing/fitting/CopyLayout.h"
#include "printing/fitting/CopyRooms.h"
#include "printing/fitting/LetterWidths.h"
#include "printing/fitting/WideTable.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QTextLayout>

namespace brevoria {

namespace {
// An amount's digits with their grouping and decimal marks, whichever the
// locale uses, at the start of a text.
const QRegularExpression& leadingNumber() {
    static const QRegularExpression number(
        QStringLiteral(R"(^[-+\x{2212}]?\d+(?:[^\p{L}\d\s]?\d+|[\x{00A0}\x{202F}\x{2009}]\d+)*)"));
    return number;
}

bool isBlank(QChar c) {
    return c == QChar::Nbsp || c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Break opportunities between all the letters of [from, to) of the block,
// where that stretch is wider than the limit.
void breakWord(const QTextBlock& block, int from, int to, qreal limit, LetterWidths& letters,
               CopyEdits& edits) {
    if (to - from < 2 || letters.sum(block, from, to) <= limit + CopyLayout::kSlack)
        return;
    const QString word = block.text().mid(from, to - from);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    for (qsizetype at = graphemes.toNextBoundary(); at > 0 && at < word.size();
         at = graphemes.toNextBoundary())
        edits.breakBefore(block.position() + from + int(at));
}

// The words of [from, to) (what stands between blanks) break where wider
// than the limit, and its no-break spaces become blanks.
void breakStretch(const QTextBlock& block, int from, int to, qreal limit, LetterWidths& letters,
                  CopyEdits& edits) {
    const QString text = block.text();
    int word = from;
    for (int at = from; at <= to; ++at) {
        if (at < to && !isBlank(text.at(at)))
            continue;
        breakWord(block, word, at, limit, letters, edits);
        if (at < to && text.at(at) == QChar::Nbsp)
            edits.blankAt(block.position() + at);
        word = at + 1;
    }
}

// Lets a block kept on its lines wrap: each of its lines that is wider than
// the limit ends after the number it begins with, and its words break where
// one alone is wider.
void unwrap(const QTextBlock& block, qreal limit, LetterWidths& letters, CopyEdits& edits) {
    QTextBlockFormat format = block.blockFormat();
    format.setNonBreakableLines(false);
    edits.setBlockFormat(block, format);
    const bool blanksLead = format.alignment() & Qt::AlignRight;
    const QString text = block.text();
    for (int start = 0; start < text.size();) {
        int end = int(text.indexOf(QChar::LineSeparator, start));
        if (end < 0)
            end = int(text.size());
        if (letters.sum(block, start, end) > limit + CopyLayout::kSlack) {
            int first = start;
            while (first < end && isBlank(text.at(first)))
                ++first;
            const QRegularExpressionMatch number =
                leadingNumber().match(QStringView(text).mid(first, end - first));
            int after = first + int(number.capturedLength());
            int next = after;
            while (next < end && isBlank(text.at(next)))
                ++next;
            if (number.hasMatch() && next > after && next < end)
                edits.lineBefore(block.position() + (blanksLead ? after : next));
        }
        start = end + 1;
    }
    breakStretch(block, 0, int(text.size()), limit, letters, edits);
}
} // namespace

void LongStretches::find(const CopyRooms& rooms, LetterWidths& letters, CopyEdits& edits) {
    for (const CopyRooms::Block& each : rooms.blocks()) {
        const QTextBlock& block = each.block;
        const QTextLayout* lines = block.layout();
        if (!lines || lines->lineCount() == 0)
            continue;
        const qreal inset = CopyLayout::insetOf(block);
        if (block.blockFormat().nonBreakableLines()) {
            const qreal limit = each.room.width - inset;
            for (int i = 0; i < lines->lineCount(); ++i)
                if (lines->lineAt(i).naturalTextWidth() > limit + CopyLayout::kSlack) {
                    unwrap(block, limit, letters, edits);
                    break;
                }
            continue;
        }
        const qreal limit = each.room.words - inset;
        if (letters.widestStretch(block) <= limit + CopyLayout::kSlack)
            continue;
        int widestFrom = 0;
        int widestTo = 0;
        qreal widest = 0;
        bool broke = false;
        letters.eachStretch(block, [&](int from, int to, qreal width) {
            if (width > widest)
                widest = width, widestFrom = from, widestTo = to;
            if (width > limit + CopyLayout::kSlack) {
                breakStretch(block, from, to, limit, letters, edits);
                broke = true;
            }
        });
        // Letters the font sets wider together than alone: with no picture
        // in the block, its widest stretch is the one too wide.
        if (!broke && widest > 0 && !block.text().contains(QChar::ObjectReplacementCharacter))
            breakStretch(block, widestFrom, widestTo, 0, letters, edits);
    }
}

} // namespace brevoria
