#include "printing/fitting/LargePictures.h"

#include "printing/fitting/CopyEdits.h"
#include "printing/fitting/CopyLayout.h"
#include "printing/fitting/CopyRooms.h"
#include "printing/fitting/WideTable.h"

#include <QAbstractTextDocumentLayout>
#include <QHash>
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
// Qt lays a picture out at its typed size rounded into an int: a size past
// that range overflows, and the text beside the picture lands far off the
// page. This is past any page and well inside the range.
constexpr qreal kLargest = 1e6;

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

// Each picture of the document: its position and format.
template <typename Each> void eachPicture(const QTextBlock& block, Each each) {
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.charFormat().isImageFormat())
            for (int i = 0; i < fragment.length(); ++i)
                each(fragment.position() + i, fragment.charFormat().toImageFormat());
    }
}

class Sizes {
public:
    explicit Sizes(const QTextDocument& document)
        : m_document(const_cast<QTextDocument*>(&document)),
          m_handler(document.documentLayout()->handlerForObject(QTextFormat::ImageObject)) {}

    // As Qt lays the picture out.
    QSizeF of(int position, const QTextImageFormat& format) const {
        return m_handler ? m_handler->intrinsicSize(m_document, position, format) : QSizeF();
    }

    // The picture's format at the largest size no larger than the factor
    // of the one it was given in each direction, its aspect kept: Qt lays it
    // out at its typed size, in whole units, scaled to the layout's dots;
    // without a size given, at its own. A side typed as nothing stays so.
    QTextImageFormat smaller(int position, const QTextImageFormat& format, qreal factor) const {
        QTextImageFormat probe = format;
        probe.setWidth(1000);
        probe.setHeight(1000);
        const qreal scale = of(position, probe).width() / 1000;
        if (scale <= 0)
            return format;
        const QSizeF size = of(position, format);
        const qreal typedWidth =
            format.hasProperty(QTextFormat::ImageWidth) ? format.width() : size.width() / scale;
        const qreal typedHeight =
            format.hasProperty(QTextFormat::ImageHeight) ? format.height() : size.height() / scale;
        const auto shrunk = [](qreal typed, qreal by) {
            return typed > 0 ? std::max(1.0, std::floor(typed * by)) : typed;
        };
        QTextImageFormat result = format;
        const auto over = [&](const QSizeF& at) {
            qreal by = 1;
            if (at.width() > 0)
                by = std::min(by, size.width() * factor / at.width());
            if (at.height() > 0)
                by = std::min(by, size.height() * factor / at.height());
            return by;
        };
        qreal by = factor;
        for (int attempt = 0; attempt < 8; ++attempt) {
            result.setWidth(shrunk(typedWidth, by));
            result.setHeight(shrunk(typedHeight, by));
            const qreal still = over(of(position, result));
            if (still >= 1)
                break;
            by *= 0.99 * still;
        }
        return result;
    }

private:
    QTextDocument* m_document;
    QTextObjectInterface* m_handler;
};
} // namespace

void LargePictures::makeUsable(QTextDocument& document, qreal width) {
    const QList<QTextFormat> formats = document.allFormats();
    if (std::none_of(formats.cbegin(), formats.cend(), [](const QTextFormat& format) {
            return format.isImageFormat() && usable(format.toImageFormat()) != format;
        }))
        return;
    CopyLayout::edit(document, width, [&](QTextCursor& cursor) {
        for (QTextBlock block = cursor.document()->begin(); block.isValid(); block = block.next())
            eachPicture(block, [&](int position, const QTextImageFormat& format) {
                if (const QTextImageFormat fixed = usable(format); fixed != format) {
                    cursor.setPosition(position);
                    cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
                    cursor.setCharFormat(fixed);
                }
            });
    });
}

void LargePictures::find(const QTextDocument& document, const CopyRooms& rooms, qreal height,
                         CopyEdits& edits) {
    const QList<QTextFormat> formats = document.allFormats();
    if (std::none_of(formats.cbegin(), formats.cend(),
                     [](const QTextFormat& format) { return format.isImageFormat(); }))
        return;
    const Sizes sizes(document);
    // How much smaller each picture has to be: to fit its line's room, and
    // so that its line fits on a page.
    QHash<int, std::pair<QTextImageFormat, qreal>> pictures;
    const auto smallerBy = [&](int position, const QTextImageFormat& format, qreal factor) {
        auto found = pictures.find(position);
        if (found == pictures.end())
            pictures.insert(position, {format, factor});
        else
            found->second = std::min(found->second, factor);
    };
    for (const CopyRooms::Block& each : rooms.blocks()) {
        const qreal inset = CopyLayout::insetOf(each.block);
        eachPicture(each.block, [&](int position, const QTextImageFormat& format) {
            const qreal width = sizes.of(position, format).width();
            if (width > 0 && width + inset > each.room.keep + CopyLayout::kSlack)
                smallerBy(position, format, std::max<qreal>(1, each.room.width - inset) / width);
        });
    }
    CopyLayout::eachTallLine(
        document, height, [&](const QTextBlock& block, const QTextLine& line, qreal room) {
            eachPicture(block, [&](int position, const QTextImageFormat& format) {
                const int at = position - block.position();
                const qreal tall = sizes.of(position, format).height();
                if (tall <= 0 || at < line.textStart() ||
                    at >= line.textStart() + line.textLength())
                    return;
                // The line's own height round the picture has to fit as well.
                const qreal most = room - std::max<qreal>(0, line.height() - tall);
                smallerBy(position, format, std::max<qreal>(1, most) / tall);
            });
        });
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
        if (const auto& [format, factor] = it.value(); factor < 1)
            edits.setCharFormat(it.key(), it.key() + 1, sizes.smaller(it.key(), format, factor));
}

} // namespace brevoria
