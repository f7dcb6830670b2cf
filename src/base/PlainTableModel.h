#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace brevoria {

// Named columns over rows of QVariant cells: the model every grid of the
// program uses. Cells are not editable through the view unless a column
// is marked editable.
class PlainTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Row = QVector<QVariant>;

    explicit PlainTableModel(const QStringList& columns = {}, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const QStringList& columnNames() const { return m_columns; }
    QString columnName(int column) const { return m_columns.value(column); }
    int findColumn(const QString& name) const { return m_columns.indexOf(name); }

    // Cell access by model index; out of range throws std::out_of_range.
    QVariant valueAt(int row, int column) const;
    void setValueAt(const QVariant& value, int row, int column);

    // Appends a row; shorter rows are padded with empty cells, longer ones cut.
    void addRow(Row row);
    void removeRow(int row);
    // Replaces all rows at once (one model reset).
    void setRows(QVector<Row> rows);
    // Stands for a new model of the same columns: the rows replaced in one
    // reset, no column editable, and views drop what they kept per column.
    void renew(QVector<Row> rows);
    const QVector<Row>& rows() const { return m_rows; }

    void setColumnEditable(int column, bool editable);

signals:
    // After renew(): the columns count as new ones.
    void renewed();

private:
    void checkCell(int row, int column) const;

    QStringList m_columns;
    QVector<Row> m_rows;
    QVector<bool> m_editable;
};

} // namespace brevoria
