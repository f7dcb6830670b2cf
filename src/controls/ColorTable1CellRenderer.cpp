#include "controls/ColorTable1CellRenderer.h"

#include <QApplication>
#include <QPainter>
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

    painter->save();
    painter->fillRect(opt.rect, background(selected));
    // Column: the no-focus border (1 pixel) inside an empty border of 1 above
    // and below and 4 left and right. Default: 4 left and right inside the
    // standard border, with the platform's focus frame.
    const QRect text =
        m_kind == Kind::Padded ? opt.rect.adjusted(5, 1, -5, -1) : opt.rect.adjusted(5, 2, -5, -2);
    painter->setFont(opt.font);
    painter->setPen(m_table->palette().color(QPalette::Active, selected ? QPalette::HighlightedText
                                                                        : QPalette::Text));
    const QVariant alignment = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment align = alignment.isValid()
                                    ? Qt::Alignment(alignment.toInt())
                                    : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    painter->drawText(text, int(align),
                      opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, qMax(0, text.width())));
    if (m_kind == Kind::Padded && (opt.state & QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = opt.rect;
        focus.backgroundColor = background(selected);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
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
