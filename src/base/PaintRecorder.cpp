/*
 * Turns each painting call into a record appended to the PaintRecorder's operation list instead of
 * drawing anything. The nested Engine reduces every call to a bounding rectangle: outlines are
 * grown by half the pen's width, pictures keep their target, and text keeps its characters, font
 * and baseline origin. Each rectangle is mapped through the painter's transform at the moment of
 * the call, so the stored bounds are in device coordinates. ink later rebuilds a text item's glyph
 * box from the stored text, font and origin.
 */
#include "base/PaintRecorder.h"

#include <QBrush>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTransform>
#include <algorithm>

namespace brevoria {

// Keeps every operation instead of drawing it; it claims every feature so
// that the painter hands each one over as it is.
class PaintRecorder::Engine : public QPaintEngine {
public:
    explicit Engine(PaintRecorder* device) : QPaintEngine(AllFeatures), m_device(device) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes are ignored because outline and keep read the current pen, brush and transform
    // from state at each call.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; ++i)
            outline(rects[i].normalized(), Filled);
    }
    // A line is kept as the box between its endpoints, so a horizontal line is zero pixels tall
    // until the pen's half width is added on each side.
    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; ++i)
            outline(QRectF(lines[i].p1(), lines[i].p2()).normalized(), Stroked);
    }
    void drawEllipse(const QRectF& r) override { outline(r.normalized(), Filled); }
    void drawPath(const QPainterPath& path) override { outline(path.boundingRect(), Filled); }
    // A point is a zero-size box that only the pen's half width enlarges.
    void drawPoints(const QPointF* points, int count) override {
        for (int i = 0; i < count; ++i)
            outline(QRectF(points[i], QSizeF(0, 0)), Stroked);
    }
    // A polyline counts as stroked only; every other polygon mode may also count its brush.
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        outline(QPolygonF(QList<QPointF>(points, points + count)).boundingRect(),
                mode == PolylineMode ? Stroked : Filled);
    }
    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { keep(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&,
                   Qt::ImageConversionFlags) override {
        keep(r);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap&, const QPointF&) override { keep(r); }
    // The box starts at ascent above the baseline and is as wide as the text's advance: a baseline
    // at y 100 with ascent 10 and descent 3 covers y 90 to 103.
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        keep(QRectF(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent()),
             item.text(), item.font(), p);
    }

private:
    // Whether an outline's inside is filled with the brush.
    enum Fill { Stroked, Filled };

    // A pen reaches half its width beyond an outline.
    void outline(const QRectF& area, Fill fill) {
        const QPen pen = state->pen();
        const bool stroked = pen.style() != Qt::NoPen && shows(pen.brush());
        // A pen narrower than 1 px counts as 1 px wide, so a zero-width pen still adds 0.5 px on
        // each side; NoPen adds nothing.
        const qreal half = pen.style() == Qt::NoPen ? 0 : std::max<qreal>(pen.widthF(), 1) / 2;
        keep(area.adjusted(-half, -half, half, half), QString(), QFont(), QPointF(),
             stroked || (fill == Filled && shows(state->brush())));
    }
    // Any brush style other than NoBrush shows, except a solid brush whose colour is fully
    // transparent.
    static bool shows(const QBrush& brush) {
        return brush.style() != Qt::NoBrush &&
               (brush.style() != Qt::SolidPattern || brush.color().alpha() > 0);
    }
    void keep(const QRectF& area, const QString& text = QString(), const QFont& font = QFont(),
              const QPointF& origin = QPointF(), bool marks = false) {
        // mapRect returns the bounding box of the mapped rectangle, so a rotated area is stored as
        // the upright box around it.
        const QTransform t = state->transform();
        m_device->m_operations.append({t.mapRect(area), text, font, t.map(origin), marks});
    }

    PaintRecorder* m_device;
};

// The engine keeps a back-pointer to this recorder and is owned by it, so it never outlives the
// list it appends to.
PaintRecorder::PaintRecorder() : m_engine(std::make_unique<Engine>(this)) {}

PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const {
    return m_engine.get();
}

// For text, the glyph outlines are laid at the recorded origin in the recorded font; any operation
// with empty text keeps its recorded bounds.
QRectF PaintRecorder::ink(const Operation& operation) const {
    if (operation.text.isEmpty())
        return operation.bounds;
    // The box of the glyphs' outlines.
    QPainterPath outlines;
    outlines.addText(operation.origin, operation.font, operation.text);
    return outlines.boundingRect();
}

} // namespace brevoria
