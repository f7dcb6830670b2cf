#include "printing/LineFilter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <utility>

namespace brevoria {

namespace {
// An underline may begin up to a point left of its text.
constexpr double kDecorationSlack = 1.0;

QRectF boundsOf(const QLineF* lines, int count) {
    QRectF bounds;
    for (int i = 0; i < count; ++i) {
        const QRectF r = QRectF(lines[i].p1(), lines[i].p2()).normalized();
        bounds = i == 0 ? r : bounds.united(r);
    }
    return bounds;
}

QRectF boundsOf(const QPointF* points, int count) {
    QPolygonF polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i)
        polygon << points[i];
    return polygon.boundingRect();
}

QRectF boundsOf(const QRectF* rects, int count) {
    QRectF bounds;
    for (int i = 0; i < count; ++i)
        bounds = i == 0 ? rects[i].normalized() : bounds.united(rects[i].normalized());
    return bounds;
}

bool within(const QRectF& area, const QRectF& box) {
    return area.left() >= box.left() && area.right() <= box.right() && area.top() >= box.top() &&
           area.bottom() <= box.bottom();
}
} // namespace

// It claims every feature, so that the painter hands each operation over as
// it is, and draws each one with the target's painter in the state the
// source painter reports.
class LineFilter::Engine : public QPaintEngine {
public:
    Engine(QPainter& target, const QTransform& toTarget, const Pagination& pagination,
           const Pagination::Page& page)
        : QPaintEngine(AllFeatures), m_target(target), m_toTarget(toTarget),
          m_pagination(pagination), m_page(page) {}

