/*
 * Draws button faces in one table column and lends a single shared editing button to whichever
 * cell is being edited. A left press on the column opens a persistent editor there and passes the
 * press to the button; moves and the release are passed on too, so the button's own click logic
 * decides whether clicked fires. The click closes the editor first and then runs the action with
 * the source-model row under a logging guard. m_editing keeps the edited cell across the view's
 * const delegate calls and ties the click to it.
 */
#include "controls/ButtonColumn.h"

#include "base/Guard.h"
#include "controls/PlatformColors.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTableView>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcButtonColumn, "ButtonColumn")

QIcon iconOf(const QVariant& value) {
    switch (value.metaType().id()) {
    case QMetaType::QIcon:
        return value.value<QIcon>();
    case QMetaType::QPixmap:
        return QIcon(value.value<QPixmap>());
    case QMetaType::QImage:
        return QIcon(QPixmap::fromImage(value.value<QImage>()));
    default:
        return {};
    }
}
} // namespace

// Both buttons are parented inside the table so they live with it; the delegate serves the column
// and filters the viewport's mouse events.
ButtonColumn::ButtonColumn(QTableView* view, Action act, int col)
    : QStyledItemDelegate(view), table(view), action(std::move(act)), column(col),
      focusBorder(PlatformColors::buttonColumnFocus) {
    // Holds the drawn button's text and mnemonic; never shown.
    renderButton = new QPushButton(table);
    renderButton->hide();
    editButton = new QPushButton(table->viewport());
    editButton->hide();
    // What the button ignores must not come back to the table as a new press.
    editButton->setAttribute(Qt::WA_NoMousePropagation, true);
    connect(editButton, &QPushButton::clicked, this, &ButtonColumn::buttonClicked);
    table->setItemDelegateForColumn(column, this);
    table->viewport()->installEventFilter(this);
}

void ButtonColumn::setFocusBorder(const QColor& color) {
    focusBorder = color;
    table->viewport()->update();
}

void ButtonColumn::setMnemonic(int key) {
    mnemonic = key;
    // Key 0 clears the shortcut; otherwise it is Alt plus the key, so Qt::Key_O gives Alt+O.
    const QKeySequence shortcut(key ? QKeyCombination(Qt::AltModifier, Qt::Key(key)).toCombined()
                                    : 0);
    renderButton->setShortcut(shortcut);
    if (editButton)
        editButton->setShortcut(shortcut);
}

bool ButtonColumn::isEditing() const {
    // Counts as editing only while the view still shows the shared button at the recorded cell; a
    // stale index or a closed editor reads as not editing.
    return m_editing.isValid() && editButton && table->indexWidget(m_editing) == editButton;
}

void ButtonColumn::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const QVariant value = index.data(Qt::DisplayRole);
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& colours = table->palette();
    // Selected: the table's selection colours; otherwise the table's text
    // colour on the platform's button colour.
    const QColor background = selected ? colours.color(QPalette::Active, QPalette::Highlight)
                                       : QApplication::palette().color(QPalette::Button);
    const QColor foreground = selected ? colours.color(QPalette::Active, QPalette::HighlightedText)
                                       : colours.color(QPalette::Active, QPalette::Text);

    painter->save();
    painter->fillRect(option.rect, background);
    // A focused cell shows only the focus line instead of the raised bevel; the -1 adjustment
    // keeps the one-pixel line inside the cell.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(focusBorder);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    } else {
        QStyleOptionButton frame;
        frame.initFrom(renderButton);
        frame.rect = option.rect;
        frame.state |= QStyle::State_Raised | QStyle::State_Enabled;
        table->style()->drawPrimitive(QStyle::PE_FrameButtonBevel, &frame, painter, renderButton);
    }
    const QIcon icon = iconOf(value);
    if (!icon.isNull()) {
        icon.paint(painter, option.rect.adjusted(2, 2, -2, -2), Qt::AlignCenter);
    } else {
        painter->setFont(option.font);
        painter->setPen(foreground);
        painter->drawText(option.rect, Qt::AlignCenter,
                          value.isNull() ? QString() : value.toString());
    }
    painter->restore();
}

