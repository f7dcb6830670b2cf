/*
 * Reads from and writes to the program's database through query, which opens one connection per
 * call, binds every value as text and passes each result row to a callback until it returns false.
 * The single-value lookups, the combo and table fillers and the report reader all rely on it. Some
 * of them throw DatabaseError, while others log it and return what they have. The table fillers
 * rebuild or renew a grid's PlainTableModel and restore column order, hidden columns and widths
 * through ColumnWidths. Shared state: the cached path sBaza and the report totals ldSubTotalReport
 * and ldTaxReport.
 */
#include "db/conn.h"

#include "base/DatabaseError.h"
#include "base/Guard.h"
#include "base/PlainTableModel.h"
#include "base/_var.h"
#include "base/func.h"
#include "db/ColumnWidths.h"
#include "db/ItemCB.h"
#include "db/NumberCell.h"
#include "db/Schema.h"
#include "db/SqlConnection.h"
#include "db/SqlStatement.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QLoggingCategory>
#include <QTableView>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcConn, "conn")

int resultColumn(const SqlStatement& statement, const QString& name) {
    // The name is trimmed and matched without regard to case. A miss throws from inside the row
    // callback, which ends query at once.
    const int index = statement.columnIndex(name);
    if (index < 0)
        throw DatabaseError(QStringLiteral("no such column: '%1'").arg(name));
    return index;
}
} // namespace

QString conn::database() {
    // The path is cached on the first call, so later changes to _var::psDatabase are not seen. An
    // unset path caches an empty one, and every later query then fails with "No database path".
    if (!sBaza)
        sBaza = _var::psDatabase.value_or(QString());
    return *sBaza;
}

void conn::query(const QString& sql, const QStringList& values, const EachRow& eachRow,
                 bool inTransaction, SqlConnection::OpenMode mode) {
    // The connection closes when query returns, including when the callback throws; an uncommitted
    // BEGIN is then discarded.
    SqlConnection db(database(), mode);
    if (inTransaction)
        db.exec(QStringLiteral("BEGIN"));
    {
        // The inner scope finalises the statement before COMMIT runs on the same connection.
        SqlStatement statement(db, sql);
        statement.bindTexts(values);
        while (statement.next()) {
            // A null callback steps through every row. A callback that returns false stops query
            // after the current row.
            if (eachRow && !eachRow(statement))
                break;
        }
    }
    if (inTransaction)
        db.exec(QStringLiteral("COMMIT"));
}

// Reads only the first row. No row at all throws "ResultSet closed", while a NULL in the first row
// gives nullopt. The column text is both selected and looked up by name, e.g. column "Value" with
// condition "WHERE Parameter = ?".
std::optional<QString> conn::VratiPoljeBaza(const QString& table, const QString& column,
                                            const QString& condition, const QStringList& values) {
    bool found = false;
    std::optional<QString> result;
    query(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table + QLatin1Char(' ') +
              condition,
          values, [&](const SqlStatement& row) {
              found = true;
              const int index = resultColumn(row, column);
              if (!row.isNull(index))
                  result = row.text(index);
              return false;
          });
    if (!found)
        throw DatabaseError(QStringLiteral("ResultSet closed"));
    return result;
}

// Selects the expression but reads the result column named by column, e.g. expression "max(ID) AS
// m" with column "m". A NULL, such as max over an empty table, reads as "0" before conversion.
// Only the first row is used.
int conn::VratiPoljeBazaIntAsNesto(const QString& table, const QString& expression,
                                   const QString& column, const QString& condition,
                                   const QStringList& values) {
    std::optional<QString> text;
    query(QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM ") + table +
              QLatin1Char(' ') + condition,
          values, [&](const SqlStatement& row) {
              const int index = resultColumn(row, column);
              text = row.isNull(index) ? QStringLiteral("0") : row.text(index);
              return false;
          });
    if (!text)
        throw DatabaseError(QStringLiteral("ResultSet closed"));
    return func::StrinToInt(*text);
}

// Reads every row and keeps the last one's value: rows 3 and 7 give 7. No rows give 0. Errors are
// logged, not thrown, so a failure after some rows returns the value reached so far.
int conn::VratiIntPolje(const QString& column, const QString& sql, const QStringList& values) {
    int result = 0;
    int index = -1;
    try {
        query(sql, values, [&](const SqlStatement& row) {
            // The column is looked up once, on the first row, and its index is reused for the
            // rest.
            if (index < 0)
                index = resultColumn(row, column);
            result = func::StrinToInt(row.isNull(index) ? QStringLiteral("0") : row.text(index));
            return true;
        });
    } catch (const DatabaseError& e) {
        Guard::log(lcConn(), e);
    }
    return result;
}

