#pragma once

#include <QColor>

namespace brevoria::test {

// Distinct colours that no stored row holds, to see which ones a load replaced.
QColor marker(int i);
// Puts the seven markers in the theme cache, in column order.
void setMarkers();

} // namespace brevoria::test
