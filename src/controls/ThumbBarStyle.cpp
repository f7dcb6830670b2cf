/*
 * Answers the grid line colour hint from m_gridColor and paints a translucent rounded scroll bar
 * thumb for subclasses. Every other hint and drawing goes to a private copy of the application's
 * style.
 */
#include "controls/ThumbBarStyle.h"

#include "controls/PlatformColors.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace brevoria {

ThumbBarStyle::ThumbBarStyle(const QColor& thumbColor, const QColor& gridColor, QObject* parent)
    // A private instance of the application's style as the base: a proxy owns its base.
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), THUMB_COLOR(thumbColor),
      m_gridColor(gridColor) {
    // QProxyStyle's constructor takes the base style, not a parent, so the parent is set
    // afterwards.
    setParent(parent);
}

int ThumbBarStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const {
    // The hint carries the colour as its packed ARGB value.
    if (hint == SH_Table_GridLineColor)
        return int(m_gridColor.rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ThumbBarStyle::paintThumb(QPainter& painter, const QStyleOptionSlider& bar, const QRect& thumb,
                               int verticalHeight) const {
    const bool hover =
        (bar.state & State_MouseOver) && (bar.activeSubControls & SC_ScrollBarSlider);
    const bool vertical = bar.orientation == Qt::Vertical;
    // A horizontal thumb spans the slider less 2 pixels but never under ThumbWidth: a 40-pixel
    // slider gives 38, a 10-pixel one gives 15.
    const int w = qMax(vertical ? ThumbWidth : thumb.width() - 2, ThumbWidth);
    const int h = vertical ? verticalHeight : 15;
    QColor fill = THUMB_COLOR;
    fill.setAlpha(hover ? AlphaHover : AlphaNormal);
    painter.save();
    PlatformColors::setRenderHint(painter);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(thumb.x() + 1, thumb.y() + 1, w - 1, h), 5, 5);
    painter.restore();
}

} // namespace brevoria
