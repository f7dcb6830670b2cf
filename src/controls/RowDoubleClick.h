#pragma once

#include <functional>

class QAbstractItemView;
class QEvent;
class QObject;

namespace brevoria {

// A double click on a grid's rows, seen by an event filter on the grid's
// viewport: the grid selects the row under the pointer first, then onRow
// runs. A double click on the empty area below the rows reaches nothing.
class RowDoubleClick {
public:
    // True when the event was a double click on the view's viewport (it is
    // then handled); filter is the object whose event filter saw it.
    static bool handle(QAbstractItemView* view, QObject* filter, QObject* watched, QEvent* event,
                       const std::function<void()>& onRow);
};

} // namespace brevoria
