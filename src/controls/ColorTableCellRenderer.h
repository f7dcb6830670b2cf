#pragma once

#include <QStyledItemDelegate>

namespace brevoria {

class ColorTable;

// Cell renderers of the styled tables. They paint only: no cell is edited
// through them, so a column edits only when it has an editor of its own.
class ColorTableCellRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Kind {
        Default, // the table's default renderer: one fixed text colour
        Column,  // installed on each column: the table's text colours
        Padded   // the older grid's default: standard look, focus frame, 4-pixel padding
    };

    static inline const QColor inactiveSelection{193, 206, 215};
    static inline const QColor defaultDisabledEven{0, 0, 239};
    static inline const QColor columnDisabledEven{239, 239, 239};

    ColorTableCellRenderer(Kind kind, ColorTable* table);

    Kind kind() const { return m_kind; }
    // Background and text colour the renderer gives a cell (row = displayed row).
    QColor background(int row, bool selected) const;
    QColor foreground(bool selected) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    Kind m_kind;
    ColorTable* m_table;
};

} // namespace brevoria
