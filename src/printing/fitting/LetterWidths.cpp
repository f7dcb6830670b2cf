/*
 * Measures how wide a block's letters print, one grapheme at a time, each in its fragment's own
 * font on the paint device taken at construction, and caches each width per font key. The private
 * letters walk feeds sum, widest and eachStretch. eachStretch turns the per-letter widths into
 * prefix sums over the stretches between line breaks. widestStretch and underrated set that letter
 * sum against Qt's minimumWidth, which they take as exact only for a block of one fragment and one
 * script.
 */
#include "printing/fitting/LetterWidths.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QFontMetricsF>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

namespace brevoria {

LetterWidths::LetterWidths(const QTextDocument& document)
    : m_device(document.documentLayout()->paintDevice()) {}

template <typename Each>
void LetterWidths::letters(const QTextBlock& block, int from, int to, Each each) {
    // Fragment positions are document positions; taking away the block's start gives the block
    // positions that from, to and each's third argument use.
    const int start = block.position();
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const int offset = fragment.position() - start;
        const int begin = std::max(from, offset);
        const int end = std::min(to, offset + fragment.length());
        if (begin >= end || fragment.charFormat().isImageFormat())
            continue;
        const QFont font = fragment.charFormat().font();
        QHash<QString, qreal>& known = m_known[font.key()];
        const QFontMetricsF metrics(font, m_device);
        // The fragment's own text: the block's would be put together anew
        // for each fragment.
        const QString text = fragment.text().mid(begin - offset, end - begin);
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
        qsizetype at = 0;
        // toNextBoundary returns -1 past the text's end, which ends the walk; each letter is [at,
        // next).
        for (qsizetype next = graphemes.toNextBoundary(); next > 0;
             at = next, next = graphemes.toNextBoundary()) {
            const QString letter = text.mid(at, next - at);
            // A picture's placeholder is no letter and gets no width.
            if (letter == QChar::ObjectReplacementCharacter)
                continue;
            auto found = known.constFind(letter);
            if (found == known.constEnd())
                found = known.insert(letter, metrics.horizontalAdvance(letter));
            each(letter, *found, begin + int(at));
        }
    }
}

qreal LetterWidths::sum(const QTextBlock& block, int from, int to) {
    qreal total = 0;
    letters(block, from, to, [&](const QString&, qreal width, int) { total += width; });
    return total;
}

qreal LetterWidths::widest(const QTextBlock& block, int from, int to) {
    qreal most = 0;
    letters(block, from, to, [&](const QString& letter, qreal width, int) {
        // Blanks and zero-width spaces never count as the widest letter.
        if (!letter.at(0).isSpace() && letter != QChar(0x200B))
            most = std::max(most, width);
    });
    return most;
}

namespace {
// Whether Qt's layout measures every word of the block whole: it measures a
// word run by run, and a run ends where the format or the script changes.
bool measuredWhole(const QTextBlock& block) {
    QTextBlock::iterator it = block.begin();
    if (it.atEnd())
        return true;
    // A second fragment means a second format, so Qt may measure a word run by run.
    if (it.fragment().charFormat().isImageFormat() || !(++it).atEnd())
        return false;
    QChar::Script script = QChar::Script_Common;
    for (const QChar c : block.text()) {
        const QChar::Script own = c.script();
        // Common and inherited letters, such as digits and punctuation, go with any script; a
        // second distinct script means the block is not measured whole.
        if (own == QChar::Script_Common || own == QChar::Script_Inherited || own == script)
            continue;
        if (script != QChar::Script_Common)
            return false;
        script = own;
    }
    return true;
}
} // namespace

void LetterWidths::eachStretch(const QTextBlock& block,
                               const std::function<void(int, int, qreal)>& each) {
    const QString text = block.text();
    // The letters' widths added up from the block's start, measured in one
    // walk: a sum for each stretch would walk the block's fragments each.
    QList<qreal> before(text.size() + 1, 0);
    letters(block, 0, int(text.size()),
            [&](const QString&, qreal width, int at) { before[at + 1] = width; });
    for (qsizetype i = 1; i < before.size(); ++i)
        before[i] += before[i - 1];
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0, next = breaks.toNextBoundary(); next > 0;
         start = next, next = breaks.toNextBoundary()) {
        qsizetype end = next;
        // Trailing blanks are left out of the stretch, but a no-break space counts: for "ab c" the
        // first boundary is 3, end backs to 2, and the width is 11.
        while (end > start && text.at(end - 1).isSpace() && text.at(end - 1) != QChar::Nbsp)
            --end;
        each(int(start), int(end), before[end] - before[start]);
    }
}

bool LetterWidths::underrated(const QTextBlock& block) {
    return block.layout() && !measuredWhole(block) &&
           widestStretch(block) > block.layout()->minimumWidth() + 0.5;
}

qreal LetterWidths::widestStretch(const QTextBlock& block) {
    if (measuredWhole(block) && block.layout())
        return block.layout()->minimumWidth();
    qreal most = 0;
    eachStretch(block, [&](int, int, qreal width) { most = std::max(most, width); });
    return most;
}

} // namespace brevoria
