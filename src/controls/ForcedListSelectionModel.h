#pragma once

#include <QItemSelectionModel>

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

private:
    void selectRow(int row);

    int m_row = -1;
};

} // namespace brevoria
