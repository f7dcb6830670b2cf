#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace brevoria {

class ColorPanel;

// The theme rule each themed window applies once while it is built (its
// SetMyTheme): header, body and the body's direct children take the
// current theme colours.
class ThemeRule {
public:
    // headerBand may be null (then headerLabel gets the header background
    // and text colour), headerLabel may be null (no header). body is a
    // ColorPanel (three stops) or a plain widget (background). Only direct
    // children of body are touched: labels whose text is not
    // exceptedLabelText, and jtButtons.
    static void SetMyTheme(ColorPanel* headerBand, QLabel* headerLabel, QWidget* body,
                           const QString& exceptedLabelText);
};

} // namespace brevoria
