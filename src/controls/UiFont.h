#pragma once

#include <QFont>
#include <QString>

namespace brevoria {

// Fonts of the program's windows. Sizes are pixels: the windows' fixed
// bounds were drawn for text whose size equals its pixel height, and a
// point size would grow with the screen's resolution and overflow them.
class UiFont {
public:
    static QFont make(const QString& family, int pixelSize, bool bold = false, bool italic = false);
    // The same font at another pixel size (family and style kept).
    static QFont resized(QFont font, int pixelSize);
};

} // namespace brevoria
