/*
 * Writes single-colour pictures, supplies the rows of the large-picture tests, writes the current
 * row's picture, and checks that an area of an image is one colour. largePictureRows declares the
 * columns that writeLargePicture fetches with QFETCH, so the rows must come from the _data
 * function of the test that writes the picture. The format travels through the rows as an int and
 * is cast back on writing.
 */
#include "FlatPicture.h"

#include <QTest>
#include <cstdlib>

namespace brevoria::test {

bool writeFlatPicture(const QString& path, const QSize& size, QImage::Format format,
                      const QColor& colour) {
    QImage picture(size, format);
    // A null image means the buffer could not be made. The caller gets false, and
    // writeLargePicture gives an empty path.
    if (picture.isNull())
        return false;
    // A one-bit or indexed image holds its colours in a palette. The colour goes to index 0 and
    // white to index 1, and fill(0u) paints every pixel with index 0.
    if (picture.depth() == 1 || format == QImage::Format_Indexed8) {
        picture.setColorTable({colour.rgb(), qRgb(255, 255, 255)});
        picture.fill(0u);
    } else {
        picture.fill(colour);
    }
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
    const QSize a4(4960, 7016);
    QTest::newRow("grey PNG") << "grey.png" << a4 << int(QImage::Format_Grayscale8)
                              << QColor(96, 96, 96);
    QTest::newRow("16-bit grey PNG")
        << "grey16.png" << a4 << int(QImage::Format_Grayscale16) << QColor(64, 64, 64);
    QTest::newRow("indexed PNG") << "indexed.png" << QSize(6000, 6000)
                                 << int(QImage::Format_Indexed8) << QColor(200, 60, 0);
    // Black on white, as a scanned letterhead: written as one-bit grey.
    QTest::newRow("one-bit PNG") << "bw.png" << QSize(6000, 6000) << int(QImage::Format_Mono)
                                 << QColor(0, 0, 0);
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
    // An area not wholly inside the image fails instead of reading past its edge.
    if (image.isNull() || !image.rect().contains(area))
        return false;
    // Each channel may differ by at most 8. A red of 250 passes against 255, and one of 245 fails.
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
