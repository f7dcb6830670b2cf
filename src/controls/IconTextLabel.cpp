#include "controls/IconTextLabel.h"

#include "base/Resources.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace brevoria {

IconTextLabel::IconTextLabel(const QString& pictureName, const QSize& pictureSize,
                             const QString& text, QWidget* parent)
    : QLabel(text, parent), PictureSize(pictureSize), Picture(Resources::pixmap(pictureName)) {
    setTextFormat(Qt::PlainText);
}

QString IconTextLabel::spacedText() const {
    return QLatin1Char(' ') + text();
}

IconTextLabel::Row IconTextLabel::row() const {
    const QFontMetricsF text(font());
    // The line makes room as for a picture whose middle is a quarter of the
    // x-height above the baseline, as running text does for a middle-aligned one.
    const qreal halfX = QFontMetrics(font()).xHeight() / 2.0;
    const qreal pictureHeight = PictureSize.height();
    const qreal ascent = std::max(text.ascent(), (pictureHeight + halfX) / 2.0);
    const qreal descent = std::max(text.descent(), (pictureHeight - halfX) / 2.0);
    return {ascent, descent, std::ceil(ascent + descent)};
}

QSize IconTextLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    const qreal width = PictureSize.width() + QFontMetricsF(font()).horizontalAdvance(spacedText());
    return QSize(qCeil(width) + m.left() + m.right(), qCeil(row().height) + m.top() + m.bottom());
}

QSize IconTextLabel::minimumSizeHint() const {
    return sizeHint();
}

void IconTextLabel::paintEvent(QPaintEvent* /*event*/) {
    const QRectF area = contentsRect();
    const Row r = row();
    QPainter painter(this);
    painter.setClipRect(area);
    // Centred in whole pixels, the spare pixel of an odd difference below.
    painter.translate(area.left(), area.top() + std::max(int(area.height() - r.height) / 2, 0));
    // The picture is centred on the line, which text taller than it widens.
    if (!Picture.isNull())
        painter.drawPixmap(QRectF(0, (r.ascent + r.descent - PictureSize.height()) / 2.0,
                                  PictureSize.width(), PictureSize.height()),
                           Picture, QRectF(Picture.rect()));
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(PictureSize.width(), r.ascent), spacedText());
}

} // namespace brevoria
