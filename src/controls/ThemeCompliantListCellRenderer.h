#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace brevoria {

// List item renderer that paints like the standard one, except that a
// selected item's text takes textColor.
class ThemeCompliantListCellRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ThemeCompliantListCellRenderer(QObject* parent = nullptr);

    void setSelectedForeground(const QColor& color) { textColor = color; }
    QColor selectedForeground() const { return textColor; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QStyledItemDelegate* wrappedRenderer;
    QColor textColor{255, 250, 250};
};

} // namespace brevoria
