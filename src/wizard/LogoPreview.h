#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace brevoria {

// What the logo preview shows: the picture scaled to exactly width × height
// with the fast (not smooth) method. A preview label shows at most its own
// area of that (the picture at its left edge, centred vertically), so only
// that part is computed: typed sizes such as 30000 × 30000 would otherwise
// cost gigabytes per key.
class LogoPreview {
public:
    // A size text as an optional sign and decimal digits fitting 32 bits;
    // nullopt for anything else (blanks, grouping, fractions, empty).
    static std::optional<int> parseSize(const QString& text);

    // The part of image.scaled(width, height, IgnoreAspectRatio,
    // FastTransformation) that a label of the given area shows, pixel-equal
    // to that region; the whole scaled picture when it fits. A null image or
    // a size below 1 gives a null image.
    static QImage visible(const QImage& image, int width, int height, const QSize& area);
};

} // namespace brevoria
