/*
 * Scroll-bar style of the styled table, with a fixed grid colour: the bar is widened to fit the
 * thumb, subControlRect places a thumb of fixed size along the groove and derives the page areas
 * around it, and drawComplexControl paints the platform's arrow buttons and then the thumb at that
 * rect, leaving the track unpainted.
 */
#include "controls/ColorTableStyle.h"

#include <QStyleOptionSlider>

namespace brevoria {

ColorTableStyle::ColorTableStyle(const QColor& thumbColor, QObject* parent)
    : ThumbBarStyle(thumbColor, QColor(201, 201, 201), parent) {}

int ColorTableStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    // The bar is at least as wide as the thumb, so that it does not clip it.
    if (metric == PM_ScrollBarExtent)
        return qMax(QProxyStyle::pixelMetric(metric, option, widget), int(ThumbWidth));
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect ColorTableStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl subControl, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar ||
        !(subControl == SC_ScrollBarSlider || subControl == SC_ScrollBarAddPage ||
          subControl == SC_ScrollBarSubPage))
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    const QRect groove = QProxyStyle::subControlRect(control, option, SC_ScrollBarGroove, widget);
    const bool vertical = bar->orientation == Qt::Vertical;
    // The thumb is 15 x 25 whatever the bar would compute: 25 along a
    // vertical bar and 15 along a horizontal one.
    const int along = vertical ? ThumbHeight : ThumbWidth;
    const int grooveLength = vertical ? groove.height() : groove.width();
    // span is the travel left for the thumb, clamped at 0 when the groove is shorter than it;
    // sliderPositionFromValue maps the value onto 0..span. A 200-pixel vertical groove gives span
    // 175, and a value midway through its range puts the thumb near 87.
    const int span = qMax(0, grooveLength - along);
    const int pos = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, span,
                                            bar->upsideDown);
    const QRect slider = vertical ? QRect(groove.x(), groove.y() + pos, ThumbWidth, ThumbHeight)
                                  : QRect(groove.x() + pos, groove.y(), ThumbWidth, ThumbHeight);
    switch (subControl) {
    case SC_ScrollBarSlider:
        return visualRect(bar->direction, bar->rect, slider);
    case SC_ScrollBarSubPage:
        return visualRect(bar->direction, bar->rect,
                          vertical ? QRect(groove.x(), groove.y(), groove.width(), pos)
                                   : QRect(groove.x(), groove.y(), pos, groove.height()));
    // The add page runs from just past the thumb to the groove's end: with groove rows 0..199 and
    // pos 87 the thumb covers 87..111 and the page starts at 112 with height 88. visualRect
    // mirrors each area for right-to-left bars.
    default: // SC_ScrollBarAddPage
        return visualRect(bar->direction, bar->rect,
                          vertical ? QRect(groove.x(), slider.bottom() + 1, groove.width(),
                                           groove.bottom() - slider.bottom())
                                   : QRect(slider.right() + 1, groove.y(),
                                           groove.right() - slider.right(), groove.height()));
    }
}

void ColorTableStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                         QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Arrow buttons as the platform draws them; no track.
    QStyleOptionSlider arrows(*bar);
    // Only the arrow sub-controls go to the base style, so it paints no groove or page areas.
    arrows.subControls = bar->subControls & (SC_ScrollBarAddLine | SC_ScrollBarSubLine);
    if (arrows.subControls != SC_None)
        QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
    if (!(bar->subControls & SC_ScrollBarSlider) || bar->maximum <= bar->minimum)
        return;

    const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    // With the thumb's 25-pixel height this passes 23.
    paintThumb(*painter, *bar, thumb, qMax(thumb.height() - 2, 15));
}

} // namespace brevoria
