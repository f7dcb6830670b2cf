#include "controls/ColorMenuButton.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace brevoria {

ColorMenuButton::ColorMenuButton(QWidget* parent)
    : QPushButton(QStringLiteral("Gradient Button"), parent) {
    setAttribute(Qt::WA_Hover, true);
}

void ColorMenuButton::paintEvent(QPaintEvent* /*event*/) {
    const int w = width();
    const int hh = height();
    const int h = hh / 2;

    const auto band = [](const QColor& from, int y0, const QColor& to, int y1) {
        QLinearGradient gradient(0, y0, 0, y1);
        gradient.setColorAt(0, from);
        gradient.setColorAt(1, to);
        return QBrush(gradient);
    };
    QBrush upper;
    QBrush lower;
    if (isDown()) {
        upper = lower = QBrush(color2);
    } else if (underMouse()) {
        upper = QBrush(color3);
        lower = band(color3, h, color4, hh);
    } else {
        upper = band(color1, 0, color2, h);
        lower = band(color2, h, color3, hh);
    }

    QPainter painter(this);
    // The lower band covers the upper fill's last eight rows, as on the section button.
    painter.fillRect(QRect(0, 0, w, h + 8), upper);
    painter.fillRect(QRect(0, h, w, h), lower);

    // The platform's text and border go on top of the face.
    QStyleOptionButton option;
    initStyleOption(&option);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.lineWidth = 1;
    frame.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &painter, this);
}

} // namespace brevoria