QWidget* ButtonColumn::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
    // One editing button, as there is one editing cell at a time.
    if (!editButton)
        return nullptr;
    // The view may pass a different parent; the one button moves there instead of a new one being
    // made.
    if (editButton->parentWidget() != parent)
        editButton->setParent(parent);
    // However the editing began, the button's click belongs to this cell.
    m_editing = index;
    return editButton;
}

void ButtonColumn::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* button = qobject_cast<QPushButton*>(editor);
    if (!button)
        return;
    const QVariant value = index.data(Qt::DisplayRole);
    const QIcon icon = iconOf(value);
    button->setIcon(icon);
    // A cell with an icon shows the icon without text; a null value shows an empty button.
    button->setText(!icon.isNull() || value.isNull() ? QString() : value.toString());
}

void ButtonColumn::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {
    // The button changes nothing in the cell.
}

// The shared button is never deleted here, only its cell forgotten, so the next createEditor can
// hand it out again.
void ButtonColumn::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Kept for the next edit; the view has hidden it.
    if (editor != editButton)
        editor->deleteLater();
    else if (index == m_editing)
        m_editing = QPersistentModelIndex();
}

int ButtonColumn::modelRow(const QModelIndex& index) const {
    QModelIndex source = index;
    // Unwraps any chain of proxy models, so the action gets the row in the source model and not
    // the sorted or filtered row.
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(source.model()))
        source = proxy->mapToSource(source);
    return source.row();
}

void ButtonColumn::startEditing(const QModelIndex& index) {
    // There is one button for all cells, so the previous cell's editor is closed first.
    if (isEditing())
        stopEditing();
    m_editing = index;
    table->openPersistentEditor(index);
}

void ButtonColumn::stopEditing() {
    const QPersistentModelIndex index = m_editing;
    const bool open = isEditing();
    // Cleared before closing, so destroyEditor, which runs during the close, has no cell left to
    // reset.
    m_editing = QPersistentModelIndex();
    if (!open)
        return;
    if (table->isPersistentEditorOpen(index))
        table->closePersistentEditor(index);
    else
        emit closeEditor(editButton); // an editor the view opened on its own
}

void ButtonColumn::buttonClicked() {
    // Copied because stopEditing clears m_editing before the action needs the row.
    const QModelIndex index = m_editing;
    stopEditing();
    if (!index.isValid())
        return;
    const ActionEvent event{table, ACTION_PERFORMED, QString::number(modelRow(index))};
    // The action runs inside a click handler: a failure there is logged, not thrown on.
    if (action)
        Guard::run(lcButtonColumn(), [&] { action(event); });
}

void ButtonColumn::forward(QEvent* event) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (!editButton)
        return;
    // Mapped from viewport to button coordinates so the button judges the press against its own
    // rectangle.
    const QPointF local = editButton->mapFrom(table->viewport(), mouse->position());
    QMouseEvent copy(mouse->type(), local, mouse->globalPosition(), mouse->button(),
                     mouse->buttons(), mouse->modifiers());
    QCoreApplication::sendEvent(editButton, &copy);
}

bool ButtonColumn::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table->viewport())
        return QStyledItemDelegate::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = table->indexAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index.isValid() && index.column() == column &&
            table->isEnabled()) {
            // The table starts editing the cell and hands the press to the button.
            startEditing(index);
            forward(event);
        }
        // Records whether an editor is open after this press, so the release can close it.
        isButtonColumnEditor = isEditing();
        break;
    }
    case QEvent::MouseMove:
        if (isEditing() && (static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
            forward(event);
        break;
    case QEvent::MouseButtonRelease:
        if (isEditing())
            forward(event); // a click on the button fires the action
        // A release that did not click the button, for example after dragging off it, still ends
        // editing; after a click, buttonClicked has already stopped it.
        if (isButtonColumnEditor && isEditing())
            stopEditing();
        isButtonColumnEditor = false;
        break;
    default:
        break;
    }
    // Events are never consumed, so the table's own selection and focus handling still sees every
    // press.
    return false;
}

} // namespace brevoria
