#pragma once

#include "db/SqlConnection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

class QComboBox;
class QTableView;

namespace brevoria {

class SqlStatement;

// Data access: every operation opens its own connection to the database
// file, runs one statement and closes it again. A condition is constant
// text (normally starting with "WHERE") with '?' placeholders whose values
// are passed beside it and bound as text.
class conn {
public:
    // Connection target, fixed from _var::psDatabase at the first use.
    static inline std::optional<QString> sBaza;
    // Sums of SubTotal (result column 6) and Tax (column 7) of the rows read
    // by the last PopulateTableVector.
    static inline double ldSubTotalReport = 0.0;
    static inline double ldTaxReport = 0.0;

    // First matching row's column as text (nullopt for NULL). Throws
    // DatabaseError, also when no row matches.
    static std::optional<QString> VratiPoljeBaza(const QString& table, const QString& column,
                                                 const QString& condition,
                                                 const QStringList& values = {});
    // Integer expression of the first row (NULL as 0). Throws DatabaseError
    // or NumberFormatError.
    static int VratiPoljeBazaIntAsNesto(const QString& table, const QString& expression,
                                        const QString& column, const QString& condition,
                                        const QStringList& values = {});
    // Integer of the last row (0 without rows); database errors are logged.
    static int VratiIntPolje(const QString& column, const QString& query,
                             const QStringList& values = {});
    // Text of the last row ("" without rows); database errors are logged.
    static QString VratiStringPolje(const QString& column, const QString& query,
                                    const QStringList& values = {});
    // Appends one choice per row (ID, named column). Throws DatabaseError.
    static void PopulateCombo(QComboBox* combo, const QString& query, const QString& column,
                              const QStringList& values = {});
    // Replaces the grid's rows, keeping its column titles and widths.
    static void PopulateTable(QTableView* grid, const QString& query,
                              const QStringList& values = {});
    // Appends the query's rows as printable cells and sets the two sums: a
    // real number as a NumberCell, any other value as it is stored.
    static QList<QVariantList>& PopulateTableVector(QList<QVariantList>& rows, const QString& query,
                                                    const QStringList& values = {});
    // A new empty model with one column per non-empty ';'-separated title.
    static void TablicaStupci(QTableView* grid, const QString& titles);
    // Shares the grid width by the fractions; a fraction of 0 hides its column.
    static void setWidthAsPercentages(QTableView* grid, const QList<double>& fractions);
    // One update statement in a transaction; failures (a missing database
    // file, missing or surplus statement parts included) are skipped silently.
    static void RunSQL(const QString& statement, const QStringList& values = {});
    // Schema and default rows of a new database; the only operation that
    // creates the file when it is missing.
    static void CreateDB();

    // The file every operation connects to (fixes sBaza on first use).
    static QString database();

private:
    // Receives each result row; returns false to stop reading.
    using EachRow = std::function<bool(const SqlStatement& row)>;
    // Opens the database, prepares the statement, binds the values as text
    // and steps through its rows (handing each to eachRow when given); with
    // inTransaction the statement runs between BEGIN and COMMIT. The
    // connection is closed on every path. Throws DatabaseError.
    static void query(const QString& sql, const QStringList& values, const EachRow& eachRow,
                      bool inTransaction = false,
                      SqlConnection::OpenMode mode = SqlConnection::OpenMode::ExistingFile);
    static void runSilently(const QString& statement, const QStringList& values,
                            SqlConnection::OpenMode mode);
    static void replaceModel(QTableView* grid, class PlainTableModel* model);
};

} // namespace brevoria
