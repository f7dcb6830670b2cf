/*
 * Lets the styled table swap header painting: paintSection uses the installed header cell
 * renderer, falling back to QHeaderView's own painting while none is set.
 */
#include "controls/ColorTableHeader.h"

#include <QPainter>

namespace brevoria {

ColorTableHeader::ColorTableHeader(QWidget* parent) : StyledHeader(parent) {}

void ColorTableHeader::setRenderer(std::unique_ptr<MyCellRenderer> renderer) {
    m_renderer = std::move(renderer);
    viewport()->update();
}

void ColorTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!m_renderer) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    m_renderer->paint(*painter, rect, sectionText(logicalIndex));
}

} // namespace brevoria