QString conn::VratiStringPolje(const QString& column, const QString& sql,
                               const QStringList& values) {
    // The default is an empty text, not a null one. A NULL in the last row still gives a null
    // QString, because text() returns null for NULL.
    QString result = QLatin1String("");
    int index = -1;
    try {
        query(sql, values, [&](const SqlStatement& row) {
            if (index < 0)
                index = resultColumn(row, column);
            result = row.text(index);
            return true;
        });
    } catch (const DatabaseError& e) {
        Guard::log(lcConn(), e);
    }
    return result;
}

// Needs a result column named ID besides the name column. Items are appended without clearing the
// combo, and errors propagate to the caller.
void conn::PopulateCombo(QComboBox* combo, const QString& sql, const QString& column,
                         const QStringList& values) {
    int idIndex = -1;
    int nameIndex = -1;
    query(sql, values, [&](const SqlStatement& row) {
        if (idIndex < 0) {
            idIndex = resultColumn(row, QStringLiteral("ID"));
            nameIndex = resultColumn(row, column);
        }
        ItemCB(row.text(idIndex), row.text(nameIndex)).addTo(combo);
        return true;
    });
}

void conn::replaceModel(QTableView* grid, PlainTableModel* model) {
    QAbstractItemModel* oldModel = grid->model();
    QItemSelectionModel* oldSelection = grid->selectionModel();
    // setModel gives the grid a new selection model; the old one is scheduled for deletion only if
    // it was really replaced.
    grid->setModel(model);
    // setModel leaves the previous model and selection model to the caller.
    if (oldSelection && oldSelection != grid->selectionModel())
        oldSelection->deleteLater();
    // Only a model the grid owns is deleted. A model parented elsewhere stays with its owner.
    if (oldModel && oldModel != model && oldModel->parent() == grid)
        oldModel->deleteLater();
    ColumnWidths::of(grid)->reset();
}

// Fills the grid from a query by position: result column c goes to grid column c for c below the
// current column count, and extra result columns are ignored. Titles and widths are captured in
// shown order before the query, so a column dragged on screen keeps its place in a rebuilt model.
// A grid without a model has no columns, so its rows are empty.
void conn::PopulateTable(QTableView* grid, const QString& sql, const QStringList& values) {
    QHeaderView* header = grid->horizontalHeader();
    auto* current = qobject_cast<PlainTableModel*>(grid->model());
    const int n = grid->model() ? grid->model()->columnCount() : 0;
    QStringList titles;
    QVector<int> widths;
    titles.reserve(n);
    widths.reserve(n);
    bool inPlace = true; // no column shown away from its model index
    for (int visual = 0; visual < n; ++visual) {
        // If a user dragged column 2 to the front, logicalIndex(0) is 2, so inPlace turns false
        // and a new model is built in the shown order.
        const int logical = header->logicalIndex(visual);
        inPlace = inPlace && logical == visual;
        titles << (current ? current->columnName(logical)
                           : grid->model()->headerData(logical, Qt::Horizontal).toString());
        // A hidden column is recorded as width 0 so it can be hidden again after the refill.
        widths << (grid->isColumnHidden(logical) ? 0 : header->sectionSize(logical));
    }

    QVector<PlainTableModel::Row> rows;
    try {
        const QLocale locale;
        query(sql, values, [&](const SqlStatement& statement) {
            // Fewer result columns than the grid shows throws; the error is logged below and the
            // grid keeps its old rows.
            if (statement.columnCount() < n)
                throw DatabaseError(QStringLiteral("The column index is out of range: %1").arg(n));
            PlainTableModel::Row row(n);
            for (int c = 0; c < n; ++c)
                row[c] = statement.isFloat(c)
                             ? QVariant(func::twoDecimals(statement.value(c).toDouble(), locale))
                             : statement.value(c);
            rows.append(std::move(row));
            return true;
        });
    } catch (const DatabaseError& e) {
        Guard::log(lcConn(), e);
        return;
    }

    // Renewing in place is possible only for a PlainTableModel that the grid owns and that has no
    // moved columns.
    if (current && current->parent() == grid && inPlace) {
        // The grid's own model with the columns as shown: renewing it stands
        // for a new model at a fraction of setModel's cost.
        current->renew(std::move(rows));
        ColumnWidths::of(grid)->reset();
    } else {
        // Another model, or columns moved on screen: a new model with the
        // columns in their shown order.
        auto* model = new PlainTableModel(titles, grid); // owned by the grid
        model->setRows(std::move(rows));
        replaceModel(grid, model);
    }
    ColumnWidths* columnWidths = ColumnWidths::of(grid);
    // Widths are restored by shown position c, which matches the new model's columns in both
    // branches.
    for (int c = 0; c < n; ++c) {
        if (widths[c] == 0)
            columnWidths->setZeroWidth(c, true);
        columnWidths->setPreferredWidth(c, widths[c]);
    }
    columnWidths->apply();
}

