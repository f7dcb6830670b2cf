#pragma once

#include "controls/ProgramColors.h"

#include <QColor>
#include <QWidget>

namespace brevoria {

// Panel with a three-stop vertical gradient (top, half height, bottom) and no
// plain background of its own. The setters only store; the colours show at
// the next painting.
class ColorPanel : public QWidget {
    Q_OBJECT
public:
    explicit ColorPanel(QWidget* parent = nullptr);

    void setColor1(const QColor& color) { color1 = color; }
    QColor getColor1() const { return color1; }
    void setColor2(const QColor& color) { color2 = color; }
    QColor getColor2() const { return color2; }
    void setColor3(const QColor& color) { color3 = color; }
    QColor getColor3() const { return color3; }
    // All three stops: a flat panel.
    void setColors(const QColor& color) { color1 = color2 = color3 = color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color1 = ProgramColors::selectionBlue;
    QColor color2 = ProgramColors::selectionBlue;
    QColor color3 = ProgramColors::selectionBlue;
};

} // namespace brevoria
