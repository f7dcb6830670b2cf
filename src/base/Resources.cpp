#include "base/Resources.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QMutexLocker>
#include <optional>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initBrevoriaResources() {
    Q_INIT_RESOURCE(resources);
}

namespace brevoria {

namespace {
// Pictures decoded ahead of their first use, by name.
struct Decoded {
    QMutex mutex;
    QHash<QString, QImage> images;
};

Decoded& decoded() {
    static Decoded d;
    return d;
}

// The program's pictures are PNG files: naming the format spares asking
// every image plugin (loading each) whether it reads the file. Anything else
// is read the general way.
QImage readPicture(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    return image.isNull() ? QImageReader(path).read() : image;
}

std::optional<QImage> predecoded(const QString& name) {
    Decoded& d = decoded();
    const QMutexLocker lock(&d.mutex);
    const auto it = d.images.constFind(name);
    if (it == d.images.constEnd())
        return std::nullopt;
    return *it;
}
} // namespace

void Resources::load() {
    static const bool loaded = [] {
        initBrevoriaResources();
        return true;
    }();
    Q_UNUSED(loaded);
}

QString Resources::path(const QString& name) {
    return QStringLiteral(":/icons/") + name;
}

void Resources::preload(const QStringList& names) {
    load();
    Decoded& d = decoded();
    for (const QString& name : names) {
        // One picture at a time, so that a reader waits for at most one.
        const QMutexLocker lock(&d.mutex);
        if (!d.images.contains(name))
            d.images.insert(name, readPicture(path(name)));
    }
}

QPixmap Resources::pixmap(const QString& name) {
    load();
    // The same conversion QPixmap applies to a picture it reads itself.
    if (const std::optional<QImage> image = predecoded(name))
        return QPixmap::fromImage(*image);
    return QPixmap::fromImage(readPicture(path(name)));
}

QIcon Resources::icon(const QString& name) {
    load();
    // A picture that could not be read keeps the icon Qt makes of its path.
    if (const std::optional<QImage> image = predecoded(name); image && !image->isNull())
        return QIcon(QPixmap::fromImage(*image));
    return QIcon(path(name));
}

} // namespace brevoria
