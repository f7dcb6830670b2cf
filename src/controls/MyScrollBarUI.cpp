/*
 * Computes the scroll bar's sub-control rectangles itself and paints only the thumb; every other
 * control, and any option that is not a slider option, goes to the proxied style. subControlRect
 * sizes the thumb in proportion to the page step and places it along the bar. drawComplexControl
 * asks subControlRect for the slider rectangle and hands it to paintThumb.
 */
#include "controls/MyScrollBarUI.h"

#include <QStyleOptionSlider>

namespace brevoria {

MyScrollBarUI::MyScrollBarUI(const QColor& thumbColor, QObject* parent)
    : ThumbBarStyle(thumbColor, QColor(215, 222, 232), parent) {}

QRect MyScrollBarUI::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl subControl, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);

    // The arrow buttons have no content and no border, so no size: the
    // groove is the whole bar.
    const QRect groove = bar->rect;
    const bool vertical = bar->orientation == Qt::Vertical;
    const int length = vertical ? groove.height() : groove.width();
    const int range = bar->maximum - bar->minimum;
    // The style's minimum thumb length is capped at the bar's length, so the qBound below never
    // gets a lower bound above its upper bound.
    const int minimum = qMin(length, pixelMetric(PM_ScrollBarSliderMin, bar, widget));
    int along = length;
    // With nothing to scroll (range 0) the thumb fills the whole length. Example: length 200,
    // pageStep 10, range 90 gives 200*10/100 = 20 pixels, raised to the style's minimum if that is
    // larger; the qint64 product cannot overflow an int.
    if (range > 0) {
        const qint64 proportional =
            qint64(length) * bar->pageStep / (qint64(range) + bar->pageStep);
        along = qBound(minimum, int(proportional), length);
    }
    // The thumb's position is mapped into the room it can travel, 0 to length-along; for length
    // 200 and a 20-pixel thumb at the middle value that is 90. upsideDown reverses the direction.
    const int pos = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition,
                                            length - along, bar->upsideDown);
    const QRect slider =
        vertical ? QRect(0, pos, groove.width(), along) : QRect(pos, 0, along, groove.height());
    QRect result;
    switch (subControl) {
    // The arrow buttons get an empty rectangle, so they take no room and receive no clicks.
    case SC_ScrollBarAddLine:
    case SC_ScrollBarSubLine:
        return {};
    case SC_ScrollBarGroove:
        return groove;
    case SC_ScrollBarSlider:
        result = slider;
        break;
    // The two page areas are the parts of the groove before and after the thumb, where a click
    // pages up or down.
    case SC_ScrollBarSubPage:
        result = vertical ? QRect(0, 0, groove.width(), pos) : QRect(0, 0, pos, groove.height());
        break;
    case SC_ScrollBarAddPage:
        result = vertical ? QRect(0, slider.bottom() + 1, groove.width(),
                                  groove.height() - slider.bottom() - 1)
                          : QRect(slider.right() + 1, 0, groove.width() - slider.right() - 1,
                                  groove.height());
        break;
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    // Only the thumb and page rectangles are mirrored for right-to-left layouts; the groove and
    // the empty arrow rectangles return unchanged above.
    return visualRect(bar->direction, bar->rect, result);
}

void MyScrollBarUI::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // No track and nothing for the arrow buttons: only the thumb.
    if (!(bar->subControls & SC_ScrollBarSlider) || bar->maximum <= bar->minimum)
        return;
    const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    paintThumb(*painter, *bar, thumb, thumb.height());
}

} // namespace brevoria
