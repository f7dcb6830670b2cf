#pragma once

#include "controls/MyScrPnl.h"
#include "controls/ProgramColors.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QTableView>

class QAbstractScrollArea;

namespace brevoria {

class ColorTableCellRenderer;
class ColorTableHeader;
class ColorTableStyle;

// The program's styled grid: gradient header, fixed font and row height,
// grid lines, one selected row that can never be cleared (also not by
// replacing the model), row backgrounds that change when the table is
// disabled, translucent fixed-size scroll-bar thumbs. It loads no data: the
// data layer gives it its model (PlainTableModel), rows and widths.
//
// Place it as the widget of a QScrollArea (widgetResizable): showing it
// restyles the table and styles that pane and the table's own scroll bars.
class ColorTable : public QTableView {
    Q_OBJECT
public:
    explicit ColorTable(QWidget* parent = nullptr);

    // The grey-band scroll pane that belongs with the table (and the older grid).
    using MyScrPnl = brevoria::MyScrPnl;

    // Installs the forced row selection on every new model (the one the
    // toolkit creates is deleted later); the selected row index is kept.
    void setModel(QAbstractItemModel* model) override;

    // Restyle: font, row height, grid, header and per-column renderers.
    void MyTable();
    // The thumb-only look of the pane's scroll bars.
    void MyScrollPane(QAbstractScrollArea* pane);

    QColor get_ColorHeaderTop() const { return _HeaderColorTop; }
    QColor get_ColorHeaderBottom() const { return _HeaderColorBottom; }
    QColor get_HeaderForeground() const { return _HeaderForeground; }
    QColor get_RowBackColor() const { return _RowColor; }
    QColor get_RowBackColorAlternate() const { return _RowColorAlternate; }
    // Each setter stores the colour and restyles.
    void set_ColorHeaderTop(const QColor& color);
    void set_ColorHeaderBottom(const QColor& color);
    void set_HeaderForeground(const QColor& color);
    void set_RowBackColor(const QColor& color);
    void set_RowBackColorAlternate(const QColor& color);

    int headerHeight() const { return _HeaderHeight; }
    ColorTableHeader* colorHeader() const { return m_header; }
    ColorTableStyle* tableStyle() const { return m_style; }
    // The model row that is selected, -1 when none is.
    int selectedRow() const;

    static constexpr QColor selectionBackground = ProgramColors::selectionBlue;
    static inline const QColor headerBackground{206, 228, 255};

    QSize viewportSizeHint() const override { return {200, 200}; }

protected:
    // What differs between this table and the older grid.
    struct Look {
        int headerHeight;
        int rowHeight;
        QFont tableFont;
        QColor gridColor;
        bool gridLinesOnAtStart; // else the line switches are left as they are
        QFont headerFont;
        QFont headerLabelFont;
        bool paddedDefaultRenderer;
    };
    static Look colorTableLook();
    ColorTable(const Look& look, QWidget* parent);

    void showEvent(QShowEvent* event) override;

private:
    void tt();

    QColor _HeaderColorTop{85, 161, 208};
    QColor _HeaderColorBottom{48, 137, 180};
    QColor _HeaderForeground{0, 0, 0};
    QColor _RowColor{255, 255, 255};
    QColor _RowColorAlternate{255, 255, 255};
    int _HeaderHeight;

    Look m_look;
    ColorTableHeader* m_header;
    ColorTableStyle* m_style;
    int m_renderedColumns = 0;         // column renderers sit below this column index
    QMetaObject::Connection m_renewal; // the model's renewal drops the column renderers
};

} // namespace brevoria
