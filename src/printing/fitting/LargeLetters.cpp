#include "printing/fitting/LargeLetters.h"

#include "printing/fitting/CopyEdits.h"
#include "printing/fitting/CopyLayout.h"
#include "printing/fitting/CopyRooms.h"
#include "printing/fitting/LetterWidths.h"
#include "printing/fitting/WideTable.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace brevoria {

namespace {
// How large the letters of a font print, in points of the layout.
qreal pointsOf(const QFont& font, const QPaintDevice* device) {
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() * 72.0 / device->logicalDpiY();
}

const QPaintDevice* deviceOf(const QTextBlock& block) {
    return block.document()->documentLayout()->paintDevice();
}

// The document's ordinary text size.
qreal ordinaryOf(const QTextDocument& document) {
    return pointsOf(document.defaultFont(), document.documentLayout()->paintDevice());
}

// Each run of letters of one format typed larger than the ordinary text, of
// the block's text [from, to): block positions and the run's format.
template <typename Each> void eachLarge(const QTextBlock& block, int from, int to, Each each) {
    const QTextDocument& document = *block.document();
    const qreal ordinary = ordinaryOf(document);
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int start = std::max(from, fragment.position() - block.position());
        const int end = std::min(to, fragment.position() - block.position() + fragment.length());
        const QTextCharFormat format = fragment.charFormat();
        if (start < end && !format.isImageFormat() &&
            pointsOf(format.font(), deviceOf(block)) > ordinary + 0.01)
            each(start, end, format);
    }
}

// The run's format with its letters smaller by the factor, in the unit they
// print in, never below the ordinary size.
QTextCharFormat smaller(const QTextCharFormat& given, const QTextDocument& document, qreal factor) {
    const QPaintDevice* device = document.documentLayout()->paintDevice();
    const qreal ordinary = ordinaryOf(document);
    const qreal points = std::max(ordinary, std::floor(pointsOf(given.font(), device) * factor));
    // The format may hold a size in points, in pixels and one relative to
    // the ordinary text (HTML's headings and font sizes), which overrides
    // both: only the new one is left.
    QTextCharFormat format = given;
    for (const QTextFormat::Property size :
         {QTextFormat::FontPointSize, QTextFormat::FontPixelSize, QTextFormat::FontSizeAdjustment})
        format.clearProperty(size);
    if (given.font().pointSizeF() <= 0)
        format.setProperty(QTextFormat::FontPixelSize,
                           int(std::ceil(points * device->logicalDpiY() / 72.0)));
    else
        format.setFontPointSize(points);
    return format;
}

struct Run {
    int from = 0; // document positions
    int to = 0;
    QTextCharFormat format;
};
} // namespace

qreal LargeLetters::widest(const QTextBlock& block, LetterWidths& letters) {
    qreal most = 0;
    eachLarge(block, 0, block.length() - 1, [&](int from, int to, const QTextCharFormat&) {
        most = std::max(most, letters.widest(block, from, to));
    });
    return most;
}

void LargeLetters::find(const QTextDocument& document, const CopyRooms& rooms, qreal height,
                        LetterWidths& letters, CopyEdits& edits) {
    // How much smaller each run has to be.
    QHash<int, std::pair<Run, qreal>> runs;
    const auto smallerBy = [&](const Run& run, qreal factor) {
        auto found = runs.find(run.from);
        if (found == runs.end())
            runs.insert(run.from, {run, factor});
        else
            found->second = std::min(found->second, factor);
    };
    for (const CopyRooms::Block& each : rooms.blocks()) {
        const QTextBlock& block = each.block;
        const qreal inset = CopyLayout::insetOf(block);
        eachLarge(block, 0, block.length() - 1,
                  [&](int from, int to, const QTextCharFormat& format) {
                      const qreal wide = letters.widest(block, from, to);
                      if (wide > 0 && wide + inset > each.room.keep + CopyLayout::kSlack)
                          smallerBy({block.position() + from, block.position() + to, format},
                                    std::max<qreal>(0, each.room.width - inset) / wide);
                  });
    }
    // A line of letters taller than the page: its large letters shrink, all
    // of them, where they alone make it so tall; a picture that does is
    // LargePictures' to fit.
    const QPaintDevice* device = document.documentLayout()->paintDevice();
    CopyLayout::eachTallLine(
        document, height, [&](const QTextBlock& block, const QTextLine& line, qreal room) {
            qreal ascent = 0;
            qreal descent = 0;
            QList<Run> large;
            eachLarge(block, line.textStart(), line.textStart() + line.textLength(),
                      [&](int from, int to, const QTextCharFormat& format) {
                          const QFontMetricsF metrics(format.font(), device);
                          ascent = std::max(ascent, metrics.ascent());
                          descent = std::max(descent, metrics.descent());
                          large.append({block.position() + from, block.position() + to, format});
                      });
            if (ascent + descent > room)
                for (const Run& run : std::as_const(large))
                    smallerBy(run, std::max<qreal>(0, room) / line.height());
        });
    for (const auto& [run, factor] : std::as_const(runs))
        if (factor < 1)
            edits.setCharFormat(run.from, run.to, smaller(run.format, document, factor));
}

} // namespace brevoria
