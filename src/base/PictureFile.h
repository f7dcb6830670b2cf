#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace brevoria {

// A picture file read at no more pixels than its use needs. Qt refuses to
// decode a picture whose whole image would take more than its allocation
// limit (128 MB unless the program sets another), and counts at least 32
// bits a pixel: a 6000 x 6000 photograph, a 16-bit scan, a grey 600-dpi A4
// scan, a 6000 x 6000 indexed or one-bit picture. Read here, such a picture
// is reduced while it is decoded, or, where its decoder cannot do that
// (16-bit, grey or indexed PNG, most other formats), decoded whole once and
// then reduced; the limit is lifted for that one decoding, up to 1 GB as Qt
// counts it.
class PictureFile {
public:
    PictureFile() = delete;

    // The picture at its own size when that is within atMost on both sides,
    // else reduced smoothly, each side to at most that of atMost; an invalid
    // atMost asks for its own size. The result always stays within Qt's
    // allocation limit: reduced further, keeping its proportions, where it
    // would not. A null image for a missing or unreadable file, one that is
    // no picture, or one that cannot be decoded within 1 GB as Qt counts it.
    static QImage read(const QString& path, const QSize& atMost = QSize());
    // Whether Qt decodes the whole picture within its allocation limit, as
    // Qt counts it (true when the file cannot tell its size beforehand, as
    // Qt then tries).
    static bool fitsWhole(const QString& path);
};

} // namespace brevoria
