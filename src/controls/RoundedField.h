#pragma once

#include <QColor>

class QLineEdit;
class QWidget;

namespace brevoria {

// The rounded look shared by myTextBox and MyDecimalField: a filled rounded
// background under the ordinary field, and a transparent base so the
// platform paints no background of its own.
class RoundedField {
public:
    // The fully transparent colour the fields give the platform as background.
    static QColor transparentBase() { return QColor(125, 0, 0, 0); }

    // Makes the field transparent (opaque false) or gives back the platform's base.
    static void setOpaque(QLineEdit* field, bool opaque);
    // Fills the rounded background and draws its outline; arc is the corner
    // diameter, as the fields store it.
    static void paintBackground(QWidget* field, const QColor& fill, int arc);
};

} // namespace brevoria
