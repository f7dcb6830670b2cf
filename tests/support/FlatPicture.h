#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace brevoria::test {

// Writes a picture of one colour in the given pixel format; the file type
// follows the name's suffix. An indexed or one-bit picture holds the colour
// in its palette, beside white. A large one stands in for a photograph or a
// scanned letterhead: what counts is how much room it takes decoded.
bool writeFlatPicture(const QString& path, const QSize& size, QImage::Format format,
                      const QColor& colour);

// The allocation limit the large pictures are sized against, Qt 6.4's
// default. A test of them sets it, as a later Qt allows more by default.
constexpr int kPictureLimitMegabytes = 128;

// The rows of a test of large pictures, each beyond that limit when decoded
// whole as Qt counts it, at least 32 bits a pixel: a 6000 x 6000 JPEG, a
// 16-bit colour PNG, and PNGs of a 600-dpi A4 scan in grey and 16-bit grey,
// an indexed one and a one-bit one.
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
