#pragma once

#include <QColor>
#include <QPainter>

namespace brevoria {

// The platform's named colours and the one rendering hint of the program's
// painted controls, chosen once here. Fixed text, edge and panel colours of
// the painted controls come only from this set (the classic named colours
// of desktop toolkits), each role naming its colour below.
class PlatformColors {
public:
    static inline const QColor white{255, 255, 255};
    static inline const QColor lightGray{192, 192, 192};
    static inline const QColor gray{128, 128, 128};
    static inline const QColor darkGray{64, 64, 64};
    static inline const QColor black{0, 0, 0};
    static inline const QColor red{255, 0, 0};
    static inline const QColor pink{255, 175, 175};
    static inline const QColor orange{255, 200, 0};
    static inline const QColor yellow{255, 255, 0};
    static inline const QColor green{0, 255, 0};
    static inline const QColor magenta{255, 0, 255};
    static inline const QColor cyan{0, 255, 255};
    static inline const QColor blue{0, 0, 255};

    // Roles (each one of the named colours above), grouped by control.

    // Painted buttons and section buttons (jtButton, MyCoolorButton, MyMenuButton).
    static inline const QColor initialButtonText = black;
    static inline const QColor buttonFocusText = orange;
    static inline const QColor sectionButtonText = white;
    static inline const QColor glossyFocusText = blue;
    static inline const QColor glossyBlurText = black;
    static inline const QColor badgeEdge = white;

    // Entry fields and the rounded combo box (myTextBox, MyDecimalField, MyComboBox).
    static inline const QColor fieldOutline = gray;
    static inline const QColor comboOutline = lightGray;
    // Styled tables (ColorTable, jtGrid): scroll-bar thumb (also the header's
    // own text colour), the default cell renderer's text, the header cell edge.
    static inline const QColor tableThumb = gray;
    static inline const QColor tableDefaultText = black;
    static inline const QColor tableHeaderEdge = lightGray;
    // Date picker (MyCalendar): content panel and day-grid panel.
    static inline const QColor calendarBackground = lightGray;
    static inline const QColor calendarGridBackground = white;
    // Pieces no window places: the grey-band scroll pane's edge, the button
    // column's focus border, the gradient label's two colours and the
    // outline of the two-cornered border.
    static inline const QColor bandEdge = lightGray;
    static inline const QColor buttonColumnFocus = blue;
    static inline const QColor gradientLabelStart = white;
    static inline const QColor gradientLabelEnd = lightGray;
    static inline const QColor kamabokoOutline = gray;

    // Every painted control sets antialiasing, and nothing else, before it paints.
    static void setRenderHint(QPainter& painter) { painter.setRenderHint(QPainter::Antialiasing); }
};

} // namespace brevoria
