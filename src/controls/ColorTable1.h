#pragma once

#include "controls/MyScrPnl.h"
#include "controls/ProgramColors.h"

#include <QFont>
#include <QTableView>

class QAbstractScrollArea;

namespace brevoria {

class ColorTable1Header;
class MyScrollBarUI;

// A light variant of the styled grid without colour settings: the same one
// selected row that can never be cleared, a grey two-tone header of fixed
// height, rows without alternation (light grey while disabled), and scroll
// bars with only a translucent thumb. Place it as the widget of a scroll
// pane: showing it restyles the table, styles the pane and then installs
// the padded default cell renderer.
class ColorTable1 : public QTableView {
    Q_OBJECT
public:
    static constexpr int HeaderWidth = 25;
    static constexpr int HeaderHeight = 20;
    static constexpr int RowHeight = 18;
    static constexpr QColor selectionBackground = ProgramColors::selectionBlue;
    static inline const QColor headerBackground{206, 228, 255};
    static inline const QColor gridColor{215, 222, 232};

    // The grey-band scroll pane that belongs with the table.
    using MyScrPnl = brevoria::MyScrPnl;

    explicit ColorTable1(QWidget* parent = nullptr);

    // Installs the forced row selection on every new model; the selected
    // row index is kept.
    void setModel(QAbstractItemModel* model) override;

    // Restyle: font, row height, header and per-column renderers, grid colour.
    void MyTable();
    // The thumb-only look of the pane's scroll bars.
    void MyScrollPane(QAbstractScrollArea* pane);

    ColorTable1Header* bandHeader() const { return m_header; }
    MyScrollBarUI* barStyle() const { return m_style; }
    // The model row that is selected, -1 when none is.
    int selectedRow() const;

    QSize viewportSizeHint() const override { return {200, 200}; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void tt();

    ColorTable1Header* m_header;
    MyScrollBarUI* m_style;
    int m_renderedColumns = 0;         // column renderers sit below this column index
    QMetaObject::Connection m_renewal; // the model's renewal drops the column renderers
};

} // namespace brevoria
