#include "printing/LargeLetters.h"

#include "printing/CopyLayout.h"
#include "printing/LineRoom.h"
#include "printing/TableRoom.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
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
    const bool inPoints =
        given.hasProperty(QTextFormat::FontPointSize) ||
        (!given.hasProperty(QTextFormat::FontPixelSize) && standard.pointSizeF() > 0);
    if (inPoints) {
        const qreal points = given.hasProperty(QTextFormat::FontPointSize) ? given.fontPointSize()
                                                                           : standard.pointSizeF();
        format.setFontPointSize(std::max<qreal>(1, std::floor(points * factor)));
    } else {
        const int pixels = given.hasProperty(QTextFormat::FontPixelSize)
                               ? given.intProperty(QTextFormat::FontPixelSize)
                               : standard.pixelSize();
        format.setProperty(QTextFormat::FontPixelSize,
                           std::max(1, int(std::floor(pixels * factor))));
    }
    return format;
}

// How tall the letters of the format stand in the document's layout.
qreal heightOf(const QTextDocument& document, const QTextCharFormat& format) {
    const QFont font = format.font().resolve(document.defaultFont());
    return QFontMetricsF(font, document.documentLayout()->paintDevice()).height();
}

// The widest letter of [from, to) of the line as laid out, block positions;
// blanks, break marks and pictures aside.
qreal widestLetter(const QString& text, const QTextLine& line, int from, int to) {
    qreal widest = 0;
    for (int i = from; i < to; ++i) {
        const QChar c = text.at(i);
        if (c.isSpace() || c == QChar::ObjectReplacementCharacter || c == QChar(0x200B))
            continue;
        widest = std::max(widest, std::abs(line.cursorToX(i + 1) - line.cursorToX(i)));
    }
    return widest;
}

// A run of letters of one format on a line.
struct Letters {
    int from = 0; // block positions
    int to = 0;
    QTextCharFormat format;
    qreal tall = 0;
    qreal widest = 0;
};

// The letters of each line too large for its room, with the size that
// brings that line into it. Letters that fit keep their size.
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
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            if (line.textLength() == 0)
                continue;
            // No line's room is less than this: most lines are far shorter,
            // and need not be placed on the page.
            const bool mayBeTooTall =
                height > 0 && line.height() > height - 1 - firstTop - CopyLayout::kSlack;
            if (!mayBeTooTall && !rooms)
                continue;
            const qreal room =
                mayBeTooTall
                    ? CopyLayout::lineRoom(
                          document.documentLayout()->blockBoundingRect(block).top() + line.y(),
                          firstTop, height)
                    : 0;
            const bool tooTall = mayBeTooTall && line.height() > room;
            if (!tooTall && !rooms)
                continue;
            const QString text = block.text();
            const int from = line.textStart();
            const int to = from + line.textLength();
            QList<Letters> runs;
            qreal tallest = 0;
            qreal widest = 0;
            for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int start = std::max(from, fragment.position() - block.position());
                const int end =
                    std::min(to, fragment.position() - block.position() + fragment.length());
                if (start >= end || fragment.charFormat().isImageFormat())
                    continue;
                Letters run{start, end, fragment.charFormat(),
                            heightOf(document, fragment.charFormat()),
                            rooms ? widestLetter(text, line, start, end) : 0};
                tallest = std::max(tallest, run.tall);
                widest = std::max(widest, run.widest);
                runs.append(run);
            }
            // Letters that fit the page's height do not make the line too
            // tall: a picture on it is LargePictures' to fit.
            const qreal mostTall = tooTall && tallest > room
                                       ? tallest * std::max<qreal>(0, room) / line.height()
                                       : std::numeric_limits<qreal>::max();
            // As a picture: a letter that fits beside the other columns as
            // narrow as they can be keeps its size; one that does not leaves
            // them their lines whole.
            qreal mostWide = std::numeric_limits<qreal>::max();
            if (rooms) {
                const int at = block.position() + from;
                const qreal inset = TableRoom::rightOf(block) + TableRoom::lineStart(*lines);
                if (widest >
                    rooms->at(at, TableRoom::Others::Narrowest) - inset + CopyLayout::kSlack)
                    mostWide = std::max<qreal>(0, rooms->at(at, TableRoom::Others::Whole) - inset);
            }
            for (const Letters& run : std::as_const(runs)) {
                qreal factor = 1;
                if (run.tall > mostTall)
                    factor = mostTall / run.tall;
                if (run.widest > mostWide)
                    factor = std::min(factor, mostWide / run.widest);
                if (factor < 1)
                    found.append({block.position() + run.from, block.position() + run.to,
                                  smaller(run.format, document.defaultFont(), factor)});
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
