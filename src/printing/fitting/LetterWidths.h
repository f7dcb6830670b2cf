#pragma once

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <functional>

class QPaintDevice;
class QTextBlock;
class QTextDocument;

namespace brevoria {

// How wide the letters of a laid-out document print, each letter (a
// grapheme) in its own font as the layout measures it, each letter of a font
// measured once. Sums and maxima of a stretch take time in step with its
// length, whatever the line it stands on; a letter of a right-to-left run is
// measured as it prints, not by where the line places its ends.
class LetterWidths {
public:
    explicit LetterWidths(const QTextDocument& document);

    // Of the block's text [from, to), block positions: the letters' widths
    // added up, and the widest letter. Blanks and break marks count in the
    // sum as they print and are no letter of their own; pictures count
    // neither way.
    qreal sum(const QTextBlock& block, int from, int to);
    qreal widest(const QTextBlock& block, int from, int to);
    // Each stretch of the block between two break opportunities, trailing
    // blanks aside: block positions and its letters added up.
    void eachStretch(const QTextBlock& block,
                     const std::function<void(int from, int to, qreal width)>& each);
    // The block's widest stretch, pictures aside: Qt's own measure where Qt
    // measures its words whole (one run of one format and one script, no
    // picture), else its letters added up.
    qreal widestStretch(const QTextBlock& block);
    // Whether Qt's layout measures a stretch of the block narrower than it
    // prints, and may give its column too little room for it.
    bool underrated(const QTextBlock& block);

private:
    template <typename Each> void letters(const QTextBlock& block, int from, int to, Each each);

    const QPaintDevice* m_device;
    // Per font (by its key), per letter.
    QHash<QString, QHash<QString, qreal>> m_known;
};

} // namespace brevoria
