#include "base/Resources.h"

// Q_INIT_RESOURCE cannot stand inside a namespace.
static void initBrevoriaResources() {
    Q_INIT_RESOURCE(resources);
}

namespace brevoria {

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
    return QPixmap(path(name));
}

QIcon Resources::icon(const QString& name) {
    load();
    return QIcon(path(name));
}

} // namespace brevoria
