/*
 * Stateless helpers the styled grids call on a QTableView: selection setup and model replacement
 * through ForcedListSelectionModel, following a PlainTableModel's renewed signal, installing and
 * removing column delegates, header and scroll-bar styling, and painting one cell. The caller
 * holds the state they share: the renewal connection, and the renderedColumns count that
 * installColumnRenderers raises and dropColumnRenderers scans and resets.
 */
#include "controls/StyledTable.h"

#include "base/PlainTableModel.h"
#include "controls/ForcedListSelectionModel.h"
#include "controls/StyledHeader.h"

#include <QAbstractItemDelegate>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableView>

namespace brevoria {

void StyledTable::setUpSelection(QTableView* table, const QColor& selection) {
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt takes a selection model only together with a model; the table's
    // setModel installs the forced one for every model it is given.
    if (table->model())
        ForcedListSelectionModel::installOn(table, -1);

    // The selection colour does not fade when the table loses the focus.
    QPalette p = table->palette();
    // The Disabled group keeps its own highlight; only the Active and Inactive colours are made
    // equal.
    p.setColor(QPalette::Active, QPalette::Highlight, selection);
    p.setColor(QPalette::Inactive, QPalette::Highlight, selection);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    table->setPalette(p);
}

bool StyledTable::replaceModel(QTableView* table, QAbstractItemModel* model) {
    // For the same model no forced selection model is installed here, and false tells the caller
    // the model is unchanged.
    if (model == table->model()) {
        // The qualified call skips virtual dispatch, so a setModel override in the table's own
        // class does not run again from here.
        table->QTableView::setModel(model);
        return false;
    }
    // Read before setModel, while the table still has its old selection model, so the new forced
    // one can start on that row index.
    const int kept = ForcedListSelectionModel::keptRowOf(table);
    // The previous forced selection model stays with the caller, as Qt's own
    // setModel leaves it; the one the toolkit creates now is replaced.
    table->QTableView::setModel(model);
    if (table->model())
        ForcedListSelectionModel::installOn(table, kept);
    return true;
}

void StyledTable::followRenewals(QTableView* table, QMetaObject::Connection& renewal,
                                 std::function<void()> drop) {
    // The old connection is cut first, so one handle holds at most one connection; a model that is
    // not a PlainTableModel leaves it empty. With the table as context the connection ends when
    // the table is destroyed.
    QObject::disconnect(renewal);
    renewal = {};
    if (auto* plain = qobject_cast<PlainTableModel*>(table->model()))
        renewal = QObject::connect(plain, &PlainTableModel::renewed, table, std::move(drop));
}

int StyledTable::selectedRow(const QTableView* table) {
    if (!table->selectionModel())
        return -1;
    // Under single selection the first selected row is the only one; it is a model row, not a
    // visual one.
    const QModelIndexList rows = table->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool StyledTable::installColumnRenderers(QTableView* table, const IsRenderer& isRenderer,
                                         const MakeRenderer& make, int& renderedColumns) {
    const QHeaderView* header = table->horizontalHeader();
    QAbstractItemModel* model = table->model();
    const int columns = model ? model->columnCount() : 0;
    QStringList named; // the first column of each title gets the renderer
    bool any = false;
    // Columns are walked in visual order, so "first" means leftmost shown: two columns titled the
    // same at visual positions 1 and 3 give a renderer only to position 1.
    for (int visual = 0; visual < columns; ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || table->isColumnHidden(logical))
            continue; // hidden columns are out of the display
        any = true;
        const QString name = model->headerData(logical, Qt::Horizontal).toString();
        if (named.contains(name))
            continue;
        named << name;
        QAbstractItemDelegate* current = table->itemDelegateForColumn(logical);
        const bool ours = current && isRenderer(current);
        // The title is already recorded, so a later column with the same title gets no renderer
        // either.
        if (current && !ours)
            continue; // a column with an editor of its own keeps it
        table->setItemDelegateForColumn(logical, make());
        // renderedColumns bounds logical columns: a renderer on logical column 4 raises it to at
        // least 5, the range dropColumnRenderers scans.
        renderedColumns = qMax(renderedColumns, logical + 1);
        if (ours)
            current->deleteLater();
    }
    return any;
}

void StyledTable::dropColumnRenderers(QTableView* table, const IsRenderer& isColumnRenderer,
                                      int& renderedColumns) {
    // Only delegates the predicate accepts are taken off; others stay in place, and the count goes
    // back to 0 regardless.
    for (int c = 0; c < renderedColumns; ++c) {
        QAbstractItemDelegate* renderer = table->itemDelegateForColumn(c);
        if (renderer && isColumnRenderer(renderer)) {
            table->setItemDelegateForColumn(c, nullptr);
            renderer->deleteLater();
        }
    }
    renderedColumns = 0;
}

void StyledTable::replaceDefaultRenderer(QTableView* table, QAbstractItemDelegate* renderer) {
    QAbstractItemDelegate* previous = table->itemDelegate();
    table->setItemDelegate(renderer);
    // The parent check stands for ownership: a delegate parented elsewhere is left to its owner.
    if (previous && previous->parent() == table)
        previous->deleteLater();
}

void StyledTable::styleHeader(StyledHeader* header, const QColor& background, const QColor& text,
                              const QFont& font) {
    header->setBackground(background);
    QPalette p = header->palette();
    // Window, Button and Base all get the background, so whichever role the header's style fills
    // shows the same colour; the three text roles likewise get the text colour.
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, background);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, text);
    header->setPalette(p);
    header->setFont(font);
}

