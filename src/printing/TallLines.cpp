#include "printing/TallLines.h"

#include "printing/CopyLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace brevoria {

namespace {
// Letters change size in steps; a line's height follows its letters' size
// closely, so a few rounds bring every line onto the page.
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

// The letters of each line taller than the room a page gives it, with the
// size that brings that line under it.
QList<Resize> resizes(const QTextDocument& document, qreal height) {
    QList<Resize> found;
    const qreal firstTop = CopyLayout::firstLineTop(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        const qreal blockTop = document.documentLayout()->blockBoundingRect(block).top();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // A line is paged by the whole points it covers; the first page
            // begins at the document's top, above the first line.
            qreal room = height - 1;
            if (const qreal top = blockTop + line.y(); top <= firstTop + CopyLayout::kSlack)
                room -= top;
            if (line.height() <= room || line.textLength() == 0)
                continue;
            const qreal factor = std::max<qreal>(0, room) / line.height();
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

void TallLines::fit(QTextDocument& document, qreal width, qreal height) {
    if (height <= 0)
        return;
    for (int round = 0; round < kRounds; ++round) {
        const QList<Resize> found = resizes(document, height);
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
