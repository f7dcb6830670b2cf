#pragma once

#include <QMargins>

class QPainter;
class QWidget;

namespace brevoria {

// Rounded outline of the program's combo box; the corners outside the
// outline take the parent's background, so they look like the surface beneath.
class RoundedCornerBorder {
public:
    static constexpr int Arc = 12;

    // Top 4, left 8, bottom 4, right 8.
    QMargins getBorderInsets(const QWidget* component = nullptr) const;
    QMargins& getBorderInsets(const QWidget* component, QMargins& insets) const;
    void paintBorder(const QWidget* component, QPainter& painter, int x, int y, int width,
                     int height) const;
};

} // namespace brevoria
