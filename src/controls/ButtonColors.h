#pragma once

#include <QColor>

namespace brevoria {

// The colours of a jtButton's face as one value: its gradient, its roll-over
// gradient and its text. jtButton::setColors applies all of them at once.
struct ButtonColors {
    QColor top;
    QColor bottom;
    QColor rollOverTop;
    QColor rollOverBottom;
    QColor text;

    // A button whose roll-over runs the gradient reversed (bottom to top).
    static ButtonColors reversedRollOver(const QColor& top, const QColor& bottom,
                                         const QColor& text) {
        return {top, bottom, bottom, top, text};
    }
};

} // namespace brevoria
