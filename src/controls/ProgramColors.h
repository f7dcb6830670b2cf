#pragma once

#include <QColor>

namespace brevoria {

// The program's own fixed colours (the windows that keep their own colours
// and the built-in button faces), named once here.
class ProgramColors {
public:
    // The dark slate of button faces and the main window's left column.
    static inline const QColor slate{52, 73, 94};
    // The lighter slate at the top of the dialogs' button faces.
    static inline const QColor slateLight{70, 105, 140};
    // The top of the record lists' toolbar buttons.
    static inline const QColor toolbarTop{66, 104, 142};
    // Day buttons of the date picker.
    static inline const QColor dayTop{13, 158, 231};
    static inline const QColor dayBottom{7, 121, 180};
    // The header band of the record lists and the main window.
    static inline const QColor headerBlue{0, 154, 205};
};

} // namespace brevoria
