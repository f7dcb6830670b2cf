/*
 * Records what a painter draws on a PaintRecorder instead of drawing it: the device hands Qt its
 * Engine, and each of the engine's draw calls becomes an Operation appended to the device's
 * m_operations. An Operation holds a hash key of the drawing kind, the painter's state at that
 * moment and the call's coordinates. It also holds the call's area, mapped to device coordinates
 * and widened by half the pen, and for text the string, font and mapped baseline origin. ink later
 * turns a text operation into the box of its glyph outlines. The device reports itself as a very
 * large page at 72 dots per inch, so one device unit is one point.
 */
#include "printing/PaintRecorder.h"

#include <QHash>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <climits>

namespace brevoria {

// Keeps every operation instead of drawing it; it claims every feature so
// that the painter hands each one over as it is.
class PaintRecorder::Engine : public QPaintEngine {
public:
    explicit Engine(PaintRecorder* device) : QPaintEngine(AllFeatures), m_device(device) {}

    // Nothing is set up or flushed: each call is kept as it arrives.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes need no tracking, since keep reads the transform, pen, brush and the rest from
    // the engine's state at each operation.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    // Each kind of call passes its own number to keep, so a rectangle and an ellipse with the same
    // coordinates hash differently.
    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            keep(1, rects[i], {rects[i].x(), rects[i].y(), rects[i].width(), rects[i].height()});
    }
    // normalized keeps the area's width and height positive for a line drawn leftwards or upwards:
    // from (30,10) to (10,20) the area runs from (10,10) to (30,20).
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            keep(2, QRectF(lines[i].p1(), lines[i].p2()).normalized(),
                 {lines[i].x1(), lines[i].y1(), lines[i].x2(), lines[i].y2()});
    }
    void drawEllipse(const QRectF& r) override {
        keep(3, r, {r.x(), r.y(), r.width(), r.height()});
    }
    void drawPath(const QPainterPath& path) override {
        QList<qreal> values;
        for (int i = 0; i < path.elementCount(); ++i)
            values << path.elementAt(i).x << path.elementAt(i).y << path.elementAt(i).type;
        keep(4, path.boundingRect(), values);
    }
    // A point has an empty area; only the pen's half width added in keep gives it size.
    void drawPoints(const QPointF* points, int count) override {
        for (int i = 0; i < count; ++i)
            keep(5, QRectF(points[i], QSizeF(0, 0)), {points[i].x(), points[i].y()});
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QList<qreal> values{qreal(mode)};
        QRectF bounds;
        for (int i = 0; i < count; ++i) {
            values << points[i].x() << points[i].y();
            bounds |= QRectF(points[i], QSizeF(0, 0));
        }
        keep(6, bounds, values);
    }
    // The picture enters the key by its cache key, not by its pixels.
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        keep(7, r,
             {r.x(), r.y(), r.width(), r.height(), source.x(), source.y(), source.width(),
              source.height(), qreal(pixmap.cacheKey())});
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override {
        keep(8, r,
             {r.x(), r.y(), r.width(), r.height(), source.x(), source.y(), source.width(),
              source.height(), qreal(image.cacheKey())});
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override {
        keep(9, r,
             {r.x(), r.y(), r.width(), r.height(), offset.x(), offset.y(),
              qreal(pixmap.cacheKey())});
    }
    // The box runs from the ascent above the baseline to the descent below it: baseline y 100,
    // ascent 9 and descent 3 give a box from 91 to 103.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        keep(10, box, {p.x(), p.y(), item.width()}, item.text(), item.font(), p);
    }

private:
    void keep(int kind, const QRectF& area, const QList<qreal>& values,
              const QString& text = QString(), const QFont& font = QFont(),
              const QPointF& origin = QPointF()) {
        const QTransform t = state->transform();
        const QPen pen = state->pen();
        const QBrush brush = state->brush();
        // Operations of the same kind, drawn with equal state and equal values, get equal keys;
        // the values are folded in one by one after the state.
        size_t key =
            qHashMulti(0, kind, t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(), pen.style(),
                       pen.brush().color().rgba(), pen.widthF(), brush.style(),
                       brush.color().rgba(), state->opacity(), state->compositionMode(),
                       state->backgroundMode(), state->backgroundBrush().color().rgba(), text);
        for (const qreal v : values)
            key = qHashMulti(key, v);
        // A stroke straddles its outline, so the area grows by half the pen's width, at least half
        // a point, on each side: a 4-point pen turns the rectangle at (10,10) sized 20x20 into one
        // at (8,8) sized 24x24. With no pen it grows by nothing.
        const qreal half = pen.style() == Qt::NoPen ? 0 : std::max<qreal>(pen.widthF(), 1) / 2;
        // The area and the text origin go through the painter's transform, so both stand in device
        // coordinates.
        m_device->m_operations.append(
            {key, t.mapRect(area.adjusted(-half, -half, half, half)), text, font, t.map(origin)});
    }

    PaintRecorder* m_device;
};

PaintRecorder::PaintRecorder() : m_engine(std::make_unique<Engine>(this)) {}

// Operations without text keep their recorded area; for text, the outlines are laid out at the
// recorded origin with the recorded font.
QRectF PaintRecorder::ink(const Operation& operation) const {
    if (operation.text.isEmpty())
        return operation.bounds;
    // The box of the glyphs' outlines.
    QPainterPath outlines;
    outlines.addText(operation.origin, operation.font, operation.text);
    return outlines.boundingRect();
}

PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const {
    return m_engine.get();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const {
    // Points, as the documents are laid out.
    constexpr int side = 1 << 20;
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return side;
    case PdmWidthMM:
    case PdmHeightMM:
        // Millimetres follow from points: 1048576 points times 25.4 over 72 come to 369914 after
        // truncation.
        return int(side * 25.4 / 72);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 72;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    // Any other metric is left to the base class.
    return QPaintDevice::metric(metric);
}

} // namespace brevoria
