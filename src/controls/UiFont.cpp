#include "controls/UiFont.h"

namespace brevoria {

QFont UiFont::make(const QString& family, int pixelSize, bool bold, bool italic) {
    QFont font(family);
    // Families missing here (Tahoma, Segoe UI, SansSerif) fall back to a sans face.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont UiFont::resized(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace brevoria
