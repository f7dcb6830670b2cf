#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace brevoria {

// The program's own pictures (":/icons/<name>"). The resource file is
// compiled into the static library, where nothing would otherwise pull it
// in, so every reader goes through here.
class Resources {
public:
    // Registers the pictures once; later calls do nothing.
    static void load();
    static QPixmap pixmap(const QString& name);
    static QIcon icon(const QString& name);
    // ":/icons/<name>"
    static QString path(const QString& name);
};

} // namespace brevoria
