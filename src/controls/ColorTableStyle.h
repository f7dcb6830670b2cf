#pragma once

#include <QColor>
#include <QProxyStyle>

namespace brevoria {

// Look of the styled tables that the toolkit takes from the style: the grid
// line colour and the scroll bars, whose track is not painted and whose
// thumb is a translucent rounded block of fixed size (15 x 25) wherever
// the bar puts it. Arrow buttons stay as the platform draws them.
class ColorTableStyle : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int ThumbWidth = 15;
    static constexpr int ThumbHeight = 25;
    static constexpr int AlphaNormal = 100;
    static constexpr int AlphaHover = 150;

    explicit ColorTableStyle(const QColor& thumbColor, QObject* parent = nullptr);

    void setGridColor(const QColor& color) { m_gridColor = color; }
    QColor gridColor() const { return m_gridColor; }
    QColor thumbColor() const { return THUMB_COLOR; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    QColor THUMB_COLOR;
    QColor m_gridColor;
};

} // namespace brevoria
