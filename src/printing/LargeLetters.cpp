#include "printing/LargeLetters.h"

#include "printing/CopyLayout.h"
#include "printing/LineRoom.h"
#include "printing/TableRoom.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace brevoria {

namespace {
// Letters change size in steps, and a line's height and its letters' widths
// follow that size closely: a few rounds bring every line into its room.
constexpr int kRounds = 4;

struct Resize {
    int from = 0;
    int to = 0;
    QTextCharFormat format;
};

// The letters' size in the fragment's format, smaller by the factor: in the
// unit it was given in, the document's own where none was.
QTextCharFormat smaller(const QTextCharFormat& given, const QFont& standard, qreal factor) {
    QTextCharFormat format;
    if (given.hasProperty(QTextFormat::FontPixelSize)) {
        const int pixels = given.intProperty(QTextFormat::FontPixelSize);
        format.setProperty(QTextFormat::FontPixelSize,
                           std::max(1, int(std::floor(pixels * factor))));
        return format;
    }
    const qreal points = given.hasProperty(QTextFormat::FontPointSize) ? given.fontPointSize()
                         : standard.pointSizeF() > 0                   ? standard.pointSizeF()
                                                                       : standard.pixelSize();
    format.setFontPointSize(std::max<qreal>(1, std::floor(points * factor)));
    return format;
}

// The widest letter of the line as laid out; blanks and pictures aside.
qreal widestLetter(const QString& text, const QTextLine& line) {
    qreal widest = 0;
    const int end = line.textStart() + line.textLength();
    for (int i = line.textStart(); i < end; ++i) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == QChar::ObjectReplacementCharacter || c == QChar(0x200B))
            continue;
        widest = std::max(widest, std::abs(line.cursorToX(i + 1) - line.cursorToX(i)));
    }
    return widest;
}

// The letters of each line too large for its room, with the size that
// brings that line into it.
QList<Resize> resizes(const QTextDocument& document, qreal width, qreal height) {
    QList<Resize> found;
    const qreal firstTop = CopyLayout::firstLineTop(document);
    // Only a document wider than the page can hold a letter too wide.
    std::optional<LineRoom> rooms;
    if (document.size().width() > width + CopyLayout::kSlack)
        rooms.emplace(document, width);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        const qreal blockTop = document.documentLayout()->blockBoundingRect(block).top();
        const QString text = block.text();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (line.textLength() == 0)
                continue;
            qreal factor = 1;
            if (height > 0) {
                // A line is paged by the whole points it covers; the first
                // page begins at the document's top, above the first line.
                qreal room = height - 1;
                if (const qreal top = blockTop + line.y(); top <= firstTop + CopyLayout::kSlack)
                    room -= top;
                if (line.height() > room)
                    factor = std::max<qreal>(0, room) / line.height();
            }
            if (rooms) {
                // As a picture: a letter that fits beside the other columns
                // as narrow as they can be keeps its size; one that does not
                // leaves them their lines whole.
                const qreal widest = widestLetter(text, line);
                const int at = block.position() + line.textStart();
                const qreal inset = TableRoom::rightOf(block) + TableRoom::lineStart(*lines);
                if (widest >
                    rooms->at(at, TableRoom::Others::Narrowest) - inset + CopyLayout::kSlack) {
                    const qreal room = rooms->at(at, TableRoom::Others::Whole) - inset;
                    factor = std::min(factor, std::max<qreal>(0, room) / widest);
                }
            }
            if (factor >= 1)
                continue;
            const int from = block.position() + line.textStart();
            const int to = from + line.textLength();
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int start = std::max(from, fragment.position());
                const int end = std::min(to, fragment.position() + fragment.length());
                if (start >= end || fragment.charFormat().isImageFormat())
                    continue;
                found.append(
                    {start, end, smaller(fragment.charFormat(), document.defaultFont(), factor)});
            }
        }
    }
    return found;
}
} // namespace

void LargeLetters::fit(QTextDocument& document, qreal width, qreal height) {
    for (int round = 0; round < kRounds; ++round) {
        const QList<Resize> found = resizes(document, width, height);
        if (found.isEmpty())
            return;
        CopyLayout::edit(document, width, [&](QTextCursor& cursor) {
            for (const Resize& resize : found) {
                cursor.setPosition(resize.from);
                cursor.setPosition(resize.to, QTextCursor::KeepAnchor);
                cursor.mergeCharFormat(resize.format);
            }
        });
    }
}

} // namespace brevoria