QList<QVariantList>& conn::PopulateTableVector(QList<QVariantList>& rows, const QString& sql,
                                               const QStringList& values) {
    // The totals are reset on every call. The rows list, however, is appended to and never
    // cleared.
    ldSubTotalReport = 0.0;
    ldTaxReport = 0.0;
    try {
        const QLocale locale;
        query(sql, values, [&](const SqlStatement& statement) {
            const int count = statement.columnCount();
            QVariantList row;
            row.reserve(count);
            for (int c = 0; c < count; ++c) {
                if (statement.isFloat(c)) {
                    const double v = statement.value(c).toDouble();
                    row << NumberCell::of(v, locale);
                    // Only floating values in result columns 5 and 6 are summed; an integer stored
                    // there is not counted. Two rows with 10.5 and 4.5 in column 5 give
                    // ldSubTotalReport 15.0.
                    if (c == 5)
                        ldSubTotalReport += v;
                    else if (c == 6)
                        ldTaxReport += v;
                } else {
                    // A non-float value stays as stored; only number cells carry the markup type
                    // that NumberCell::holds detects.
                    row << statement.value(c);
                }
            }
            rows.append(row);
            return true;
        });
    } catch (const DatabaseError& e) {
        // After an error, rows read before the failure stay in the list and count in the totals.
        Guard::log(lcConn(), e);
    }
    return rows;
}

void conn::TablicaStupci(QTableView* grid, const QString& titles) {
    // Empty pieces are dropped: "No;;Name;" gives the two columns "No" and "Name".
    const QStringList columns = titles.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    replaceModel(grid, new PlainTableModel(columns, grid)); // owned by the grid
    ColumnWidths::of(grid)->apply();
}

void conn::setWidthAsPercentages(QTableView* grid, const QList<double>& fractions) {
    ColumnWidths* columnWidths = ColumnWidths::of(grid);
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    QVector<int> hidden; // at most four remembered; a later zero replaces the fourth
    // Fractions beyond the grid's column count are ignored. A nonzero fraction is scaled by 10000,
    // so 0.25 becomes 2500, and passed on as the preferred width.
    for (int i = 0; i < fractions.size() && i < columns; ++i) {
        if (fractions[i] != 0.0) {
            columnWidths->setPreferredWidth(i, int(fractions[i] * 10000));
        } else if (hidden.size() < 4) {
            hidden.append(i);
        } else {
            // With zeros at columns 1, 2, 3, 5 and 7, the hidden columns are 1, 2, 3 and 7.
            hidden[3] = i;
        }
    }
    for (auto it = hidden.crbegin(); it != hidden.crend(); ++it)
        columnWidths->setZeroWidth(*it, true);
    columnWidths->apply();
}

// Needs an existing file and discards any error; each call commits on its own.
void conn::RunSQL(const QString& statement, const QStringList& values) {
    runSilently(statement, values, SqlConnection::OpenMode::ExistingFile);
}

void conn::runSilently(const QString& statement, const QStringList& values,
                       SqlConnection::OpenMode mode) {
    try {
        // Wraps the statement in its own BEGIN and COMMIT and reads no rows.
        query(statement, values, nullptr, true, mode);
    } catch (const DatabaseError&) {
        // Skipped on purpose: callers run independent statements in a row,
        // and closing the connection rolls back what was not committed.
    }
}

void conn::CreateDB() {
    // A file that already holds some of the tables keeps their rows: only a
    // table created now receives its default rows, so choosing an existing
    // database never duplicates them.
    // The one operation that may create the file.
    const auto mode = SqlConnection::OpenMode::CreateFile;
    // Table names are lowercased so that the comparison with the seeds ignores case: "Settings"
    // matches the seed table "Settings".
    QStringList existing;
    try {
        // If the listing fails, existing stays empty and every seed would be tried.
        query(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {},
            [&existing](const SqlStatement& row) {
                existing << row.text(0).toLower();
                return true;
            },
            false, mode);
    } catch (const DatabaseError&) {
        // Every statement below fails the same way and is skipped.
    }

    // CREATE TABLE for a table that already exists fails and is silently skipped, so existing
    // tables are left unchanged.
    for (const QString& statement : Schema::createStatements())
        runSilently(statement, {}, mode);
    for (const Schema::Seed& seed : Schema::defaultRows()) {
        if (existing.contains(seed.table.toLower()))
            continue;
        // Each row is written in its own transaction, so one failing row does not stop the others.
        for (const QStringList& row : seed.rows)
            runSilently(seed.statement, row, mode);
    }
}

} // namespace brevoria
