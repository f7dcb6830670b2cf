#include "printing/LargePictures.h"

#include "printing/CopyLayout.h"
#include "printing/LineRoom.h"
#include "printing/TableRoom.h"

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace brevoria {

namespace {
// A picture this much shorter than the page can stand on a line of its own.
constexpr qreal kLineRoom = 60;
// Qt lays a picture out at its typed size rounded into an int: a size past
// that range overflows, and the text beside the picture lands far off the
// page. This is past any page and well inside the range.
constexpr qreal kLargest = 1e6;

struct Picture {
    int position = 0;
    QTextImageFormat format;
};

QList<Picture> picturesOf(const QTextDocument& document) {
    QList<Picture> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            for (int i = 0; i < fragment.length(); ++i)
                found.append({fragment.position() + i, fragment.charFormat().toImageFormat()});
        }
    return found;
}

// The picture's typed size as Qt can lay it out: a side typed less than
// nothing, or not a number, is nothing; a side past kLargest comes down to
// it, the other side in proportion.
QTextImageFormat usable(QTextImageFormat format) {
    const bool hasWidth = format.hasProperty(QTextFormat::ImageWidth);
    const bool hasHeight = format.hasProperty(QTextFormat::ImageHeight);
    const auto side = [](qreal typed) { return std::isnan(typed) || typed < 0 ? 0 : typed; };
    qreal width = hasWidth ? side(format.width()) : 0;
    qreal height = hasHeight ? side(format.height()) : 0;
    if (const qreal largest = std::max(width, height); largest > kLargest) {
        const auto down = [&](qreal typed) {
            if (std::isinf(largest))
                return std::isinf(typed) ? kLargest : 0;
            return typed * (kLargest / largest);
        };
        width = down(width);
        height = down(height);
    }
    if (hasWidth)
        format.setWidth(width);
    if (hasHeight)
        format.setHeight(height);
    return format;
}

// Gives the pictures their new formats and lays the document out again.
void replace(QTextDocument& document, const QList<Picture>& pictures, qreal width) {
    CopyLayout::edit(document, width, [&](QTextCursor& cursor) {
        for (const Picture& picture : pictures) {
            cursor.setPosition(picture.position);
            cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture.format);
        }
    });
}

// Gives every picture a typed size Qt can lay out.
void makeUsable(QTextDocument& document, qreal width) {
    const QList<QTextFormat> formats = document.allFormats();
    if (std::none_of(formats.cbegin(), formats.cend(), [](const QTextFormat& format) {
            return format.isImageFormat() && usable(format.toImageFormat()) != format;
        }))
        return;
    QList<Picture> changed;
    for (const Picture& picture : picturesOf(document))
        if (const QTextImageFormat format = usable(picture.format); format != picture.format)
            changed.append({picture.position, format});
    replace(document, changed, width);
}

class Fitter {
public:
    Fitter(QTextDocument& document, qreal width)
        : m_document(document),
          m_handler(document.documentLayout()->handlerForObject(QTextFormat::ImageObject)),
          m_room(document, width) {}

    QSizeF size(int position, const QTextImageFormat& format) const {
        return m_handler ? m_handler->intrinsicSize(&m_document, position, format) : QSizeF();
    }

    qreal room(int position, TableRoom::Others others) { return m_room.at(position, others); }

private:
    QTextDocument& m_document;
    QTextObjectInterface* m_handler;
    LineRoom m_room;
};
} // namespace

void LargePictures::fit(QTextDocument& document, qreal width, qreal height) {
    makeUsable(document, width);
    const bool tooWide = document.size().width() > width + CopyLayout::kSlack;
    Fitter fitter(document, width);
    // Most documents hold no picture anywhere near as large as the page.
    bool suspect = false;
    for (const QTextFormat& format : document.allFormats())
        if (format.isImageFormat())
            suspect = suspect || tooWide ||
                      (height > 0 &&
                       fitter.size(0, format.toImageFormat()).height() > height - kLineRoom);
    if (!suspect)
        return;
    const qreal firstTop = CopyLayout::firstLineTop(document);
    QList<Picture> changed;
    for (const Picture& picture : picturesOf(document)) {
        // One typed as nothing one way may still be too large the other.
        const QSizeF size = fitter.size(picture.position, picture.format);
        if (size.width() <= 0 && size.height() <= 0)
            continue;
        const QTextBlock block = document.findBlock(picture.position);
        const QTextLayout* lines = block.layout();
        if (!lines || lines->lineCount() == 0)
            continue;
        const QTextLine line = lines->lineForTextPosition(picture.position - block.position());
        qreal most = std::numeric_limits<qreal>::max();
        qreal highest = std::numeric_limits<qreal>::max();
        if (height > 0) {
            // The line's own height round the picture has to fit on the page
            // as well.
            const qreal top = document.documentLayout()->blockBoundingRect(block).top() + line.y();
            highest = CopyLayout::lineRoom(top, firstTop, height) -
                      std::max<qreal>(0, line.height() - size.height());
        }
        if (tooWide) {
            // One that fits beside the other columns as narrow as they can
            // be keeps its size; one that does not leaves them their lines
            // whole.
            const qreal inset = TableRoom::rightOf(block) + TableRoom::lineStart(*lines);
            most = fitter.room(picture.position, TableRoom::Others::Narrowest) - inset;
            if (size.width() > most + CopyLayout::kSlack)
                most = fitter.room(picture.position, TableRoom::Others::Whole) - inset;
        }
        // Where no room is left, as small as it can print; never larger.
        most = std::max<qreal>(1, most);
        highest = std::max<qreal>(1, highest);
        // How much smaller a size has to be to fit; 1 or more where it fits.
        const auto fitting = [&](const QSizeF& at) {
            qreal factor = std::numeric_limits<qreal>::infinity();
            if (at.width() > 0)
                factor = std::min(factor, most / at.width());
            if (at.height() > 0)
                factor = std::min(factor, highest / at.height());
            return factor;
        };
        qreal factor = fitting(size);
        if (factor >= 1)
            continue;
        // Qt lays a picture out at its given size, in whole units, scaled to
        // the layout's dots; without a size given, at its own.
        QTextImageFormat probe = picture.format;
        probe.setWidth(1000);
        probe.setHeight(1000);
        const qreal scale = fitter.size(picture.position, probe).width() / 1000;
        if (scale <= 0)
            continue;
        const qreal givenWidth = picture.format.hasProperty(QTextFormat::ImageWidth)
                                     ? picture.format.width()
                                     : size.width() / scale;
        const qreal givenHeight = picture.format.hasProperty(QTextFormat::ImageHeight)
                                      ? picture.format.height()
                                      : size.height() / scale;
        // A side typed as nothing stays nothing.
        const auto shrunk = [&](qreal given) {
            return given > 0 ? std::max(1.0, std::floor(given * factor)) : given;
        };
        QTextImageFormat smaller = picture.format;
        for (int attempt = 0; attempt < 8; ++attempt) {
            smaller.setWidth(shrunk(givenWidth));
            smaller.setHeight(shrunk(givenHeight));
            const qreal over = fitting(fitter.size(picture.position, smaller));
            if (over >= 1)
                break;
            factor *= 0.99 * over;
        }
        changed.append({picture.position, smaller});
    }
    if (!changed.isEmpty())
        replace(document, changed, width);
}

} // namespace brevoria
