#include "controls/ColorTable1Header.h"

#include "controls/GreyBand.h"
#include "controls/PlatformColors.h"

#include <QApplication>
#include <QPainter>

namespace brevoria {

ColorTable1Header::ColorTable1Header(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void ColorTable1Header::setBandCells(const QFont& labelFont) {
    m_labelFont = labelFont;
    viewport()->update();
}

void ColorTable1Header::setBackground(const QColor& color) {
    m_background = color;
    viewport()->update();
}

void ColorTable1Header::paintCell(QPainter& painter, const QRect& cell, const QString& text) const {
    painter.save();
    painter.setClipRect(cell);
    GreyBand::paint(painter, cell);
    // The edge shows on the top row and the right column, as on the blue header.
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), 1),
                     PlatformColors::tableHeaderEdge);
    painter.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()),
                     PlatformColors::tableHeaderEdge);
    painter.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), GreyBand::lineColor);
    if (m_labelFont) {
        painter.setFont(*m_labelFont);
        painter.setPen(QApplication::palette().color(QPalette::WindowText));
        painter.drawText(
            cell, Qt::AlignCenter,
            QFontMetrics(*m_labelFont).elidedText(text, Qt::ElideRight, qMax(0, cell.width() - 2)));
    }
    painter.restore();
}

void ColorTable1Header::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!m_labelFont) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString()
                : QString();
    paintCell(*painter, rect, text);
}

void ColorTable1Header::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    if (!m_background)
        return;
    const int end = length() - offset();
    if (end < viewport()->width()) {
        QPainter painter(viewport());
        painter.fillRect(
            QRect(qMax(0, end), 0, viewport()->width() - qMax(0, end), viewport()->height()),
            *m_background);
    }
}

} // namespace brevoria
