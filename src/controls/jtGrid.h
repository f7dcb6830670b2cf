#pragma once

#include "controls/ColorTable.h"

namespace brevoria {

// The older variant of the styled grid, used by the prototype main window:
// smaller header and rows, other fonts and grid colour, and a default cell
// renderer with the platform's own colours and focus frame.
class jtGrid : public ColorTable {
    Q_OBJECT
public:
    explicit jtGrid(QWidget* parent = nullptr);

private:
    static Look jtGridLook();
};

} // namespace brevoria
