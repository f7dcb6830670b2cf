// The document editor's database work against its floor through the SQLite
// C API, on the same file and journal settings: (a) saving a document of N
// lines in one transaction against the same rows inserted with one prepared
// statement in one transaction; (b) loading its lines into the grid with
// the sums against stepping and formatting the same rows; (c) a product
// look-up by code among 5,000 products in the open editor.
#include "TestDatabase.h"
#include "base/PlainTableModel.h"
#include "base/_var.h"
#include "base/func.h"
#include "controls/ColorTable.h"
#include "db/conn.h"
#include "documents/DocumentLine.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTotals.h"
#include "documents/frmAddInvoice.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlite3.h>

using namespace brevoria;

namespace {

// The select of one document's active lines, shared by BM_LoadFloor and BM_LoadLines so both read
// the same rows; its single placeholder takes the header ID, and its fourteen columns match
// kTitles and the row width in BM_LoadFloor.
const QString kLoad =
    QStringLiteral("Select ID, No,IDProduct, Product, Quantity, Price, Amount, DiscP, Disc, "
                   "SubTotal, Tax, Total, TaxP, Active from InvoicesS WHERE Active = '1' AND "
                   "IDZ = ?");
// One title per column of kLoad, in the same order, so column 9 is SubTotal, 10 Tax and 11 Total
// in both the grid and the floor.
const QString kTitles = QStringLiteral(
    "ID;NO;IDProd;Product;Quantity;Price;Amount;DiscP;Disc;SubTotal;Tax;Total;Tax(%);Active");

// A function-local static so every benchmark reaches the one database; main fills it before any
// benchmark runs and resets it before returning.
std::unique_ptr<test::TestDatabase>& database() {
    static std::unique_ptr<test::TestDatabase> db;
    return db;
}

// N grid rows as the editor holds them after ADD ITEM.
QVector<QVector<QVariant>> gridRows(int n) {
    // Every row is the same except NO (i + 1). The numbers agree with each other: 2 × 10.00 =
    // 20.00, less 10% is 18.00, plus 25% tax of 4.50 gives 22.50.
    QVector<QVector<QVariant>> rows;
    rows.reserve(n);
    for (int i = 0; i < n; ++i)
        rows.append({"0", QString::number(i + 1), "1", "Office chair", "2.00", "10.00", "20.00",
                     "10.00", "2.00", "18.00", "4.50", "22.50", "25", "1"});
    return rows;
}

DocumentStore::Header header() {
    return {"1", "12/01/2026", "12/15/2026", "1", "1", "1", 1};
}

// Lines, which carry their header's ID in IDZ, are deleted before the headers.
void emptyDocuments() {
    database()->exec("DELETE FROM InvoicesS");
    database()->exec("DELETE FROM InvoicesZ");
}

sqlite3* open() {
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file fails to open instead of being made empty.
    sqlite3_open_v2(database()->path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // A locked database is waited on for up to 30 s instead of failing at once with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 30000);
    return db;
}

void BM_SaveFloor(benchmark::State& state) {
    const int n = int(state.range(0));
    // The texts the editor writes, made beforehand: only the database work counts.
    QVector<QList<QByteArray>> lines;
    for (const QVector<QVariant>& row : gridRows(n)) {
        QList<QByteArray> values;
        // Converting to texts happens here, before timing starts, so the loop measures only the
        // SQLite calls.
        for (const QString& v : DocumentLine::values(QStringLiteral("1"), row))
            values << v.toUtf8();
        lines.append(values);
    }
    const QStringList head = DocumentStore::headerValues(header());
    for (auto _ : state) {
        sqlite3* db = open();
        // IMMEDIATE takes the write lock at the start, so the header and all N lines go in under
        // one lock and one commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* insertHeader = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO InvoicesZ(No,Date,Date2,IDCustomer,IDPMethod,Active,"
                           "IDSignature,Dok) VALUES (?,?,?,?,?,?,?,?)",
                           -1, &insertHeader, nullptr);
        for (int i = 0; i < head.size(); ++i) {
            const QByteArray text = head[i].toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text at bind time, because `text` is gone at
            // the end of each pass, before the step runs.
            sqlite3_bind_text(insertHeader, i + 1, text.constData(), int(text.size()),
                              SQLITE_TRANSIENT);
        }
        sqlite3_step(insertHeader);
        sqlite3_finalize(insertHeader);
        // The new header's rowid, as text, becomes IDZ (parameter 1) of every line.
        const QByteArray id = QByteArray::number(sqlite3_last_insert_rowid(db));
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO InvoicesS(IDZ,No,IDProduct,Product,Quantity,Price,Amount,"
                           "DiscP,Disc,SubTotal,Tax,Total,Active,TaxP) VALUES "
                           "(?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           -1, &insert, nullptr);
        for (const QList<QByteArray>& values : lines) {
            sqlite3_bind_text(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            // values[0] is skipped because parameter 1 already holds the header ID; values[i] goes
            // to parameter i + 1.
            for (int i = 1; i < values.size(); ++i)
                sqlite3_bind_text(insert, i + 1, values[i].constData(), int(values[i].size()),
                                  SQLITE_TRANSIENT);
            sqlite3_step(insert);
            // Reset lets the same prepared statement run again for the next line; every parameter
            // is bound again anyway.
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // Emptying the tables is left out of the time so each pass inserts into empty tables;
        // opening and closing the connection stay inside it.
        state.PauseTiming();
        emptyDocuments();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_SaveDocument(benchmark::State& state) {
    const int n = int(state.range(0));
    const QVector<QVector<QVariant>> rows = gridRows(n);
    for (auto _ : state) {
        // The editor's own save of the same rows, measured against BM_SaveFloor.
        DocumentStore::save(QStringLiteral("INSERT"), 0, header(), rows);
        state.PauseTiming();
        emptyDocuments();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// A stored document of n lines; its ID.
qint64 storedDocument(int n) {
    // Emptied first, so the stored document is the only one and its returned ID is the IDZ the
    // load binds.
    emptyDocuments();
    return DocumentStore::save(QStringLiteral("INSERT"), 0, header(), gridRows(n));
}

void BM_LoadFloor(benchmark::State& state) {
    const int n = int(state.range(0));
    const QByteArray id = QByteArray::number(storedDocument(n));
    const QByteArray sql = kLoad.toUtf8();
    for (auto _ : state) {
        sqlite3* db = open();
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &select, nullptr);
        sqlite3_bind_text(select, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        const QLocale locale;
        // Built once per pass, so the sums parse with the same locale that formatted the floats.
        const func::NumberSymbols symbols(locale);
        QVector<QVector<QVariant>> rows;
        DocumentTotals totals;
        while (sqlite3_step(select) == SQLITE_ROW) {
            QVector<QVariant> row(14);
            for (int c = 0; c < 14; ++c) {
                // Floats become two-decimal locale text, integers stay 64-bit, and every other
                // type is read as text.
                switch (sqlite3_column_type(select, c)) {
                case SQLITE_FLOAT:
                    row[c] = func::twoDecimals(sqlite3_column_double(select, c), locale);
                    break;
                case SQLITE_INTEGER:
                    row[c] = qint64(sqlite3_column_int64(select, c));
                    break;
                default:
                    row[c] = QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(select, c)));
                }
            }
            // SubTotal, Tax and Total are parsed back from their text. With gridRows' values, 100
            // lines sum to 1800, 450 and 2250.
            totals.subTotal += func::StrinToDouble(row[9].toString(), symbols);
            totals.tax += func::StrinToDouble(row[10].toString(), symbols);
            totals.total += func::StrinToDouble(row[11].toString(), symbols);
            rows.append(std::move(row));
        }
        sqlite3_finalize(select);
        sqlite3_close(db);
        benchmark::DoNotOptimize(totals);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_LoadLines(benchmark::State& state) {
    const int n = int(state.range(0));
    const QString id = QString::number(storedDocument(n));
    // The grid and its columns are made once; each pass only refills it.
    ColorTable grid;
    grid.resize(700, 290);
    conn::TablicaStupci(&grid, kTitles);
    for (auto _ : state) {
        conn::PopulateTable(&grid, kLoad, {id});
        const auto* model = qobject_cast<PlainTableModel*>(grid.model());
        // The sums are taken over the grid model's rows, which BM_LoadFloor copies by hand.
        const DocumentTotals totals = DocumentTotals::over(model->rows());
        benchmark::DoNotOptimize(func::twoDecimals(totals.total));
        // A model the load replaced goes as it would on return to the event
        // loop (the floor frees its rows in each pass too), instead of piling
        // up; a model the load renewed stays.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Counts the grid's rows after the last pass, to check that it holds all n lines.
    state.counters["rows"] = grid.model()->rowCount();
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_LookUpByCode(benchmark::State& state) {
    emptyDocuments();
    // The product table is emptied so that it holds exactly the 5,000 rows inserted below.
    database()->exec("DELETE FROM items");
    {
        sqlite3* db = open();
        // A single transaction for the 5,000 inserts.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 1; i <= 5000; ++i) {
            // For example, i = 3 gives code 'P-3', name 'Product 3' and net price 1.5.
            const QByteArray sql =
                QStringLiteral("INSERT INTO items (Code, Name, NetPrice, Tax, "
                               "Active) VALUES ('P-%1', 'Product %1', %2, 25, 1)")
                    .arg(i)
                    .arg(i * 0.5)
                    .toUtf8();
            sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    // These statics are set before the dialog is constructed.
    frmAddInvoice::psActionSQL = QStringLiteral("INSERT");
    frmAddInvoice::iDok = 1;
    frmAddInvoice dialog(nullptr, false);
    auto* code = dialog.findChild<QLineEdit*>(QStringLiteral("tbProductCode"));
    int i = 0;
    for (auto _ : state) {
        // i % 1000 cycles from 0 to 999, so the codes run P-4000 to P-4999 and then repeat; each
        // of them exists among the 5,000.
        code->setText(QStringLiteral("P-%1").arg(4000 + (i++ % 1000)));
        // Return in the code field starts the look-up, as a user's keystroke would.
        QTest::keyClick(code, Qt::Key_Return);
    }
    state.counters["products"] = 5000;
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100)->Arg(1000)->Arg(10000);
    // Three repetitions at each size; only their aggregates are reported.
    b->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_SaveFloor)->Apply(sizes);
BENCHMARK(BM_SaveDocument)->Apply(sizes);
BENCHMARK(BM_LoadFloor)->Apply(sizes);
BENCHMARK(BM_LoadLines)->Apply(sizes);
// Runs once, not at each size; it reports in microseconds.
BENCHMARK(BM_LookUpByCode)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless the caller chose one, so it runs without a display.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Created after QApplication and Initialize, with one active customer inserted before any
    // benchmark runs.
    database() = std::make_unique<test::TestDatabase>();
    database()->insert("Customers", {"Code", "Name", "Active"}, {"C1", "Customer", "1"});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Destroyed here, while the QApplication still exists; the static itself would otherwise be
    // destroyed only after main returns.
    database().reset();
    return 0;
}
