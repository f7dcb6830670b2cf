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

// Whether every pixel of the area is the colour, give or take a few steps
// of each channel (a JPEG's colours drift a little).
bool allOfColour(const QImage& image, const QRect& area, const QColor& colour);

} // namespace brevoria::test
