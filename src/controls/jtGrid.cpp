/*
 * Fills a ColorTable look with fixed sizes, three fonts, a grid colour and two flags, and passes
 * it to the base constructor, so every jtGrid starts alike.
 */
#include "controls/jtGrid.h"

#include "controls/UiFont.h"

namespace brevoria {

ColorTable::Look jtGrid::jtGridLook() {
    return {20,
            18,
            UiFont::make(QStringLiteral("Arial"), 12),
            QColor(215, 222, 232),
            false,
            UiFont::make(QStringLiteral("Tahoma"), 14),
            UiFont::make(QStringLiteral("SansSerif"), 14),
            true};
}

jtGrid::jtGrid(QWidget* parent) : ColorTable(jtGridLook(), parent) {}

} // namespace brevoria
