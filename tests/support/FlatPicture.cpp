#include "FlatPicture.h"

#include <cstdlib>

namespace brevoria::test {

bool writeFlatPicture(const QString& path, const QSize& size, QImage::Format format,
                      const QColor& colour) {
    QImage picture(size, format);
    if (picture.isNull())
        return false;
    picture.fill(colour);
    return picture.save(path);
}

bool allOfColour(const QImage& image, const QRect& area, const QColor& colour) {
    if (image.isNull() || !image.rect().contains(area))
        return false;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (!near(pixel.red(), colour.red()) || !near(pixel.green(), colour.green()) ||
                !near(pixel.blue(), colour.blue()))
                return false;
        }
    return true;
}

} // namespace brevoria::test
