// Cost of showing the Invoices list against the cost of just reading its
// rows: (a) stepping the view's statement through the SQLite C API, (b) the
// grid fill, (c) a whole section switch with the grid's layout.
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "app/frmData.h"
#include "app/start.h"
#include "base/_var.h"
#include "controls/ColorTable.h"
#include "controls/MyMenuButton.h"
#include "db/conn.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace brevoria;

namespace {

// One database per size, built once: N customers, N products and N
// invoices of ten lines each.
struct Fixture {
    std::unique_ptr<test::TestDatabase> db;
};

std::map<int, Fixture>& fixtures() {
    static std::map<int, Fixture> all;
    return all;
}

void build(test::TestDatabase& database, int n) {
    test::DocumentBatch batch(database);
    for (int i = 1; i <= n; ++i)
        batch.insert("Customers",
                     {"Code", "Name", "Street", "Postcode", "City", "Country", "IDN", "Active"},
                     {QString::number(i), QStringLiteral("Customer %1 d.o.o.").arg(i),
                      QStringLiteral("Street %1").arg(i % 500), QString::number(10000 + i % 900),
                      QStringLiteral("City %1").arg(i % 50), QStringLiteral("Country"),
                      QString::number(1000000 + i), "1"});
    for (int i = 1; i <= n; ++i) {
        const double net = 1.0 + (i % 1000) * 0.37;
        batch.insert(
            "items",
            {"Code", "Name", "NetPrice", "Tax", "GrossPrice", "Currency", "Description", "Active"},
            {QStringLiteral("P%1").arg(i), QStringLiteral("Product %1").arg(i),
             QString::number(net, 'f', 2), "25", QString::number(net * 1.25, 'f', 2), "$",
             QStringLiteral("Description of product %1").arg(i), "1"});
    }
    for (int i = 1; i <= n; ++i) {
        const int id = batch.document({.no = QStringLiteral("%1/2026").arg(i),
                                       .date = QStringLiteral("12/16/2026"),
                                       .due = QStringLiteral("12/31/2026"),
                                       .customer = 1 + i % n,
                                       .paymentMethod = 1 + i % 3});
        for (int l = 1; l <= 10; ++l) {
            const int product = 1 + (i * 10 + l) % n;
            const double price = 1.0 + (product % 1000) * 0.37;
            const double amount = l * price;
            batch.line(id, {.no = QString::number(l),
                            .idProduct = QString::number(product),
                            .product = QStringLiteral("Product %1").arg(product),
                            .quantity = QString::number(l),
                            .price = QString::number(price, 'f', 2),
                            .amount = QString::number(amount, 'f', 2),
                            .discP = "0",
                            .disc = "0",
                            .subTotal = QString::number(amount, 'f', 2),
                            .tax = QString::number(amount * 0.25, 'f', 2),
                            .total = QString::number(amount * 1.25, 'f', 2),
                            .taxP = "25"});
        }
    }
    batch.commit();
}

// Points the program at the database of size n, building it on first use.
void use(int n) {
    Fixture& f = fixtures()[n];
    if (!f.db) {
        f.db = std::make_unique<test::TestDatabase>();
        build(*f.db, n);
    }
    QDir::setCurrent(f.db->dir());
    _var::psDatabase = f.db->path();
    conn::sBaza = f.db->path();
    frmData::psModul = QStringLiteral("Invoices");
    frmData::psModulType = QStringLiteral("DataView");
    frmData::iDok = 1;
}

// What the event loop does after a click, painting aside: lay out, delete
// what was dropped and deliver the other posted events (left queued, they
// would pile up over the iterations and slow every later post). Repaints
// are dropped: the measure is the list and its layout, not the raster.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::removePostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::sendPostedEvents();
}

// (a) The floor: every row and column of the view, nothing kept.
void BM_Floor(benchmark::State& state) {
    use(int(state.range(0)));
    const QByteArray sql = frmData::viewStatement(QStringLiteral("Invoices")).toUtf8();
    int rows = 0;
    for (auto _ : state) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(conn::sBaza->toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            const int columns = sqlite3_column_count(stmt);
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                    benchmark::DoNotOptimize(sqlite3_column_int64(stmt, c));
                    break;
                case SQLITE_FLOAT:
                    benchmark::DoNotOptimize(sqlite3_column_double(stmt, c));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
                    benchmark::DoNotOptimize(sqlite3_column_bytes(stmt, c));
                    break;
                default:
                    break;
                }
            }
            ++rows;
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    state.counters["rows"] = rows;
}

// (b) The grid fill of the list.
void BM_PopulateTable(benchmark::State& state) {
    use(int(state.range(0)));
    QWidget host;
    host.resize(1100, 700);
    auto* list = new frmData(&host); // owned by its panel, a child of host
    frmData::pnlData->resize(host.size());
    const QString sql = frmData::viewStatement(QStringLiteral("Invoices"));
    for (auto _ : state) {
        conn::PopulateTable(list->grid(), sql);
        settle();
    }
    state.counters["rows"] = list->grid()->model()->rowCount();
}

// (c) Choosing the section: a new list, loaded and laid out.
void BM_SectionSwitch(benchmark::State& state) {
    use(int(state.range(0)));
    start window;
    window.resize(1280, 800);
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    settle();
    for (auto _ : state) {
        start::menuInvoices->click();
        settle();
    }
    state.counters["rows"] = start::menuInvoices->getStatusText().trimmed().toInt();
    window.hide();
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000);
    b->Unit(benchmark::kMillisecond)->MinTime(1.0)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_Floor)->Apply(sizes);
BENCHMARK(BM_PopulateTable)->Apply(sizes);
BENCHMARK(BM_SectionSwitch)->Apply(sizes);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Every database first, so that no measurement runs while the files
    // of a fresh build are still being written back.
    for (const int n : {1000, 10000, 100000})
        use(n);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
#endif
    fixtures().clear();
    return 0;
}
