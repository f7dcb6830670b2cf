#pragma once

#include "controls/ThumbBarStyle.h"

namespace brevoria {

// Look of the styled tables that the toolkit takes from the style: the grid
// line colour and the scroll bars, whose track is not painted and whose
// thumb is a translucent rounded block of fixed size (15 x 25) wherever
// the bar puts it. Arrow buttons stay as the platform draws them.
class ColorTableStyle : public ThumbBarStyle {
    Q_OBJECT
public:
    static constexpr int ThumbHeight = 25;

    explicit ColorTableStyle(const QColor& thumbColor, QObject* parent = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace brevoria
