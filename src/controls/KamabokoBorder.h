#pragma once

class QPainter;
class QPainterPath;
class QWidget;

namespace brevoria {

// Border shaped like a fish-cake slice: the top two corners curved, the
// bottom ones square. Outside the outline the component shows its parent's
// background, so the cut corners look like the surface beneath.
class KamabokoBorder {
public:
    // Corner arc, as on the combo box's rounded border.
    static constexpr int Arc = 12;

    // The outline within x, y, width - 1, height - 1.
    static QPainterPath outline(int x, int y, int width, int height);
    void paintBorder(const QWidget* component, QPainter& painter, int x, int y, int width,
                     int height) const;
};

} // namespace brevoria
