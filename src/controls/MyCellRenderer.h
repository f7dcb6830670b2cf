#pragma once

#include <QColor>
#include <QFont>
#include <QLinearGradient>

class QPainter;
class QRect;
class QString;

namespace brevoria {

// Header cell renderer of the styled tables: a vertical gradient that runs
// from the top colour to the bottom colour over SIDE pixels and back, an
// edge on the top and right, a bottom line and the centred title. It keeps
// the colours it was built with.
class MyCellRenderer {
public:
    static constexpr int SIDE = 25;
    static inline const QColor crtCOLOR_1{174, 200, 227};
    static inline const QColor crtCOLOR_2{174, 200, 227};

    MyCellRenderer(const QColor& top, const QColor& bottom, const QColor& foreground,
                   const QFont& labelFont);

    void paint(QPainter& painter, const QRect& cell, const QString& text) const;

    QColor top() const { return m_top; }
    QColor bottom() const { return m_bottom; }
    QColor foreground() const { return m_foreground; }
    const QFont& labelFont() const { return m_labelFont; }

private:
    QColor m_top;
    QColor m_bottom;
    QColor m_foreground;
    QFont m_labelFont;
    QColor bb;
};

} // namespace brevoria
