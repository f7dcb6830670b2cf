/*
 * Builds the program's styled table from a Look of sizes, fonts and switches: the public
 * constructor passes colorTableLook, while the protected one lets a variant pass its own.
 * Construction installs the custom header, the proxy style and the forced selection. The full look
 * is applied by tt on each non-spontaneous show, which swaps the default renderer, runs MyTable
 * and then styles the scroll bars. Colour setters store and rerun MyTable, and setModel strips
 * column renderers from a new or renewed model until the next MyTable puts them back.
 */
#include "controls/ColorTable.h"

#include "controls/ColorTableCellRenderer.h"
#include "controls/ColorTableHeader.h"
#include "controls/ColorTableStyle.h"
#include "controls/PlatformColors.h"
#include "controls/StyledTable.h"
#include "controls/UiFont.h"

#include <QHeaderView>
#include <QShowEvent>

namespace brevoria {

// Fields in Look order: header height 22, row height 23, table font, grid colour, grid lines
// switched on, header font, header label font, and no padded default renderer, so tt installs the
// Default kind.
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
    // Header and style are parented to the table, so Qt deletes them with it.
    m_header = new ColorTableHeader(this);
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    m_style = new ColorTableStyle(PlatformColors::tableThumb, this);
    setStyle(m_style);

    StyledTable::setUpSelection(this, selectionBackground);
}

void ColorTable::setModel(QAbstractItemModel* newModel) {
    if (!StyledTable::replaceModel(this, newModel))
        return;
    // New columns start without column renderers until the next restyle.
    const auto drop = [this] {
        StyledTable::dropColumnRenderers(this, StyledTable::columnsOf<ColorTableCellRenderer>(),
                                         m_renderedColumns);
    };
    // Runs once for the model just set; followRenewals ties the same drop to later renewals
    // through m_renewal.
    drop();
    StyledTable::followRenewals(this, m_renewal, drop);
}

int ColorTable::selectedRow() const {
    return StyledTable::selectedRow(this);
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

    const bool any = StyledTable::installColumnRenderers(
        this, StyledTable::anyOf<ColorTableCellRenderer>(),
        [this] { return new ColorTableCellRenderer(ColorTableCellRenderer::Kind::Column, this); },
        m_renderedColumns);
    // The header gradient is built from the current colour fields, so each colour setter replaces
    // it; without column renderers the header keeps its earlier height and painting.
    if (any) {
        horizontalHeader()->setFixedHeight(_HeaderHeight);
        m_header->setRenderer(std::make_unique<MyCellRenderer>(
            _HeaderColorTop, _HeaderColorBottom, _HeaderForeground, m_look.headerLabelFont));
    }

    StyledTable::styleHeader(m_header, headerBackground, m_style->thumbColor(), m_look.headerFont);

    if (!m_look.gridLinesOnAtStart)
        m_style->setGridColor(m_look.gridColor);
    viewport()->update();
}

void ColorTable::MyScrollPane(QAbstractScrollArea* pane) {
    StyledTable::styleScrollPane(pane, m_style);
}

void ColorTable::tt() {
    StyledTable::replaceDefaultRenderer(
        this, new ColorTableCellRenderer(m_look.paddedDefaultRenderer
                                             ? ColorTableCellRenderer::Kind::Padded
                                             : ColorTableCellRenderer::Kind::Default,
                                         this));
    MyTable();
    // In Qt the table scrolls itself, so its own bars get the look as well
    // as those of the pane it sits in.
    MyScrollPane(this);
    MyScrollPane(StyledTable::enclosingPane(this));
}

void ColorTable::showEvent(QShowEvent* event) {
    QTableView::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimised window;
    // only the program's own showing restyles.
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
