#include "controls/ColorTableStyle.h"

#include "controls/PlatformColors.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace brevoria {

namespace {
// A private instance of the application's style as the base: a proxy owns its base.
QStyle* applicationStyleCopy() {
    return QStyleFactory::create(QApplication::style()->name());
}
} // namespace

ColorTableStyle::ColorTableStyle(const QColor& thumbColor, QObject* parent)
    : QProxyStyle(applicationStyleCopy()), THUMB_COLOR(thumbColor), m_gridColor(201, 201, 201) {
    setParent(parent);
}

int ColorTableStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                 const QWidget* widget) const {
    // The bar is at least as wide as the thumb, so that it does not clip it.
    if (metric == PM_ScrollBarExtent)
        return qMax(QProxyStyle::pixelMetric(metric, option, widget), int(ThumbWidth));
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int ColorTableStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                               QStyleHintReturn* returnData) const {
    if (hint == SH_Table_GridLineColor)
        return int(m_gridColor.rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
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
    arrows.subControls = bar->subControls & (SC_ScrollBarAddLine | SC_ScrollBarSubLine);
    if (arrows.subControls != SC_None)
        QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
    if (!(bar->subControls & SC_ScrollBarSlider) || bar->maximum <= bar->minimum)
        return;

    const QRect thumb = subControlRect(control, bar, SC_ScrollBarSlider, widget);
    const bool hover =
        (bar->state & State_MouseOver) && (bar->activeSubControls & SC_ScrollBarSlider);
    const int alpha = hover ? AlphaHover : AlphaNormal;
    const bool vertical = bar->orientation == Qt::Vertical;
    const int w = qMax(vertical ? ThumbWidth : thumb.width() - 2, ThumbWidth);
    const int h = vertical ? qMax(thumb.height() - 2, 15) : 15;
    QColor fill = THUMB_COLOR;
    fill.setAlpha(alpha);
    painter->save();
    PlatformColors::setRenderHint(*painter);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(QRectF(thumb.x() + 1, thumb.y() + 1, w - 1, h), 5, 5);
    painter->restore();
}

} // namespace brevoria
