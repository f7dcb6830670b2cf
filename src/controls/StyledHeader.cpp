/*
 * Paints the header as usual, then fills the strip past the last section with the stored
 * background; until setBackground is called nothing extra is painted.
 */
#include "controls/StyledHeader.h"

#include <QPainter>

namespace brevoria {

StyledHeader::StyledHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void StyledHeader::setBackground(const QColor& color) {
    m_background = color;
    viewport()->update();
}

QString StyledHeader::sectionText(int logicalIndex) const {
    return model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                   : QString();
}

void StyledHeader::paintEvent(QPaintEvent* event) {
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
