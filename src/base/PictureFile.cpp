#include "base/PictureFile.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <optional>

namespace brevoria {

namespace {
constexpr qint64 kMegabyte = qint64(1) << 20;
// The largest whole decoding a reading allows itself, as Qt counts it.
constexpr qint64 kMostBytes = 1024 * kMegabyte;

// Bytes of an image of that size and format as Qt counts them against its
// allocation limit: at least 32 bits a pixel, as a picture is turned into
// that to be shown, so a grey, indexed or one-bit picture counts four times
// or more what it takes. An unknown format counts as 64 bits a pixel.
qint64 countedBytes(const QSize& size, QImage::Format format) {
    const qint64 bits = format == QImage::Format_Invalid
                            ? 64
                            : std::max<qint64>(32, QImage::toPixelFormat(format).bitsPerPixel());
    return (size.width() * bits + 31) / 32 * 4 * size.height();
}

// Qt's allocation limit in bytes; nullopt when the program lifted it.
std::optional<qint64> allocationLimit() {
    const int megabytes = QImageReader::allocationLimit();
    return megabytes > 0 ? std::optional<qint64>(megabytes * kMegabyte) : std::nullopt;
}

// Lifts Qt's process-wide allocation limit while it lives. The program
// reads its pictures on one thread, one at a time, so no other reading
// meets the lifted limit.
class LiftedLimit {
public:
    explicit LiftedLimit(int megabytes) : previous(QImageReader::allocationLimit()) {
        QImageReader::setAllocationLimit(megabytes);
    }
    ~LiftedLimit() { QImageReader::setAllocationLimit(previous); }
    LiftedLimit(const LiftedLimit&) = delete;
    LiftedLimit& operator=(const LiftedLimit&) = delete;

private:
    int previous;
};
} // namespace

QImage PictureFile::read(const QString& path, const QSize& atMost) {
    // Qt warns about a reader without a file name.
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    const QSize own = reader.size();
    if (!own.isValid())
        return reader.read();
    const QImage::Format format = reader.imageFormat();
    QSize size = atMost.isValid() ? own.boundedTo(atMost.expandedTo(QSize(1, 1))) : own;
    const std::optional<qint64> limit = allocationLimit();
    if (limit && countedBytes(size, format) > *limit) {
        // A little under the limit, for the rounding of each side.
        const double scale = std::sqrt(0.99 * double(*limit) / double(countedBytes(size, format)));
        size =
            QSize(std::max(1, int(size.width() * scale)), std::max(1, int(size.height() * scale)));
    }
    if (size != own)
        reader.setScaledSize(size);
    const qint64 whole = countedBytes(own, format);
    std::optional<LiftedLimit> lifted;
    if (limit && whole > *limit && whole <= kMostBytes)
        lifted.emplace(int((whole + kMegabyte - 1) / kMegabyte));
    return reader.read();
}

bool PictureFile::fitsWhole(const QString& path) {
    if (path.isEmpty())
        return true;
    QImageReader reader(path);
    const QSize own = reader.size();
    const std::optional<qint64> limit = allocationLimit();
    return !own.isValid() || !limit || countedBytes(own, reader.imageFormat()) <= *limit;
}

} // namespace brevoria
