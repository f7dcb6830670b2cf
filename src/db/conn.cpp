#include "db/conn.h"

#include "base/DatabaseError.h"
#include "base/PlainTableModel.h"
#include "base/_var.h"
#include "base/func.h"
#include "db/ColumnWidths.h"
#include "db/ItemCB.h"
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

void logSevere(const std::exception& e) {
    qCCritical(lcConn).noquote() << QString::fromUtf8(e.what());
}

int resultColumn(const SqlStatement& statement, const QString& name) {
    const int index = statement.columnIndex(name);
    if (index < 0)
        throw DatabaseError(QStringLiteral("no such column: '%1'").arg(name));
    return index;
}

// Hands the named column of every result row to take(row, index); database
// errors are logged and end the reading, other errors go to the caller.
template <typename Take>
void forEachValueLogged(const QString& query, const QStringList& values, const QString& column,
                        Take take) {
    try {
        SqlConnection db(conn::database());
        SqlStatement statement(db, query);
        statement.bindTexts(values);
        int index = -1;
        while (statement.next()) {
            if (index < 0)
                index = resultColumn(statement, column);
            take(statement, index);
        }
    } catch (const DatabaseError& e) {
        logSevere(e);
    }
}
} // namespace

QString conn::database() {
    if (!sBaza)
        sBaza = _var::psDatabase.value_or(QString());
    return *sBaza;
}

std::optional<QString> conn::VratiPoljeBaza(const QString& table, const QString& column,
                                            const QString& condition, const QStringList& values) {
    SqlConnection db(database());
    SqlStatement statement(db, QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") +
                                   table + QLatin1Char(' ') + condition);
    statement.bindTexts(values);
    if (!statement.next())
        throw DatabaseError(QStringLiteral("ResultSet closed"));
    const int index = resultColumn(statement, column);
    if (statement.isNull(index))
        return std::nullopt;
    return statement.text(index);
}

int conn::VratiPoljeBazaIntAsNesto(const QString& table, const QString& expression,
                                   const QString& column, const QString& condition,
                                   const QStringList& values) {
    SqlConnection db(database());
    SqlStatement statement(db, QStringLiteral("SELECT ") + expression + QStringLiteral(" FROM ") +
                                   table + QLatin1Char(' ') + condition);
    statement.bindTexts(values);
    if (!statement.next())
        throw DatabaseError(QStringLiteral("ResultSet closed"));
    const int index = resultColumn(statement, column);
    return func::StrinToInt(statement.isNull(index) ? QStringLiteral("0") : statement.text(index));
}

int conn::VratiIntPolje(const QString& column, const QString& query, const QStringList& values) {
    int result = 0;
    forEachValueLogged(query, values, column, [&result](const SqlStatement& row, int index) {
        result = func::StrinToInt(row.isNull(index) ? QStringLiteral("0") : row.text(index));
    });
    return result;
}

QString conn::VratiStringPolje(const QString& column, const QString& query,
                               const QStringList& values) {
    QString result = QLatin1String("");
    forEachValueLogged(query, values, column,
                       [&result](const SqlStatement& row, int index) { result = row.text(index); });
    return result;
}

void conn::PopulateCombo(QComboBox* combo, const QString& query, const QString& column,
                         const QStringList& values) {
    SqlConnection db(database());
    SqlStatement statement(db, query);
    statement.bindTexts(values);
    int idIndex = -1;
    int nameIndex = -1;
    while (statement.next()) {
        if (idIndex < 0) {
            idIndex = resultColumn(statement, QStringLiteral("ID"));
            nameIndex = resultColumn(statement, column);
        }
        ItemCB(statement.text(idIndex), statement.text(nameIndex)).addTo(combo);
    }
}

void conn::replaceModel(QTableView* grid, PlainTableModel* model) {
    QAbstractItemModel* oldModel = grid->model();
    QItemSelectionModel* oldSelection = grid->selectionModel();
    grid->setModel(model);
    // setModel leaves the previous model and selection model to the caller.
    if (oldSelection && oldSelection != grid->selectionModel())
        oldSelection->deleteLater();
    if (oldModel && oldModel != model && oldModel->parent() == grid)
        oldModel->deleteLater();
    ColumnWidths::of(grid)->reset();
}

