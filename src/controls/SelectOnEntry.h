#pragma once

class QFocusEvent;
class QLineEdit;
class QMouseEvent;

namespace brevoria {

// A field's whole text selected when the field is entered, so that typing
// replaces it; also when a click brings the focus, which would otherwise
// drop the selection again.
class SelectOnEntry {
public:
    // Call after the field's own focus-in handling.
    void focusIn(QLineEdit* field, const QFocusEvent* event);
    // True when the press is the click that brought the focus: it is taken
    // and the field does not see it.
    bool takesPress(QMouseEvent* event);
    // The focus left: the next press is an ordinary one.
    void reset() { m_keepSelectionOnPress = false; }

private:
    bool m_keepSelectionOnPress = false;
};

} // namespace brevoria
