#pragma once

#include "controls/jtButton.h"

namespace brevoria {

// A day of the date picker: a small jtButton whose number stands at the
// right, two pixels from the edge.
class DayButton : public jtButton {
    Q_OBJECT
public:
    explicit DayButton(int day, QWidget* parent = nullptr);

    int day() const { return m_day; }

protected:
    void paintLabel(QPainter& painter, const QRect& area) override;

private:
    int m_day;
};

} // namespace brevoria
