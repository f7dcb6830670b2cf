#pragma once

#include <QColor>
#include <QProxyStyle>

namespace brevoria {

// Look of the light table's scroll bars (and its grid line colour, which
// the toolkit also takes from the style): no track, arrow buttons that
// take no room and show nothing, and a translucent rounded thumb of the
// size the bar computes, painted at its full height.
class MyScrollBarUI : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int ThumbWidth = 15;
    static constexpr int AlphaNormal = 100;
    static constexpr int AlphaHover = 150;

    explicit MyScrollBarUI(const QColor& thumbColor, QObject* parent = nullptr);

    void setGridColor(const QColor& color) { m_gridColor = color; }
    QColor gridColor() const { return m_gridColor; }
    QColor thumbColor() const { return THUMB_COLOR; }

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
