#pragma once

#include <QItemSelectionModel>

class QAbstractItemView;

namespace brevoria {

// Row selection of the styled tables: one whole row at most, and once a row
// is selected the selection can no longer be cleared or deselected, neither
// by the user nor by the program. The selected row index is kept through a
// model reset.
class ForcedListSelectionModel : public QItemSelectionModel {
    Q_OBJECT
public:
    explicit ForcedListSelectionModel(QAbstractItemModel* model, QObject* parent = nullptr);

    using QItemSelectionModel::select;
    void select(const QItemSelection& selection, SelectionFlags command) override;
    void clear() override;
    void reset() override;

    // The selected row, or the last one selected while the model has no such row.
    int keptRow() const;
    // Selects the row when the model has it, and remembers it otherwise.
    void restoreRow(int row);

    // Gives the view (which has a model) a forced selection that keeps the
    // given row; the selection model the toolkit made for that model goes.
    static ForcedListSelectionModel* installOn(QAbstractItemView* view, int keptRow);
    // The row the view's forced selection keeps, -1 without one.
    static int keptRowOf(const QAbstractItemView* view);

private:
    void selectRow(int row);

    int m_row = -1;
};

} // namespace brevoria
