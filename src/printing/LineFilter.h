#pragma once

#include "base/PointDevice.h"
#include "printing/Pagination.h"

#include <memory>

class QPainter;
class QTransform;

namespace brevoria {

// A paint device that passes a drawing of the document on to another
// painter, less every text line that belongs to another page: a line's
// glyphs, its pictures, its text backgrounds, its underlines and a list
// item's number or bullet before it go with it.
// Clipped away, a line would still reach a PDF file as text and could still
// take ink from a neighbour that overlaps it; left out, it does neither.
// What belongs to no line (table borders, cell backgrounds, rules of lines
// of their own) is passed on as it is.
//
// Paint on it in document coordinates with no clip of its own, as the
// document layout paints; a transform the layout sets moves its drawing
// within the page. The target draws from its own state as it is when
// painting begins (its clip included), shifted by toTarget, and gets that
// state back when painting ends.
class LineFilter : public PointDevice {
public:
    LineFilter(QPainter& target, const QTransform& toTarget, const Pagination& pagination,
               const Pagination::Page& page);
    ~LineFilter() override;

    QPaintEngine* paintEngine() const override;

private:
    class Engine;
    std::unique_ptr<Engine> m_engine;
};

} // namespace brevoria
