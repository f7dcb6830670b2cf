#pragma once

#include <QColor>

namespace brevoria {

// The program's own fixed colours (the windows that keep their own colours
// and the built-in button faces), named once here. Several windows give one
// of these values to things that have nothing else in common; each name
// lists them, and the place that borrows a value says so.
class ProgramColors {
public:
    // The dark slate of button faces, the main window's left column and
    // its idle section buttons, and the product editor's body.
    static constexpr QColor slate{52, 73, 94};
    // The lighter slate at the top of the dialogs' button faces and of the
    // main window's Theme and Wizard buttons.
    static constexpr QColor slateLight{70, 105, 140};
    // The top of the record lists' toolbar buttons.
    static constexpr QColor toolbarTop{66, 104, 142};
    // Day buttons of the date picker; the same two blues run down the
    // record list's toolbar band, the chosen section button, the wizard's
    // buttons and the invoice editor's OK and CANCEL, and the darker one is
    // the record grids' header.
    static constexpr QColor dayTop{13, 158, 231};
    static constexpr QColor dayBottom{7, 121, 180};
    // The selected rows of the styled tables and the prototype's chosen
    // section; a new gradient panel starts with the same blue.
    static constexpr QColor selectionBlue{0, 154, 205};
};

} // namespace brevoria
