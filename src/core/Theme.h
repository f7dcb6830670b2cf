#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace brevoria {

class ColorPanel;

// The seven process-wide theme colours of the dialogs and the theme rule
// that each themed window applies once while it is built.
class Theme {
public:
    Theme() = default;

    // Replaces the colours with those of tblTheme row 1, in the order below.
    // Stops at the first colour that cannot be read or converted: earlier
    // colours keep their new values, it and the later ones their old ones.
    // Throws DatabaseError or NumberFormatError; the caller logs it.
    void UcitajTheme();

    static inline QColor pcHeaderBackground{62, 156, 218};
    static inline QColor pcHeaderForeground{255, 255, 255};
    static inline QColor pcFormBackground{255, 255, 255};
    static inline QColor pcFormForeground{0, 78, 145};
    static inline QColor pcButtonTopColor{70, 105, 140};
    static inline QColor pcButtonBottomColor{52, 73, 94};
    static inline QColor pcButtonForeground{255, 255, 255};

    // The theme rule. headerBand may be null (then headerLabel gets the
    // header background and text colour), headerLabel may be null (no
    // header). body is a ColorPanel (three stops) or a plain widget
    // (background). Only direct children of body are touched: labels whose
    // text is not exceptedLabelText, and jtButtons.
    static void SetMyTheme(ColorPanel* headerBand, QLabel* headerLabel, QWidget* body,
                           const QString& exceptedLabelText);

    // Stored form of a colour: the signed decimal text of its 32-bit ARGB value.
    static QString colorText(const QColor& color);
};

} // namespace brevoria