void conn::PopulateTable(QTableView* grid, const QString& query, const QStringList& values) {
    QHeaderView* header = grid->horizontalHeader();
    const auto* current = qobject_cast<PlainTableModel*>(grid->model());
    const int n = grid->model() ? grid->model()->columnCount() : 0;
    QStringList titles;
    QVector<int> widths;
    titles.reserve(n);
    widths.reserve(n);
    for (int visual = 0; visual < n; ++visual) {
        const int logical = header->logicalIndex(visual);
        titles << (current ? current->columnName(logical)
                           : grid->model()->headerData(logical, Qt::Horizontal).toString());
        widths << (grid->isColumnHidden(logical) ? 0 : header->sectionSize(logical));
    }

    QVector<PlainTableModel::Row> rows;
    try {
        SqlConnection db(database());
        SqlStatement statement(db, query);
        statement.bindTexts(values);
        const QLocale locale;
        while (statement.next()) {
            if (statement.columnCount() < n)
                throw DatabaseError(QStringLiteral("The column index is out of range: %1").arg(n));
            PlainTableModel::Row row(n);
            for (int c = 0; c < n; ++c)
                row[c] = statement.isFloat(c)
                             ? QVariant(func::twoDecimals(statement.value(c).toDouble(), locale))
                             : statement.value(c);
            rows.append(std::move(row));
        }
    } catch (const DatabaseError& e) {
        logSevere(e);
        return;
    }

    auto* model = new PlainTableModel(titles, grid); // owned by the grid
    model->setRows(std::move(rows));
    replaceModel(grid, model);
    ColumnWidths* columnWidths = ColumnWidths::of(grid);
    for (int c = 0; c < n; ++c) {
        if (widths[c] == 0)
            columnWidths->setZeroWidth(c, true);
        columnWidths->setPreferredWidth(c, widths[c]);
    }
    columnWidths->apply();
}

QList<QVariantList>& conn::PopulateTableVector(QList<QVariantList>& rows, const QString& query,
                                               const QStringList& values) {
    ldSubTotalReport = 0.0;
    ldTaxReport = 0.0;
    try {
        SqlConnection db(database());
        SqlStatement statement(db, query);
        statement.bindTexts(values);
        const QLocale locale;
        while (statement.next()) {
            const int count = statement.columnCount();
            QVariantList row;
            row.reserve(count);
            for (int c = 0; c < count; ++c) {
                if (statement.isFloat(c)) {
                    const double v = statement.value(c).toDouble();
                    row << QVariant(QStringLiteral("<div align=\"right\">\n") +
                                    func::twoDecimals(v, locale) + QStringLiteral("</div>"));
                    if (c == 5)
                        ldSubTotalReport += v;
                    else if (c == 6)
                        ldTaxReport += v;
                } else {
                    row << statement.value(c);
                }
            }
            rows.append(row);
        }
    } catch (const DatabaseError& e) {
        logSevere(e);
    }
    return rows;
}

void conn::TablicaStupci(QTableView* grid, const QString& titles) {
    const QStringList columns = titles.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    replaceModel(grid, new PlainTableModel(columns, grid)); // owned by the grid
    ColumnWidths::of(grid)->apply();
}

void conn::setWidthAsPercentages(QTableView* grid, const QList<double>& fractions) {
    ColumnWidths* columnWidths = ColumnWidths::of(grid);
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    QVector<int> hidden; // at most four remembered; a later zero replaces the fourth
    for (int i = 0; i < fractions.size() && i < columns; ++i) {
        if (fractions[i] != 0.0) {
            columnWidths->setPreferredWidth(i, int(fractions[i] * 10000));
        } else if (hidden.size() < 4) {
            hidden.append(i);
        } else {
            hidden[3] = i;
        }
    }
    for (auto it = hidden.crbegin(); it != hidden.crend(); ++it)
        columnWidths->setZeroWidth(*it, true);
    columnWidths->apply();
}

void conn::RunSQL(const QString& statement, const QStringList& values) {
    runSilently(statement, values, SqlConnection::OpenMode::ExistingFile);
}

void conn::runSilently(const QString& statement, const QStringList& values,
                       SqlConnection::OpenMode mode) {
    try {
        SqlConnection db(database(), 0, mode);
        db.exec(QStringLiteral("BEGIN"));
        {
            SqlStatement update(db, statement);
            update.bindTexts(values);
            update.run();
        }
        db.exec(QStringLiteral("COMMIT"));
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
    QStringList existing;
    try {
        SqlConnection db(database(), 0, mode);
        SqlStatement tables(db,
                            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
        while (tables.next())
            existing << tables.text(0).toLower();
    } catch (const DatabaseError&) {
        // Every statement below fails the same way and is skipped.
    }

    for (const QString& statement : Schema::createStatements())
        runSilently(statement, {}, mode);
    for (const Schema::Seed& seed : Schema::defaultRows()) {
        if (existing.contains(seed.table.toLower()))
            continue;
        for (const QStringList& row : seed.rows)
            runSilently(seed.statement, row, mode);
    }
}

} // namespace brevoria
