#pragma once

#include "dialogs/EditorValues.h"

#include <QString>

namespace brevoria {

// The class-wide parameters of one editor class. Each editor inherits its own
// instantiation (EditorParameters<frmAddTax>, ...), so every class keeps its
// own set, reached as frmAddTax::psActionSQL and so on. The record list sets
// psActionSQL (and piID for "UPDATE") before construction and reads bOK after
// exec(); the editor resets none of them when it opens.
template <class Editor> class EditorParameters {
public:
    // "INSERT" adds a row, "UPDATE" changes row piID.
    static inline QString psActionSQL;
    static inline int piID = 0;
    // True after OK saved, false after Cancel; Escape and the close control
    // leave it as it was.
    static inline bool bOK = false;

protected:
    // Every editor's constructor passes through here, so each editor class
    // in the program enrols its values once, before main().
    EditorParameters() { static_cast<void>(&enrolled); }

private:
    static inline const bool enrolled = EditorValues::enrol({&psActionSQL, &piID, &bOK});
};

} // namespace brevoria