    bool begin(QPaintDevice*) override {
        m_target.save();
        m_target.setWorldTransform(m_toTarget, true);
        m_toPage = m_target.worldTransform();
        // The target starts from the source's state, as a painter of its own.
        m_dirty = DirtyFlags(AllDirty) &
                  ~DirtyFlags(DirtyTransform | DirtyClipPath | DirtyClipRegion | DirtyClipEnabled);
        return true;
    }
    bool end() override {
        m_target.restore();
        return true;
    }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& newState) override {
        const DirtyFlags flags = newState.state();
        // The layout clips nothing; the page's clip is the target's. It may
        // move its drawing (a wavy underline is drawn from its baseline).
        Q_ASSERT(!(flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)));
        m_dirty |= flags;
    }

    void drawRects(const QRectF* rects, int count) override {
        if (!pass(boundsOf(rects, count), Decoration::Fill))
            return;
        sync();
        m_target.drawRects(rects, count);
    }
    void drawLines(const QLineF* lines, int count) override {
        if (!pass(boundsOf(lines, count), Decoration::Line))
            return;
        sync();
        m_target.drawLines(lines, count);
    }
    void drawEllipse(const QRectF& r) override {
        if (!pass(r))
            return;
        sync();
        m_target.drawEllipse(r);
    }
    void drawPath(const QPainterPath& path) override {
        if (!pass(path.boundingRect()))
            return;
        sync();
        m_target.drawPath(path);
    }
    void drawPoints(const QPointF* points, int count) override {
        if (!pass(boundsOf(points, count)))
            return;
        sync();
        m_target.drawPoints(points, count);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (!pass(boundsOf(points, count)))
            return;
        sync();
        switch (mode) {
        case PolylineMode:
            m_target.drawPolyline(points, count);
            break;
        case ConvexMode:
            m_target.drawConvexPolygon(points, count);
            break;
        case OddEvenMode:
            m_target.drawPolygon(points, count, Qt::OddEvenFill);
            break;
        case WindingMode:
            m_target.drawPolygon(points, count, Qt::WindingFill);
            break;
        }
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& source) override {
        if (!pass(r))
            return;
        sync();
        m_target.drawPixmap(r, pixmap, source);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override {
        if (!pass(r))
            return;
        sync();
        m_target.drawImage(r, image, source, flags);
    }
    void drawTiledPixmap(const QRectF& r, const QPixmap& pixmap, const QPointF& offset) override {
        if (!pass(r))
            return;
        sync();
        m_target.drawTiledPixmap(r, pixmap, offset);
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        m_item = QRectF();
        const QPointF origin = state->transform().map(at);
        const std::optional<Pagination::Leaf> line = m_pagination.lineOfText(origin, item.width());
        const QRectF lineRect = line ? line->exact : QRectF();
        if (lineRect != m_line) {
            m_line = lineRect;
            m_decorated = QRectF();
        }
        // The target's painter draws each item's decorations with the item.
        // The source's draws a line's underlines, overlines and strike-outs
        // after all its text, and a wavy underline right after its item.
        const QRectF box =
            QRectF(origin.x(), origin.y() - item.ascent(), item.width(),
                   item.ascent() + item.descent())
                .adjusted(-kDecorationSlack, -kDecorationSlack, kDecorationSlack, kDecorationSlack);
        if (line && (item.renderFlags() &
                     (QTextItem::Underline | QTextItem::Overline | QTextItem::StrikeOut)))
            m_decorated = m_decorated.isNull() ? box : m_decorated.united(box);
        if (line && !m_pagination.draws(m_page, *line))
            return;
        m_item = box;
        sync();
        m_target.drawTextItem(at, item);
    }

private:
    // What an operation may be of the decorations the target has drawn
    // with their text items: a line of one drawn after its line's text, or
    // a fill (a wave) right after its item.
    enum class Decoration { None, Line, Fill };

    // Whether an operation covering the area is drawn on this page: one of
    // a line is drawn with its line, anything else is.
    bool pass(const QRectF& drawn, Decoration decoration = Decoration::None) {
        const QTransform& transform = state->transform();
        const QRectF area = transform.isIdentity() ? drawn : transform.mapRect(drawn);
        const QRectF item = std::exchange(m_item, QRectF());
        if (decoration == Decoration::Line && !m_decorated.isNull() && within(area, m_decorated))
            return false;
        if (decoration == Decoration::Fill && !item.isNull() && within(area, item))
            return false;
        const std::optional<Pagination::Leaf> line = m_pagination.lineHolding(area);
        return !line || m_pagination.draws(m_page, *line);
    }

    void sync() {
        const QPaintEngineState& s = *state;
        // The layout's own transform, within the page's.
        if (m_dirty & DirtyTransform)
            m_target.setWorldTransform(s.transform() * m_toPage);
        if (m_dirty & DirtyPen)
            m_target.setPen(s.pen());
        if (m_dirty & DirtyBrush)
            m_target.setBrush(s.brush());
        if (m_dirty & DirtyBrushOrigin)
            m_target.setBrushOrigin(s.brushOrigin());
        if (m_dirty & DirtyFont)
            m_target.setFont(s.font());
        if (m_dirty & DirtyBackground)
            m_target.setBackground(s.backgroundBrush());
        if (m_dirty & DirtyBackgroundMode)
            m_target.setBackgroundMode(s.backgroundMode());
        if (m_dirty & DirtyHints) {
            m_target.setRenderHints(~s.renderHints(), false);
            m_target.setRenderHints(s.renderHints(), true);
        }
        if (m_dirty & DirtyCompositionMode)
            m_target.setCompositionMode(s.compositionMode());
        if (m_dirty & DirtyOpacity)
            m_target.setOpacity(s.opacity());
        m_dirty = {};
    }

    QPainter& m_target;
    QTransform m_toTarget;
    // From the document to the target's device, as painting began.
    QTransform m_toPage;
    const Pagination& m_pagination;
    const Pagination::Page& m_page;
    DirtyFlags m_dirty;
    // The line of the last text item, and the area of its decorated items.
    QRectF m_line;
    QRectF m_decorated;
    // The box of the text item just drawn, while no operation followed it.
    QRectF m_item;
};

LineFilter::LineFilter(QPainter& target, const QTransform& toTarget, const Pagination& pagination,
                       const Pagination::Page& page)
    : m_engine(std::make_unique<Engine>(target, toTarget, pagination, page)) {}

LineFilter::~LineFilter() = default;

QPaintEngine* LineFilter::paintEngine() const {
    return m_engine.get();
}

} // namespace brevoria
