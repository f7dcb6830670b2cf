/*
 * Keeps a preferred width and a hidden flag for each column of a table view, and lays them out
 * whenever the viewport is resized, through an event filter on that viewport. apply shares the
 * viewport width out in proportion to the preferred widths of the shown columns. A header resize
 * not caused by apply or setZeroWidth is taken as a user drag and stored as the new preference.
 */
#include "db/ColumnWidths.h"

#include <QEvent>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QTableView>

namespace brevoria {

ColumnWidths::ColumnWidths(QTableView* view) : QObject(view), m_view(view) {
    setObjectName(QStringLiteral("ColumnWidths"));
    view->viewport()->installEventFilter(this);
    // A zero minimum keeps the header from raising small shares. Stretching is off because apply
    // sizes the last column itself.
    view->horizontalHeader()->setMinimumSectionSize(0);
    view->horizontalHeader()->setStretchLastSection(false);
    // A column the user drags keeps its new width as its preferred width.
    connect(view->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int newSize) {
                if (!m_applying)
                    setPreferredWidth(column, newSize);
            });
}

ColumnWidths* ColumnWidths::of(QTableView* view) {
    // The lookup is by object name among direct children, so repeated calls for one view return
    // the same instance.
    if (auto* existing = view->findChild<ColumnWidths*>(QStringLiteral("ColumnWidths"),
                                                        Qt::FindDirectChildrenOnly))
        return existing;
    return new ColumnWidths(view); // owned by the view
}

void ColumnWidths::reset() {
    m_preferred.clear();
    m_zero.clear();
}

void ColumnWidths::ensure(int column) {
    if (column >= m_preferred.size()) {
        // Growing to column + 1 entries fills the new ones with DefaultWidth and not hidden.
        m_preferred.resize(column + 1, DefaultWidth);
        m_zero.resize(column + 1, false);
    }
}

void ColumnWidths::setPreferredWidth(int column, int width) {
    if (column < 0)
        return;
    ensure(column);
    m_preferred[column] = width;
}

int ColumnWidths::preferredWidth(int column) const {
    return column >= 0 && column < m_preferred.size() ? m_preferred[column] : DefaultWidth;
}

void ColumnWidths::setZeroWidth(int column, bool zero) {
    if (column < 0)
        return;
    ensure(column);
    m_zero[column] = zero;
    // Hiding resizes the section, and the guard keeps that resize from being stored as a user
    // drag.
    const QScopedValueRollback<bool> applying(m_applying, true);
    m_view->setColumnHidden(column, zero);
}

bool ColumnWidths::isZeroWidth(int column) const {
    return column >= 0 && column < m_zero.size() && m_zero[column];
}

void ColumnWidths::apply() {
    const QScopedValueRollback<bool> applying(m_applying, true);
    QHeaderView* header = m_view->horizontalHeader();
    const int count = header->count();
    qint64 total = 0;
    int visible = 0;
    for (int c = 0; c < count; ++c) {
        const bool hidden = isZeroWidth(c);
        if (m_view->isColumnHidden(c) != hidden)
            m_view->setColumnHidden(c, hidden);
        if (!hidden) {
            total += qMax(0, preferredWidth(c));
            ++visible;
        }
    }
    if (visible == 0)
        return;
    const int available = m_view->viewport()->width();
    int used = 0;
    int seen = 0;
    for (int c = 0; c < count; ++c) {
        if (isZeroWidth(c))
            continue;
        ++seen;
        int w;
        // For a 300-pixel viewport with preferences 100, 50 and 50, the columns get 150 and 75,
        // and the last takes 300 - 225 = 75. If every preference is 0, each column gets 100.
        if (seen == visible)
            w = available - used; // the last column takes the rounding rest
        else if (total > 0)
            w = int(qint64(available) * qMax(0, preferredWidth(c)) / total);
        else
            w = available / visible;
        // The MinimumWidth floor can push the sum of widths past the viewport width.
        w = qMax(w, MinimumWidth);
        header->resizeSection(c, w);
        used += w;
    }
}

bool ColumnWidths::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == m_view->viewport())
        apply();
    return QObject::eventFilter(watched, event);
}

} // namespace brevoria
