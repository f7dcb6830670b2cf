#include "controls/DayButton.h"

#include <QPainter>

namespace brevoria {

DayButton::DayButton(int day, QWidget* parent)
    : jtButton(QString::number(day), parent), m_day(day) {
    setAutoDefault(false);
    setDefault(false);
}

void DayButton::paintLabel(QPainter& painter, const QRect& /*area*/) {
    // The number stands at the right, two pixels from the edge, instead of
    // in the centre of the button's own margins.
    painter.setFont(font());
    painter.setPen(foreground());
    painter.drawText(rect().adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, text());
}

} // namespace brevoria
