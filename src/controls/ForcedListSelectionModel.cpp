#include "controls/ForcedListSelectionModel.h"

#include <QAbstractItemView>

namespace brevoria {

ForcedListSelectionModel::ForcedListSelectionModel(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent) {
    // The selected row is taken while its index is valid: by reset() the
    // selection is gone, and a row moved by earlier removals would be lost.
    if (model)
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this,
                [this] { m_row = keptRow(); });
}

void ForcedListSelectionModel::select(const QItemSelection& selection, SelectionFlags command) {
    SelectionFlags cmd = command;
    int row = -1;
    if (!selection.isEmpty()) {
        // Single selection: the last index named decides, as the lead does.
        const QItemSelectionRange& last = selection.last();
        row = last.bottom();
    }
    if (cmd & Toggle) {
        // Toggling the selected row leaves it; toggling another one selects it.
        cmd &= ~Toggle;
        if (row >= 0 && !isRowSelected(row, QModelIndex()))
            cmd |= Select;
    }
    cmd &= ~Deselect;
    if (row < 0 || !(cmd & Select)) {
        // Nothing to select: a clear or deselect is ignored; the view's
        // finishing call (Select of nothing) passes on without the clear.
        if (cmd & Select)
            QItemSelectionModel::select(selection, cmd & ~Clear);
        return;
    }
    m_row = row;
    selectRow(row);
}

void ForcedListSelectionModel::selectRow(int row) {
    const QAbstractItemModel* m = model();
    if (!m || row < 0 || row >= m->rowCount() || m->columnCount() == 0)
        return;
    const QItemSelection rowSelection(m->index(row, 0), m->index(row, m->columnCount() - 1));
    QItemSelectionModel::select(rowSelection, ClearAndSelect);
}

void ForcedListSelectionModel::clear() {
    // Neither the selection nor the current cell is given up.
}

void ForcedListSelectionModel::reset() {
    const int row = keptRow();
    QItemSelectionModel::reset();
    restoreRow(row);
}

int ForcedListSelectionModel::keptRow() const {
    const QModelIndexList rows = selection().isEmpty() ? QModelIndexList() : selectedIndexes();
    if (!rows.isEmpty())
        return rows.first().row();
    return m_row;
}

void ForcedListSelectionModel::restoreRow(int row) {
    if (row < 0)
        return;
    m_row = row;
    selectRow(row);
}

ForcedListSelectionModel* ForcedListSelectionModel::installOn(QAbstractItemView* view,
                                                              int keptRow) {
    QItemSelectionModel* created = view->selectionModel();
    auto* forced = new ForcedListSelectionModel(view->model(), view);
    view->setSelectionModel(forced);
    if (created && created != forced && created->parent() == view)
        created->deleteLater();
    forced->restoreRow(keptRow);
    return forced;
}

int ForcedListSelectionModel::keptRowOf(const QAbstractItemView* view) {
    const auto* forced = qobject_cast<const ForcedListSelectionModel*>(view->selectionModel());
    return forced ? forced->keptRow() : -1;
}

} // namespace brevoria
