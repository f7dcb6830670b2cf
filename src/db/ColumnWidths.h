#pragma once

#include <QObject>
#include <QVector>

class QTableView;

namespace brevoria {

// Preferred column widths of a grid, shared out in proportion over the
// grid's visible width whenever the grid is resized. A column whose
// minimum and maximum are both 0 is hidden. A column the user drags to a
// new width takes that pixel width as its preferred width.
class ColumnWidths : public QObject {
    Q_OBJECT
public:
    static constexpr int DefaultWidth = 75;
    static constexpr int MinimumWidth = 15;

    // The widths object of a grid, created on first use.
    static ColumnWidths* of(QTableView* view);

    // Forget all widths: every column of a fresh model starts at the default.
    void reset();
    void setPreferredWidth(int column, int width);
    int preferredWidth(int column) const;
    // Hides (true) or shows a column; a hidden column keeps its model data.
    void setZeroWidth(int column, bool zero);
    bool isZeroWidth(int column) const;
    // Lays the widths out over the current viewport width.
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ColumnWidths(QTableView* view);
    void ensure(int column);

    QTableView* m_view;
    QVector<int> m_preferred;
    QVector<bool> m_zero;
    bool m_applying = false;
};

} // namespace brevoria
