#pragma once

#include "controls/ProgramColors.h"

#include <QColor>
#include <QStyledItemDelegate>

class QTableView;

namespace brevoria {

// Cell renderers of the light table. They paint only; a column edits only
// when it has an editor of its own.
class ColorTable1CellRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Kind {
        Column, // no row alternation: white, or light grey while disabled
        Padded  // the default: standard look, focus frame, 4-pixel padding
    };

    static constexpr QColor selection = ProgramColors::selectionBlue;
    static inline const QColor inactiveSelection{193, 206, 215};
    static inline const QColor disabledRow{239, 239, 239};

    ColorTable1CellRenderer(Kind kind, QTableView* table);

    Kind kind() const { return m_kind; }
    QColor background(bool selected) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    Kind m_kind;
    QTableView* m_table;
};

} // namespace brevoria
