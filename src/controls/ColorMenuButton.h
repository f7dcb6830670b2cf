#pragma once

#include <QColor>
#include <QPushButton>

namespace brevoria {

// Four-colour variant of the section button, without a status badge: two
// gradient bands (first to second, second to third colour); under the
// pointer a flat upper band in the third colour over a third-to-fourth
// lower band; pressed, both bands flat in the second colour. The setters
// only store; the colours show at the next painting.
class ColorMenuButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColorMenuButton(QWidget* parent = nullptr);

    void setColor1(const QColor& color) { color1 = color; }
    QColor getColor1() const { return color1; }
    void setColor2(const QColor& color) { color2 = color; }
    QColor getColor2() const { return color2; }
    void setColor3(const QColor& color) { color3 = color; }
    QColor getColor3() const { return color3; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color1{61, 136, 218};
    QColor color2{214, 230, 50};
    QColor color3{100, 100, 148};
    QColor color4{35, 160, 200};
};

} // namespace brevoria
