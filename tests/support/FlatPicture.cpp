#include "FlatPicture.h"

#include <QTest>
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

void largePictureRows() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("format");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("6000 x 6000 JPEG")
        << "photo.jpg" << QSize(6000, 6000) << int(QImage::Format_RGB32) << QColor(0, 0, 255);
    QTest::newRow("16-bit PNG") << "scan.png" << QSize(4100, 4100) << int(QImage::Format_RGBA64)
                                << QColor(0, 160, 0);
}

LargePicture writeLargePicture(const QString& folder) {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(int, format);
    QFETCH(QColor, colour);
    const QString path = folder + '/' + file;
    return {writeFlatPicture(path, size, QImage::Format(format), colour) ? path : QString(),
            colour};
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
