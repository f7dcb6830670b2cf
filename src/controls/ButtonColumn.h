#pragma once

#include <QColor>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QPushButton;
class QTableView;

namespace brevoria {

// Shows a button in every cell of one table column and runs an action with
// the row when one is clicked. Built with the table, the action and the
// column, it becomes that column's renderer and editor and watches the
// table's mouse: a press on a cell starts editing it (the editing button
// takes the press), a click on the editing button stops editing and fires
// the action, any other release stops editing. An editing button that the
// table opened itself (an edit key, an edit request) works the same way.
class ButtonColumn : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int ACTION_PERFORMED = 1001;

    struct ActionEvent {
        QObject* source;       // the table
        int id;                // ACTION_PERFORMED
        QString actionCommand; // the model row as decimal text
    };
    using Action = std::function<void(const ActionEvent&)>;

    ButtonColumn(QTableView* table, Action action, int column);

    // Drawn round the focused cell; by default a one-pixel line.
    QColor getFocusBorder() const { return focusBorder; }
    void setFocusBorder(const QColor& color);
    // The key that, with Alt, clicks the button (both the drawn and the editing one).
    int getMnemonic() const { return mnemonic; }
    void setMnemonic(int key);

    bool isEditing() const;
    QModelIndex editingIndex() const { return m_editing; }
    QPushButton* editingButton() const { return editButton; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startEditing(const QModelIndex& index);
    void stopEditing();
    void buttonClicked();
    void forward(QEvent* event);
    int modelRow(const QModelIndex& index) const;

    QTableView* table;
    Action action;
    int column;
    QPushButton* renderButton;
    QPointer<QPushButton> editButton;
    // The view opens and closes editors through the delegate's const calls.
    mutable QPersistentModelIndex m_editing;
    QColor focusBorder;
    int mnemonic = 0;
    bool isButtonColumnEditor = false;
};

} // namespace brevoria
