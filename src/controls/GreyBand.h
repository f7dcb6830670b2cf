#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QRect>

namespace brevoria {

// The two-tone grey face of the light table header and of the scroll panes
// that paint a header band: light grey to mid grey over the upper half,
// then from mid grey down towards a darker grey over the lower half.
class GreyBand {
public:
    static inline const QColor COLOR_1{248, 248, 248};
    static inline const QColor COLOR_2{234, 234, 234};
    static inline const QColor COLOR_3{234, 234, 234};
    static inline const QColor COLOR_4{218, 218, 218};
    static inline const QColor lineColor{174, 200, 227};

    static void paint(QPainter& painter, const QRect& band) {
        const int half = band.height() / 2;
        QLinearGradient upper(0, band.top(), 0, band.top() + half);
        upper.setColorAt(0, COLOR_1);
        upper.setColorAt(1, COLOR_2);
        QLinearGradient lower(0, band.top() + half, 0, band.top() + band.height());
        lower.setColorAt(0, COLOR_3);
        lower.setColorAt(1, COLOR_4);
        painter.fillRect(QRect(band.left(), band.top(), band.width(), half), upper);
        painter.fillRect(QRect(band.left(), band.top() + half, band.width(), band.height() - half),
                         lower);
    }
};

} // namespace brevoria