void StyledTable::styleScrollPane(QAbstractScrollArea* pane, QStyle* style) {
    if (!pane)
        return;
    // The pane fills its own background while the bars do not, so the pane's colour shows around
    // the thumb. WA_Hover gives the bars hover events, and the style is set only when it differs,
    // which avoids repolishing the bar again.
    pane->setAutoFillBackground(true);
    for (QScrollBar* bar : {pane->verticalScrollBar(), pane->horizontalScrollBar()}) {
        bar->setAutoFillBackground(false);
        bar->setAttribute(Qt::WA_Hover, true);
        if (bar->style() != style)
            bar->setStyle(style);
    }
}

QAbstractScrollArea* StyledTable::enclosingPane(const QTableView* table) {
    // The table's parent is the scroll area's viewport and the viewport's parent the area; the
    // result is null when either is missing or the grandparent is not a scroll area.
    const QWidget* viewport = table->parentWidget();
    return viewport ? qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()) : nullptr;
}

void StyledTable::paintCell(QPainter* painter, const QStyleOptionViewItem& opt,
                            const QModelIndex& index, const QColor& background,
                            const QColor& foreground, bool padded) {
    painter->save();
    // The background covers the whole cell, including the border margins the text leaves free.
    painter->fillRect(opt.rect, background);

    // The platform's no-focus border (1 pixel) inside an empty border of 1
    // above and below and 4 left and right; padded: 4 left and right inside
    // the standard border instead.
    const QRect text = padded ? opt.rect.adjusted(5, 1, -5, -1) : opt.rect.adjusted(5, 2, -5, -2);
    painter->setFont(opt.font);
    painter->setPen(foreground);
    // Without an alignment in the model the text is left-aligned and vertically centred.
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment align = alignment.isValid()
                                    ? Qt::Alignment(alignment.toInt())
                                    : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(text, int(align),
                      opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, qMax(0, text.width())));

    if (padded && (opt.state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        // The base-class assignment copies state, palette, direction and font from the item option
        // into the focus option.
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        focus.backgroundColor = background;
        const QWidget* widget = opt.widget;
        // The view's own style draws the frame when the option names a widget, the application
        // style otherwise.
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

} // namespace brevoria
