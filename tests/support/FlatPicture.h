#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace brevoria::test {

// Writes a picture of one colour in the given pixel format; the file type
// follows the name's suffix. A large one stands in for a photograph or a
// scanned letterhead: what counts is how much room it takes decoded.
bool writeFlatPicture(const QString& path, const QSize& size, QImage::Format format,
                      const QColor& colour);

// The rows of a test of large pictures, each beyond Qt's allocation limit of
// 128 MB when decoded whole: a 6000 x 6000 JPEG and a 16-bit PNG.
void largePictureRows();
// The current row's picture, written into the folder: its path (empty when
// it could not be written) and its colour.
struct LargePicture {
    QString path;
    QColor colour;
};
LargePicture writeLargePicture(const QString& folder);

// Whether every pixel of the area is the colour, give or take a few steps
// of each channel (a JPEG's colours drift a little).
bool allOfColour(const QImage& image, const QRect& area, const QColor& colour);

} // namespace brevoria::test
