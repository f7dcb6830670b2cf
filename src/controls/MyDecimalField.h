#pragma once

#include "controls/RoundedField.h"
#include "controls/SelectOnEntry.h"

namespace brevoria {

// Right-aligned number field: shows its text unchanged until it loses the
// focus, then rewrites it as the locale's two-decimal number (text that does
// not read as a number becomes 0). Entering it selects the whole text.
class MyDecimalField : public RoundedField {
    Q_OBJECT
public:
    explicit MyDecimalField(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {200, 22}; }

    // Whether the field is handling a key press: a change of its text then
    // is the key's, and the key's release follows. A change at any other
    // time (a paste, cut or undo from the context menu, a middle-click
    // paste, a drop) has no key release of its own.
    bool handlingKeyPress() const { return m_handlingKeyPress; }

signals:
    // The text was rewritten as the two-decimal number on focus loss.
    void reformatted();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    SelectOnEntry m_select;
    bool m_handlingKeyPress = false;
};

} // namespace brevoria
