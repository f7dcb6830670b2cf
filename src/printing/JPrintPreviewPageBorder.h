#pragma once

#include <QMargins>

class QWidget;

namespace brevoria {

// A page border that only reserves room round a page and draws nothing:
// the border width on the top and left, and the shadow distance added to
// it on the bottom and (two thirds of it, rounded up) on the right.
class JPrintPreviewPageBorder {
public:
    JPrintPreviewPageBorder();
    // The argument is not used: this is the border (1, 5) as well.
    explicit JPrintPreviewPageBorder(int unused);
    JPrintPreviewPageBorder(int borderWidth, int distance);

    // The same insets for every widget it surrounds.
    QMargins getBorderInsets(const QWidget* component) const;

    int getDistance() const { return distance; }
    int getBorderWidth() const { return borderWidth; }

private:
    QMargins insets;
    int distance = 0;
    int borderWidth = 0;
};

} // namespace brevoria
