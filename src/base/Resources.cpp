#include "base/Resources.h"

#include <QImage>
#include <QImageReader>

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initBrevoriaResources() {
    Q_INIT_RESOURCE(resources);
}

namespace brevoria {

namespace {
// The program's pictures are PNG files: naming the format spares asking
// every image plugin (loading each) whether it reads the file. Anything else
// is read the general way.
QImage readPicture(const QString& path) {
    QImageReader reader(path, QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    return image.isNull() ? QImageReader(path).read() : image;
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

QPixmap Resources::pixmap(const QString& name) {
    load();
    // The same conversion QPixmap applies to a picture it reads itself.
    return QPixmap::fromImage(readPicture(path(name)));
}

QIcon Resources::icon(const QString& name) {
    load();
    return QIcon(path(name));
}

} // namespace brevoria
