#pragma once

#include <QColor>
#include <QProxyStyle>

class QStyleOptionSlider;

namespace brevoria {

// What the styled tables' looks share: a proxy over a private copy of the
// application's style that gives the grid line colour (the toolkit takes
// it from the style) and paints the scroll bars' translucent rounded thumb.
class ThumbBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int ThumbWidth = 15;
    static constexpr int AlphaNormal = 100;
    static constexpr int AlphaHover = 150;

    void setGridColor(const QColor& color) { m_gridColor = color; }
    QColor gridColor() const { return m_gridColor; }
    QColor thumbColor() const { return THUMB_COLOR; }

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

protected:
    ThumbBarStyle(const QColor& thumbColor, const QColor& gridColor, QObject* parent);

    // The thumb at the bar's slider rectangle, more opaque under the mouse
    // pointer; verticalHeight is its height on a vertical bar (a horizontal
    // bar's thumb is 15 high).
    void paintThumb(QPainter& painter, const QStyleOptionSlider& bar, const QRect& thumb,
                    int verticalHeight) const;

private:
    QColor THUMB_COLOR;
    QColor m_gridColor;
};

} // namespace brevoria
