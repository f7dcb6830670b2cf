/*
 * Works out a page border's insets once, at construction, from its width and shadow distance, so
 * getBorderInsets only hands back the stored margins.
 */
#include "printing/JPrintPreviewPageBorder.h"

#include <cmath>

namespace brevoria {

JPrintPreviewPageBorder::JPrintPreviewPageBorder() : JPrintPreviewPageBorder(5) {}

JPrintPreviewPageBorder::JPrintPreviewPageBorder(int) : JPrintPreviewPageBorder(1, 5) {}

JPrintPreviewPageBorder::JPrintPreviewPageBorder(int borderWidthIn, int distanceIn)
    : distance(distanceIn), borderWidth(borderWidthIn) {
    // For the default border (1, 5), right is 1 + ceil(3.33) = 5 and bottom is 5 + 1 = 6, giving
    // the insets (1, 1, 5, 6).
    const int right = borderWidth + int(std::ceil(distance / 1.5));
    insets = QMargins(borderWidth, borderWidth, right, distance + borderWidth);
}

QMargins JPrintPreviewPageBorder::getBorderInsets(const QWidget*) const {
    return insets;
}

} // namespace brevoria
