/*
 * Chooses each cell's colours by Kind, selection, enabled state and displayed row, reading the row
 * colours from the table at paint time so its setters take effect on the next repaint;
 * StyledTable::paintCell draws the cell, and displayText flattens line breaks.
 */
#include "controls/ColorTableCellRenderer.h"

#include "controls/ColorTable.h"
#include "controls/PlatformColors.h"
#include "controls/StyledTable.h"

#include <QHeaderView>

namespace brevoria {

ColorTableCellRenderer::ColorTableCellRenderer(Kind kind, ColorTable* table)
    : QStyledItemDelegate(table), m_kind(kind), m_table(table) {}

QColor ColorTableCellRenderer::background(int row, bool selected) const {
    const QPalette& palette = m_table->palette();
    const bool enabled = m_table->isEnabled();
    if (m_kind == Kind::Padded)
        return selected ? palette.color(QPalette::Active, QPalette::Highlight)
                        : palette.color(QPalette::Active, QPalette::Base);
    if (selected)
        return enabled ? palette.color(QPalette::Active, QPalette::Highlight) : inactiveSelection;
    // Unselected rows alternate by displayed row: odd rows take RowBackColor whether enabled or
    // not; even rows take the alternate colour when enabled, else a grey chosen by Kind. Row 3
    // gives RowBackColor; disabled row 4 of a Column renderer gives columnDisabledEven.
    if (row % 2 == 1)
        return m_table->get_RowBackColor();
    if (enabled)
        return m_table->get_RowBackColorAlternate();
    return m_kind == Kind::Default ? defaultDisabledEven : columnDisabledEven;
}

QColor ColorTableCellRenderer::foreground(bool selected) const {
    if (m_kind == Kind::Default)
        return PlatformColors::tableDefaultText;
    return m_table->palette().color(QPalette::Active,
                                    selected ? QPalette::HighlightedText : QPalette::Text);
}

void ColorTableCellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool selected = opt.state & QStyle::State_Selected;
    // The visual index keeps the alternation on screen order when rows are moved.
    const int row = m_table->verticalHeader()->visualIndex(index.row());

    StyledTable::paintCell(painter, opt, index, background(row, selected), foreground(selected),
                           m_kind == Kind::Padded);
}

QWidget* ColorTableCellRenderer::createEditor(QWidget*, const QStyleOptionViewItem&,
                                              const QModelIndex&) const {
    return nullptr;
}

QString ColorTableCellRenderer::displayText(const QVariant& value, const QLocale&) const {
    // The value's own text: numbers are not regrouped by the locale.
    if (value.isNull())
        return QString();
    // A row holds one line: line breaks (a signature, a two-line
    // description) read as blanks.
    QString text = value.toString();
    // Pairs go first, so a CR LF between two words becomes one blank rather than two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar breakChar : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator),
                                  QChar(QChar::ParagraphSeparator)})
        text.replace(breakChar, QLatin1Char(' '));
    return text;
}

} // namespace brevoria
