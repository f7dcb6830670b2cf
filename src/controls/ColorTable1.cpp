#include "controls/ColorTable1.h"

#include "controls/ColorTable1CellRenderer.h"
#include "controls/ColorTable1Header.h"
#include "controls/ForcedListSelectionModel.h"
#include "controls/MyScrollBarUI.h"
#include "controls/PlatformColors.h"
#include "controls/UiFont.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace brevoria {

ColorTable1::ColorTable1(QWidget* parent) : QTableView(parent) {
    m_header = new ColorTable1Header(this);
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    m_style = new MyScrollBarUI(PlatformColors::tableThumb, this);
    setStyle(m_style);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    if (model())
        ForcedListSelectionModel::installOn(this, -1);

    // The selection colour does not fade when the table loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Highlight, selectionBackground);
    p.setColor(QPalette::Inactive, QPalette::Highlight, selectionBackground);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void ColorTable1::setModel(QAbstractItemModel* newModel) {
    if (newModel == model()) {
        QTableView::setModel(newModel);
        return;
    }
    const int kept = ForcedListSelectionModel::keptRowOf(this);
    QTableView::setModel(newModel);
    if (model())
        ForcedListSelectionModel::installOn(this, kept);
    // New columns start without column renderers until the next restyle.
    dropColumnRenderers();
}

int ColorTable1::selectedRow() const {
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ColorTable1::dropColumnRenderers() {
    for (int c = 0; c < m_renderedColumns; ++c) {
        auto* renderer = qobject_cast<ColorTable1CellRenderer*>(itemDelegateForColumn(c));
        if (renderer && renderer->kind() == ColorTable1CellRenderer::Kind::Column) {
            setItemDelegateForColumn(c, nullptr);
            renderer->deleteLater();
        }
    }
    m_renderedColumns = 0;
}

void ColorTable1::MyTable() {
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFont(UiFont::make(QStringLiteral("Arial"), 12));

    const int columns = model() ? model()->columnCount() : 0;
    QStringList named; // the first column of each title gets the renderer
    bool any = false;
    for (int visual = 0; visual < columns; ++visual) {
        const int logical = m_header->logicalIndex(visual);
        if (logical < 0 || isColumnHidden(logical))
            continue; // hidden columns are out of the display
        any = true;
        const QString name = model()->headerData(logical, Qt::Horizontal).toString();
        if (named.contains(name))
            continue;
        named << name;
        QAbstractItemDelegate* current = itemDelegateForColumn(logical);
        auto* renderer = qobject_cast<ColorTable1CellRenderer*>(current);
        if (current && !renderer)
            continue; // a column with an editor of its own keeps it
        setItemDelegateForColumn(
            logical, new ColorTable1CellRenderer(ColorTable1CellRenderer::Kind::Column, this));
        m_renderedColumns = qMax(m_renderedColumns, logical + 1);
        if (renderer)
            renderer->deleteLater();
    }
    if (any) {
        // The header is as high as its fixed size; it spans the columns as usual.
        m_header->setFixedHeight(HeaderHeight);
        m_header->setBandCells(UiFont::make(QStringLiteral("SansSerif"), 14));
    }

    m_header->setBackground(headerBackground);
    QPalette p = m_header->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, headerBackground);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, m_style->thumbColor());
    m_header->setPalette(p);
    m_header->setFont(UiFont::make(QStringLiteral("Tahoma"), 14));

    m_style->setGridColor(gridColor);
    viewport()->update();
}

void ColorTable1::MyScrollPane(QAbstractScrollArea* pane) {
    if (!pane)
        return;
    pane->setAutoFillBackground(true);
    for (QScrollBar* bar : {pane->verticalScrollBar(), pane->horizontalScrollBar()}) {
        bar->setAutoFillBackground(false);
        bar->setAttribute(Qt::WA_Hover, true);
        if (bar->style() != m_style)
            bar->setStyle(m_style);
    }
}

void ColorTable1::tt() {
    MyTable();
    // In Qt the table scrolls itself, so its own bars get the look as well
    // as those of the pane it sits in.
    MyScrollPane(this);
    if (QWidget* viewport = parentWidget())
        MyScrollPane(qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()));
    QAbstractItemDelegate* previous = itemDelegate();
    setItemDelegate(new ColorTable1CellRenderer(ColorTable1CellRenderer::Kind::Padded, this));
    if (previous && previous->parent() == this)
        previous->deleteLater();
}

void ColorTable1::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (!event->spontaneous())
        tt();
}

} // namespace brevoria
