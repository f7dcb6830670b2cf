/*
 * Paints list items through an inner standard delegate, working on a copy of the style option; for
 * a selected item it sets the highlighted-text colour to textColor. Size hints come unchanged from
 * the same inner delegate.
 */
#include "controls/ThemeCompliantListCellRenderer.h"

namespace brevoria {

ThemeCompliantListCellRenderer::ThemeCompliantListCellRenderer(QObject* parent)
    : QStyledItemDelegate(parent), wrappedRenderer(new QStyledItemDelegate(this)) {}

void ThemeCompliantListCellRenderer::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    if (opt.state & QStyle::State_Selected) {
        // All three groups are set, so the colour holds whether the view is focused, unfocused or
        // disabled.
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            opt.palette.setColor(group, QPalette::HighlightedText, textColor);
    }
    wrappedRenderer->paint(painter, opt, index);
}

QSize ThemeCompliantListCellRenderer::sizeHint(const QStyleOptionViewItem& option,
                                               const QModelIndex& index) const {
    return wrappedRenderer->sizeHint(option, index);
}

} // namespace brevoria
