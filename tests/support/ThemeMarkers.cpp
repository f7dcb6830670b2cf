/*
 * Puts seven marker colours into the theme cache, marker(i) being (10+i, 20+i, 30+i) for i from 0
 * to 6.
 */
#include "ThemeMarkers.h"

#include "config/Theme.h"

#include <QList>

namespace brevoria::test {

QColor marker(int i) {
    return QColor(10 + i, 20 + i, 30 + i);
}

void setMarkers() {
    QList<QColor> markers;
    for (int i = 0; i < 7; ++i)
        markers << marker(i);
    Theme::setColors(markers);
}

} // namespace brevoria::test
