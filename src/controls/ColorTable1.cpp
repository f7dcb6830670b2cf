#include "controls/ColorTable1.h"

#include "controls/ColorTable1CellRenderer.h"
#include "controls/ColorTable1Header.h"
#include "controls/MyScrollBarUI.h"
#include "controls/PlatformColors.h"
#include "controls/StyledTable.h"
#include "controls/UiFont.h"

#include <QShowEvent>

namespace brevoria {

ColorTable1::ColorTable1(QWidget* parent) : QTableView(parent) {
    m_header = new ColorTable1Header(this);
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    m_style = new MyScrollBarUI(PlatformColors::tableThumb, this);
    setStyle(m_style);

    StyledTable::setUpSelection(this, selectionBackground);
}

void ColorTable1::setModel(QAbstractItemModel* newModel) {
    if (!StyledTable::replaceModel(this, newModel))
        return;
    // New columns start without column renderers until the next restyle.
    const auto drop = [this] {
        StyledTable::dropColumnRenderers(this, StyledTable::columnsOf<ColorTable1CellRenderer>(),
                                         m_renderedColumns);
    };
    drop();
    StyledTable::followRenewals(this, m_renewal, drop);
}

int ColorTable1::selectedRow() const {
    return StyledTable::selectedRow(this);
}

void ColorTable1::MyTable() {
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setFont(UiFont::make(QStringLiteral("Arial"), 12));

    const bool any = StyledTable::installColumnRenderers(
        this, StyledTable::anyOf<ColorTable1CellRenderer>(),
        [this] { return new ColorTable1CellRenderer(ColorTable1CellRenderer::Kind::Column, this); },
        m_renderedColumns);
    if (any) {
        // The header is as high as its fixed size; it spans the columns as usual.
        m_header->setFixedHeight(HeaderHeight);
        m_header->setBandCells(UiFont::make(QStringLiteral("SansSerif"), 14));
    }

    StyledTable::styleHeader(m_header, headerBackground, m_style->thumbColor(),
                             UiFont::make(QStringLiteral("Tahoma"), 14));

    m_style->setGridColor(gridColor);
    viewport()->update();
}

void ColorTable1::MyScrollPane(QAbstractScrollArea* pane) {
    StyledTable::styleScrollPane(pane, m_style);
}

void ColorTable1::tt() {
    MyTable();
    // In Qt the table scrolls itself, so its own bars get the look as well
    // as those of the pane it sits in.
    MyScrollPane(this);
    MyScrollPane(StyledTable::enclosingPane(this));
    StyledTable::replaceDefaultRenderer(
        this, new ColorTable1CellRenderer(ColorTable1CellRenderer::Kind::Padded, this));
}

void ColorTable1::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    if (!event->spontaneous())
        tt();
}

} // namespace brevoria
