#include "controls/ColorTableCellRenderer.h"

#include "controls/ColorTable.h"
#include "controls/PlatformColors.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>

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
    const int row = m_table->verticalHeader()->visualIndex(index.row());

    painter->save();
    painter->fillRect(opt.rect, background(row, selected));

    // The platform's no-focus border (1 pixel) inside an empty border of 1
    // above and below and 4 left and right; the older grid pads 4 left and
    // right inside the standard border instead.
    const QRect text =
        m_kind == Kind::Padded ? opt.rect.adjusted(5, 1, -5, -1) : opt.rect.adjusted(5, 2, -5, -2);
    painter->setFont(opt.font);
    painter->setPen(foreground(selected));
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
        focus.backgroundColor = background(row, selected);
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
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
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (const QChar breakChar : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator),
                                  QChar(QChar::ParagraphSeparator)})
        text.replace(breakChar, QLatin1Char(' '));
    return text;
}

} // namespace brevoria
