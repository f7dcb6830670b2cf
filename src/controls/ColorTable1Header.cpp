/*
 * Paints the light table's header: until setBandCells stores a label font, sections are left to
 * QHeaderView; afterwards each section goes through paintCell, which draws the grey band, the
 * edges and the elided title.
 */
#include "controls/ColorTable1Header.h"

#include "controls/GreyBand.h"
#include "controls/PlatformColors.h"

#include <QApplication>
#include <QPainter>

namespace brevoria {

ColorTable1Header::ColorTable1Header(QWidget* parent) : StyledHeader(parent) {}

void ColorTable1Header::setBandCells(const QFont& labelFont) {
    m_labelFont = labelFont;
    viewport()->update();
}

void ColorTable1Header::paintCell(QPainter& painter, const QRect& cell, const QString& text) const {
    painter.save();
    // Save and clip keep the band and lines inside the cell; restore hands the painter back
    // unchanged.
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
        // Two pixels are kept free; qMax stops narrow cells giving a negative width, so a 1-pixel
        // cell elides against 0.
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
    paintCell(*painter, rect, sectionText(logicalIndex));
}

} // namespace brevoria
