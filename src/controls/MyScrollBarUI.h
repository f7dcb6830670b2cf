#pragma once

#include "controls/ThumbBarStyle.h"

namespace brevoria {

// Look of the light table's scroll bars (and its grid line colour, which
// the toolkit also takes from the style): no track, arrow buttons that
// take no room and show nothing, and a translucent rounded thumb of the
// size the bar computes, painted at its full height.
class MyScrollBarUI : public ThumbBarStyle {
    Q_OBJECT
public:
    explicit MyScrollBarUI(const QColor& thumbColor, QObject* parent = nullptr);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace brevoria
