#include "controls/RowDoubleClick.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QMouseEvent>

namespace brevoria {

bool RowDoubleClick::handle(QAbstractItemView* view, QObject* filter, QObject* watched,
                            QEvent* event, const std::function<void()>& onRow) {
    if (watched != view->viewport() || event->type() != QEvent::MouseButtonDblClick)
        return false;
    // The grid covers only its rows: the area below them reaches nothing.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (!view->indexAt(mouse->position().toPoint()).isValid())
        return true;
    // Let the grid select the row under the pointer first.
    view->viewport()->removeEventFilter(filter);
    QCoreApplication::sendEvent(view->viewport(), event);
    view->viewport()->installEventFilter(filter);
    onRow();
    return true;
}

} // namespace brevoria
