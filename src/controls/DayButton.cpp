#include "controls/DayButton.h"

#include <QPainter>

namespace brevoria {

DayButton::DayButton(int day, QWidget* parent) : jtButton(QString(), parent), m_day(day) {
    setAutoDefault(false);
    setDefault(false);
    setAccessibleName(QString::number(day));
}

void DayButton::paintEvent(QPaintEvent* event) {
    // The face comes from jtButton; its centred label is left empty so the
    // number can stand right-aligned (margins 0, 0, 0, 2).
    jtButton::paintEvent(event);
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(foreground());
    painter.drawText(rect().adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(m_day));
}

} // namespace brevoria
