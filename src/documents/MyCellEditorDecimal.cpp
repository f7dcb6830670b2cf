/*
 * Delegate that edits a cell in a MyDecimalField. createEditor builds, colours and watches the
 * field, setEditorData loads the cell's edit value and selects it, and setModelData writes the
 * field's text back. eventFilter selects the text again on focus unless setKeyTriggered has marked
 * the edit as started by a key.
 */
#include "documents/MyCellEditorDecimal.h"

#include "controls/MyDecimalField.h"

#include <QEvent>
#include <QPointer>

namespace brevoria {

MyCellEditorDecimal::MyCellEditorDecimal(QObject* owner) : QStyledItemDelegate(owner) {}

QWidget* MyCellEditorDecimal::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex&) const {
    auto* field = new MyDecimalField(parent); // owned by the view while it edits
    // The cell as a selected cell paints it: its background under the text.
    field->setOpaque(true);
    QPalette colours = field->palette();
    // The active highlight colour is copied into Base for all three colour groups, so the field
    // keeps the same background whether or not its window is active.
    const QColor background = option.palette.color(QPalette::Active, QPalette::Highlight);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        colours.setColor(group, QPalette::Base, background);
    field->setPalette(colours);
    // createEditor is const, but installing an event filter needs a non-const object.
    field->installEventFilter(const_cast<MyCellEditorDecimal*>(this));
    return field;
}

void MyCellEditorDecimal::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* field = qobject_cast<MyDecimalField*>(editor);
    if (!field)
        return;
    field->setText(index.data(Qt::EditRole).toString());
    field->selectAll();
}

void MyCellEditorDecimal::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    if (auto* field = qobject_cast<MyDecimalField*>(editor))
        model->setData(index, field->text());
}

bool MyCellEditorDecimal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && !keyTriggered) {
        // After the field's own focus handling has run.
        QPointer<MyDecimalField> field = qobject_cast<MyDecimalField*>(watched);
        // Queued so that it runs after the focus event has been handled. The QPointer turns the
        // call into nothing if the editor was destroyed meanwhile.
        QMetaObject::invokeMethod(
            this,
            [field] {
                if (field)
                    field->selectAll();
            },
            Qt::QueuedConnection);
    }
    // The base filter still sees every event, so its usual editor handling of Tab, Enter, Escape
    // and focus loss stays in place.
    return QStyledItemDelegate::eventFilter(watched, event);
}

} // namespace brevoria
