#include "controls/MyScrPnl.h"

#include "controls/GreyBand.h"
#include "controls/PlatformColors.h"

#include <QEvent>
#include <QPainter>

namespace brevoria {

MyScrPnl::MyScrPnl(QWidget* parent) : QScrollArea(parent) {}

bool MyScrPnl::event(QEvent* e) {
    // The pane's own paint event (the viewport's goes to paintEvent): the
    // normal background and frame first, then the band over them.
    const bool handled = QScrollArea::event(e);
    if (e->type() == QEvent::Paint) {
        QPainter painter(this);
        const QRect band(0, BandTop, width(), BandBottom - BandTop + 1);
        GreyBand::paint(painter, band);
        painter.setPen(PlatformColors::bandEdge);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(band.adjusted(0, 0, -1, -1));
        painter.fillRect(QRect(0, BandBottom, width(), 1), GreyBand::lineColor);
    }
    return handled;
}

} // namespace brevoria
