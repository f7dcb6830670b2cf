#include "controls/ColorTableHeader.h"

#include <QPainter>

namespace brevoria {

ColorTableHeader::ColorTableHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void ColorTableHeader::setRenderer(std::unique_ptr<MyCellRenderer> renderer) {
    m_renderer = std::move(renderer);
    viewport()->update();
}

void ColorTableHeader::setBackground(const QColor& color) {
    m_background = color;
    viewport()->update();
}

void ColorTableHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!m_renderer) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                : QString();
    m_renderer->paint(*painter, rect, text);
}

void ColorTableHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    if (!m_background)
        return;
    // The area right of the last cell shows the header's own background.
    const int end = length() - offset();
    if (end < viewport()->width()) {
        QPainter painter(viewport());
        painter.fillRect(
            QRect(qMax(0, end), 0, viewport()->width() - qMax(0, end), viewport()->height()),
            *m_background);
    }
}

} // namespace brevoria
