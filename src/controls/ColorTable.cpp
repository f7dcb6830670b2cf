#include "controls/ColorTable.h"

#include "controls/ColorTableCellRenderer.h"
#include "controls/ColorTableHeader.h"
#include "controls/ColorTableStyle.h"
#include "controls/ForcedListSelectionModel.h"
#include "controls/PlatformColors.h"
#include "controls/UiFont.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QShowEvent>

namespace brevoria {

ColorTable::Look ColorTable::colorTableLook() {
    return {22,
            23,
            UiFont::make(QStringLiteral("Segoe UI"), 11),
            QColor(201, 201, 201),
            true,
            UiFont::make(QStringLiteral("Segoe UI"), 12),
            UiFont::make(QStringLiteral("Segoe UI"), 12),
            false};
}

ColorTable::ColorTable(QWidget* parent) : ColorTable(colorTableLook(), parent) {}

ColorTable::ColorTable(const Look& look, QWidget* parent)
    : QTableView(parent), _HeaderHeight(look.headerHeight), m_look(look) {
    m_header = new ColorTableHeader(this);
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    m_style = new ColorTableStyle(PlatformColors::tableThumb, this);
    setStyle(m_style);

    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt takes a selection model only together with a model; setModel
    // installs the forced one for every model the table is given.
    if (model())
        installForcedSelection(-1);

    // The selection colour does not fade when the table loses the focus.
    QPalette p = palette();
    p.setColor(QPalette::Active, QPalette::Highlight, selectionBackground);
    p.setColor(QPalette::Inactive, QPalette::Highlight, selectionBackground);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void ColorTable::installForcedSelection(int keptRow) {
    ForcedListSelectionModel::installOn(this, keptRow);
}

void ColorTable::setModel(QAbstractItemModel* newModel) {
    if (newModel == model()) {
        QTableView::setModel(newModel);
        return;
    }
    int kept = -1;
    if (auto* forced = qobject_cast<ForcedListSelectionModel*>(selectionModel()))
        kept = forced->keptRow();
    // The previous forced selection model stays with the caller, as Qt's own
    // setModel leaves it; the one the toolkit creates now is replaced.
    QTableView::setModel(newModel);
    if (model())
        installForcedSelection(kept);
    // New columns start without column renderers until the next restyle.
    dropColumnRenderers();
}

int ColorTable::selectedRow() const {
    if (!selectionModel())
        return -1;
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ColorTable::dropColumnRenderers() {
    for (int c = 0; c < m_renderedColumns; ++c) {
        auto* renderer = qobject_cast<ColorTableCellRenderer*>(itemDelegateForColumn(c));
        if (renderer && renderer->kind() == ColorTableCellRenderer::Kind::Column) {
            setItemDelegateForColumn(c, nullptr);
            renderer->deleteLater();
        }
    }
    m_renderedColumns = 0;
}

void ColorTable::MyTable() {
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(m_look.rowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFont(m_look.tableFont);
    if (m_look.gridLinesOnAtStart) {
        m_style->setGridColor(m_look.gridColor);
        setShowGrid(true);
    }

    QHeaderView* header = horizontalHeader();
    const int columns = model() ? model()->columnCount() : 0;
    QStringList named; // the first column of each title gets the renderer
    bool any = false;
    for (int visual = 0; visual < columns; ++visual) {
        const int logical = header->logicalIndex(visual);
        if (logical < 0 || isColumnHidden(logical))
            continue; // hidden columns are out of the display
        any = true;
        const QString name = model()->headerData(logical, Qt::Horizontal).toString();
        if (named.contains(name))
            continue;
        named << name;
        QAbstractItemDelegate* current = itemDelegateForColumn(logical);
        auto* renderer = qobject_cast<ColorTableCellRenderer*>(current);
        if (current && !renderer)
            continue; // a column with an editor of its own keeps it
        setItemDelegateForColumn(
            logical, new ColorTableCellRenderer(ColorTableCellRenderer::Kind::Column, this));
        m_renderedColumns = qMax(m_renderedColumns, logical + 1);
        if (renderer)
            renderer->deleteLater();
    }
    if (any) {
        header->setFixedHeight(_HeaderHeight);
        m_header->setRenderer(std::make_unique<MyCellRenderer>(
            _HeaderColorTop, _HeaderColorBottom, _HeaderForeground, m_look.headerLabelFont));
    }

    m_header->setBackground(headerBackground);
    QPalette p = header->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, headerBackground);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, m_style->thumbColor());
    header->setPalette(p);
    header->setFont(m_look.headerFont);

    if (!m_look.gridLinesOnAtStart)
        m_style->setGridColor(m_look.gridColor);
    viewport()->update();
}

void ColorTable::MyScrollPane(QAbstractScrollArea* pane) {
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

void ColorTable::tt() {
    QAbstractItemDelegate* previous = itemDelegate();
    setItemDelegate(new ColorTableCellRenderer(m_look.paddedDefaultRenderer
                                                   ? ColorTableCellRenderer::Kind::Padded
                                                   : ColorTableCellRenderer::Kind::Default,
                                               this));
    if (previous && previous->parent() == this)
        previous->deleteLater();
    MyTable();
    // In Qt the table scrolls itself, so its own bars get the look as well
    // as those of the pane it sits in.
    MyScrollPane(this);
    if (QWidget* viewport = parentWidget())
        MyScrollPane(qobject_cast<QAbstractScrollArea*>(viewport->parentWidget()));
}

void ColorTable::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (!event->spontaneous())
        tt();
}

void ColorTable::set_ColorHeaderTop(const QColor& color) {
    _HeaderColorTop = color;
    MyTable();
}

void ColorTable::set_ColorHeaderBottom(const QColor& color) {
    _HeaderColorBottom = color;
    MyTable();
}

void ColorTable::set_HeaderForeground(const QColor& color) {
    _HeaderForeground = color;
    MyTable();
}

void ColorTable::set_RowBackColor(const QColor& color) {
    _RowColor = color;
    MyTable();
}

void ColorTable::set_RowBackColorAlternate(const QColor& color) {
    _RowColorAlternate = color;
    MyTable();
}

} // namespace brevoria
