#include "controls/jtGrid.h"

namespace brevoria {

ColorTable::Look jtGrid::jtGridLook() {
    return {20,
            18,
            QFont(QStringLiteral("Arial"), 12),
            QColor(215, 222, 232),
            false,
            QFont(QStringLiteral("Tahoma"), 14),
            QFont(QStringLiteral("SansSerif"), 14),
            true};
}

jtGrid::jtGrid(QWidget* parent) : ColorTable(jtGridLook(), parent) {}

} // namespace brevoria
