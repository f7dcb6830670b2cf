#pragma once

#include <QStyledItemDelegate>

namespace brevoria {

// Spare decimal cell editor (no grid installs it): edits a cell in a
// MyDecimalField that takes the selected cell's background and selects its
// whole text, also once more after it has gained the focus unless the edit
// was started by a key.
class MyCellEditorDecimal : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit MyCellEditorDecimal(QObject* owner = nullptr);

    void setKeyTriggered(bool triggered) { keyTriggered = triggered; }
    bool isKeyTriggered() const { return keyTriggered; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyTriggered = false;
};

} // namespace brevoria
