#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

namespace brevoria {

// The seven process-wide theme colours of the dialogs, their loading from
// tblTheme row 1 and their storing there. Applying them to a window is the
// theme rule (ThemeRule) of the dialogs layer.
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

    // The colour columns of tblTheme, in the order of loading and storing;
    // each is named like its class-wide value.
    static QStringList columns();
    // The seven class-wide colours in that order.
    static QList<QColor> colors();
    // Replaces the seven class-wide colours (in that order).
    static void setColors(const QList<QColor>& colors);
    // Writes seven colours (in that order) to tblTheme row 1 in one UPDATE
    // through the statement builder; throws DatabaseError. The class-wide
    // colours are left as they are.
    static void store(const QList<QColor>& colors);

    // Stored form of a colour: the signed decimal text of its 32-bit ARGB value.
    static QString colorText(const QColor& color);
};

} // namespace brevoria
