/*
 * Holds the table's cells as one QVariant row per record and keeps every stored row padded or cut
 * to the column count. Editable flags are kept per column, start false, and are reset by renew.
 * Views go through data and setData, which return empty or false outside the table. valueAt and
 * setValueAt throw on a bad cell. Row inserts, removals and resets are wrapped in the model's
 * begin and end calls so that attached views stay in step.
 */
#include "base/PlainTableModel.h"

#include <stdexcept>

namespace brevoria {

PlainTableModel::PlainTableModel(const QStringList& columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columns), m_editable(columns.size(), false) {}

// A flat table: a valid parent has no rows or columns beneath it.
int PlainTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PlainTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant PlainTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_columns.size())
        return {};
    // Display and edit roles return the same stored value; every other role returns an empty
    // variant.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_rows[index.row()][index.column()];
    return {};
}

bool PlainTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rows.size())
        return false;
    // The change notice covers both roles because both read this one cell.
    m_rows[index.row()][index.column()] = value;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

QVariant PlainTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_columns.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PlainTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // value() returns false for a column with no flag, so such a column is never editable.
    if (index.isValid() && m_editable.value(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

void PlainTableModel::checkCell(int row, int column) const {
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_columns.size())
        throw std::out_of_range("cell outside the table model");
}

QVariant PlainTableModel::valueAt(int row, int column) const {
    checkCell(row, column);
    return m_rows[row][column];
}

void PlainTableModel::setValueAt(const QVariant& value, int row, int column) {
    checkCell(row, column);
    m_rows[row][column] = value;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void PlainTableModel::addRow(Row row) {
    // Padding adds invalid QVariants: with 3 columns, a row of 5 keeps its first 3 cells, and a
    // row of 1 gains 2 empty ones.
    row.resize(m_columns.size());
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(std::move(row));
    endInsertRows();
}

void PlainTableModel::removeRow(int row) {
    // Out-of-range rows are rejected before beginRemoveRows, so a failed call never leaves views
    // waiting for a removal.
    if (row < 0 || row >= m_rows.size())
        throw std::out_of_range("row outside the table model");
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void PlainTableModel::setRows(QVector<Row> rows) {
    // One reset replaces every row, so views rebuild once instead of receiving a signal for each
    // row.
    beginResetModel();
    for (Row& r : rows)
        r.resize(m_columns.size());
    m_rows = std::move(rows);
    endResetModel();
}

void PlainTableModel::renew(QVector<Row> rows) {
    // The flags are cleared before the reset so that views reading flags afterwards see no
    // editable column. renewed is sent only once the new rows are in place.
    m_editable.fill(false);
    setRows(std::move(rows));
    emit renewed();
}

void PlainTableModel::setColumnEditable(int column, bool editable) {
    // A column outside the table is ignored without error.
    if (column >= 0 && column < m_editable.size())
        m_editable[column] = editable;
}

} // namespace brevoria
