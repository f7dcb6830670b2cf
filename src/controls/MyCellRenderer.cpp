#include "controls/MyCellRenderer.h"

#include "controls/PlatformColors.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <QString>

namespace brevoria {

MyCellRenderer::MyCellRenderer(const QColor& top, const QColor& bottom, const QColor& foreground,
                               const QFont& labelFont)
    : m_top(top), m_bottom(bottom), m_foreground(foreground), m_labelFont(labelFont),
      bb(PlatformColors::tableHeaderEdge) {}

void MyCellRenderer::paint(QPainter& painter, const QRect& cell, const QString& text) const {
    painter.save();
    painter.setClipRect(cell);
    // The gradient cycles back and forth beyond SIDE pixels.
    QLinearGradient gradientPaint(0, cell.top(), 0, cell.top() + SIDE);
    gradientPaint.setColorAt(0, m_top);
    gradientPaint.setColorAt(1, m_bottom);
    gradientPaint.setSpread(QGradient::ReflectSpread);
    painter.fillRect(cell, gradientPaint);

    // The edge rectangle starts one pixel left of the cell, so only its top
    // row and its right column show: the separator between header cells.
    painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), 1), bb);
    painter.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), bb);

    // Bottom line (both stops of its paint are the same colour).
    painter.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), cell.height() / 2),
                     crtCOLOR_1);

    // Label with an empty border of 1 above and below, 5 left and 4 right.
    const QRect label = cell.adjusted(5, 1, -4, -1);
    painter.setFont(m_labelFont);
    painter.setPen(m_foreground);
    const QString shown =
        QFontMetrics(m_labelFont).elidedText(text, Qt::ElideRight, qMax(0, label.width()));
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignVCenter, shown);
    painter.restore();
}

} // namespace brevoria
