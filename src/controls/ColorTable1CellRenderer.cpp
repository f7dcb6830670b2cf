#include "controls/ColorTable1CellRenderer.h"

#include "controls/StyledTable.h"

#include <QTableView>

namespace brevoria {

ColorTable1CellRenderer::ColorTable1CellRenderer(Kind kind, QTableView* table)
    : QStyledItemDelegate(table), m_kind(kind), m_table(table) {}

QColor ColorTable1CellRenderer::background(bool selected) const {
    const bool enabled = m_table->isEnabled();
    if (m_kind == Kind::Padded)
        return m_table->palette().color(QPalette::Active,
                                        selected ? QPalette::Highlight : QPalette::Base);
    if (selected)
        return enabled ? selection : inactiveSelection;
    return enabled ? QColor(Qt::white) : disabledRow;
}

void ColorTable1CellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool selected = opt.state & QStyle::State_Selected;

    // Column: the no-focus border inside an empty border. Default: padded
    // inside the standard border, with the platform's focus frame.
    const QColor text = m_table->palette().color(
        QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text);
    StyledTable::paintCell(painter, opt, index, background(selected), text, m_kind == Kind::Padded);
}

QWidget* ColorTable1CellRenderer::createEditor(QWidget*, const QStyleOptionViewItem&,
                                               const QModelIndex&) const {
    return nullptr;
}

QString ColorTable1CellRenderer::displayText(const QVariant& value, const QLocale&) const {
    // The value's own text: numbers are not regrouped by the locale.
    return value.isNull() ? QString() : value.toString();
}

} // namespace brevoria
