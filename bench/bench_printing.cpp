// The wait from Print to a visible preview of a long invoice, against Qt's
// own QTextDocument::print of the same HTML text into a PDF (BM_OpenPreview),
// and its parts: building the preview from a parsed view (laying out the
// copy, page ends, page shapes, page panels) against Qt's print of the same
// document into a PDF-format printer at the same resolution and page size.
// Counters of the preview build: pages, and the time per page. Beside them:
// the copy alone, the copy laid out (the floor under the preview build), the
// page ends and shapes alone, and Qt's print of the view without a copy of
// our own. BM_OpenListPreview is the same wait for a customer list whose
// names are long addresses without a blank, which the preview has to break.
// BM_PreviewLongWord builds the preview (as BM_PreviewBuild) of an invoice
// whose one product name is a single word of 10,000 to 100,000 letters,
// broken over many lines and pages: its per_1000_letters counter stays flat
// where the cost grows in proportion to the word's length.
// BM_PreviewNoWidth builds the preview of a 2,000-line invoice on a page whose
// margins are wider than the paper: with no printable width there is nothing
// to fit, and it should take no longer than the copy and its layout.
// BM_PreviewUnfittableHeader builds the preview of a 2,000-line invoice whose
// header text is a row of 60 cells that no page holds at the letters' size:
// once its columns take the shares they can, the fitting stops.
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/_var.h"
#include "base/func.h"
#include "controls/ColorTable.h"
#include "db/conn.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/Invoice3.h"
#include "printing/PR.h"
#include "printing/PagePanel.h"
#include "printing/Pagination.h"
#include "printing/rpt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

using namespace brevoria;

namespace {

// The invoice of the given length with the header text given, built once.
const QString& invoice(int lines, const QString& header = {}) {
    static std::map<std::pair<int, QString>, QString> all;
    auto found = all.find({lines, header});
    if (found != all.end())
        return found->second;
    test::TestDatabase db;
    if (!header.isEmpty())
        db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'InvoiceTo'", {header});
    _var::UcitajParametre();
    db.insert("Customers", {"Code", "Name", "Active"}, {"C1", "Benchmark customer", "1"});
    test::insertDocument(db, {.no = "B-1"},
                         test::sampleLines(lines, QStringLiteral("Product number %1")));
    return all.emplace(std::pair{lines, header}, Invoice3::html(1, 1)).first->second;
}

// The customer list of the given length as the record list prints it: every
// name a 70-character address with no blank in it.
const QString& customerList(int rows) {
    static std::map<int, QString> all;
    auto found = all.find(rows);
    if (found != all.end())
        return found->second;
    test::TestDatabase db;
    _var::UcitajParametre();
    ColorTable grid;
    conn::TablicaStupci(&grid, QStringLiteral("ID;Code;Name;Street;Postcode;City;Country;IDN"));
    conn::setWidthAsPercentages(&grid, {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
    for (int i = 1; i <= rows; ++i) {
        QString name = QStringLiteral("accounts.department.customer%1@").arg(i, 5, 10, QChar(u'0'));
        while (name.size() < 70)
            name += QChar(char16_t(u'a' + name.size() % 26));
        func::DodajRedUTablicu(
            &grid, {i, QString::number(i), name, QStringLiteral("Street %1").arg(i % 500),
                    QString::number(10000 + i % 900), QStringLiteral("City %1").arg(i % 50),
                    QStringLiteral("Country"), QString::number(1000000 + i)});
    }
    return all.emplace(rows, rpt::html(&grid, QStringLiteral("List of Customers"))).first->second;
}

// An invoice of one line whose product name is one word of the given number
// of letters, built once per length.
const QString& longWordInvoice(int letters) {
    static std::map<int, QString> all;
    auto found = all.find(letters);
    if (found != all.end())
        return found->second;
    test::TestDatabase db;
    _var::UcitajParametre();
    db.insert("Customers", {"Code", "Name", "Active"}, {"C1", "Benchmark customer", "1"});
    QString word;
    word.reserve(letters);
    for (int i = 0; i < letters; ++i)
        word += QChar(char16_t(u'a' + i % 26));
    test::insertDocument(db, {.no = "B-1"},
                         {{.no = QStringLiteral("1"),
                           .product = word,
                           .quantity = QStringLiteral("1"),
                           .price = QStringLiteral("10"),
                           .discP = QStringLiteral("0"),
                           .subTotal = QStringLiteral("10"),
                           .tax = QStringLiteral("2.5"),
                           .taxP = QStringLiteral("25")}});
    return all.emplace(letters, Invoice3::html(1, 1)).first->second;
}

// Builds the preview of the view on Letter with the margins, once per
// iteration; the pages of the last.
int buildPreviews(benchmark::State& state, const HtmlView& view, const PageMargins& given) {
    int pages = 0;
    for (auto _ : state) {
        PageMargins margins = given;
        EditorPanePrinter printer(view, Paper::letter(), margins);
        pages = printer.getNumberOfPages();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    return pages;
}

void BM_PreviewBuild(benchmark::State& state) {
    const HtmlView view(invoice(int(state.range(0))));
    const int pages = buildPreviews(state, view, {30, 30, 30, 30});
    state.counters["per_page"] =
        benchmark::Counter(double(pages) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The preview built, as in BM_PreviewBuild, for one word of the given
// length: laying out and fitting the copy, page ends, page shapes and page
// panels. Counters: pages, and the time per 1,000 letters.
void BM_PreviewLongWord(benchmark::State& state) {
    const int letters = int(state.range(0));
    const HtmlView view(longWordInvoice(letters));
    buildPreviews(state, view, {30, 30, 30, 30});
    state.counters["per_1000_letters"] =
        benchmark::Counter(letters / 1000.0 * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The preview built for a long invoice on Letter with left and right
// margins of 400 points each: no printable width. Counter: pages.
void BM_PreviewNoWidth(benchmark::State& state) {
    const HtmlView view(invoice(int(state.range(0))));
    buildPreviews(state, view, {30, 400, 30, 400});
}

// The preview built for a long invoice whose header text no page holds.
// Counter: pages.
void BM_PreviewUnfittableHeader(benchmark::State& state) {
    const QString header =
        "<table border='1'><tr>" + QStringLiteral("<td>W</td>").repeated(60) + "</tr></table>";
    const HtmlView view(invoice(int(state.range(0)), header));
    buildPreviews(state, view, {30, 30, 30, 30});
}

// Copying the document alone, the first half of the floor below.
void BM_Copy(benchmark::State& state) {
    const HtmlView view(invoice(int(state.range(0))));
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> copy(view.clone());
        benchmark::DoNotOptimize(copy.get());
    }
}

// The floor under the preview build: copying the document and laying the
// copy out once at the printable width, as the preview does.
void BM_CopyLayout(benchmark::State& state) {
    const HtmlView view(invoice(int(state.range(0))));
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> copy(view.clone());
        copy->setPageSize(QSizeF(0, 0));
        HtmlView::prepare(*copy);
        copy->setTextWidth(612 - 60);
        benchmark::DoNotOptimize(copy->size());
    }
}

// Page ends and page shapes alone, on a copy laid out beforehand.
void BM_Pagination(benchmark::State& state) {
    const HtmlView view(invoice(int(state.range(0))));
    std::unique_ptr<QTextDocument> copy(view.clone());
    HtmlView::prepare(*copy);
    copy->setTextWidth(612 - 60);
    for (auto _ : state) {
        const Pagination pagination(copy.get(), 612 - 60, 792 - 85);
        benchmark::DoNotOptimize(pagination.calculatePageInfo());
    }
}

// Qt's printing set up as the preview pages: Letter, the preview's margins,
// a PDF file at the printer's high resolution.
void pdfOnLetter(QPrinter& printer, const QTemporaryDir& dir) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("qt.pdf")));
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(612, 792), QPageSize::Point),
                                      QPageLayout::Portrait, QMarginsF(30, 30, 30, 55),
                                      QPageLayout::Point));
}

// Paints of the preview window: when the first one came, and whether the
// first page has been painted.
class PaintWatch : public QObject {
public:
    PaintWatch(const QElapsedTimer& clock) : m_clock(clock) {}
    PR* window = nullptr;
    qint64 framePainted = -1;
    bool firstPagePainted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && window) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == window && framePainted < 0)
                framePainted = m_clock.elapsed();
            if (window->pnlPreview && window->pnlPreview->page(0) &&
                watched == window->pnlPreview->page(0)->innerPage())
                firstPagePainted = true;
        }
        return false;
    }

private:
    const QElapsedTimer& m_clock;
};

// The whole wait a user has from Print: from the rendered HTML text to a
// preview window whose first page has been painted, as the program runs it
// (PR::open, then the event loop: the window's first paint, parsing the
// text, copying and laying out the copy, page ends and shapes, the page
// panels and the paints that show the first page), against Qt's own
// QTextDocument::print of the same HTML text into a PDF on the same paper
// (parsing included, with the same style sheet and fonts). The reported time
// is the preview's. Counters: qt_ms,
// ratio (preview / Qt), frame_ms (until the window's first paint: what the
// user sees first), stall_ms (the longest time the event loop was held,
// PR::open's own run included) and pages.
void openPreview(benchmark::State& state, const QString& html) {
    _var::psPaperFormat = QStringLiteral("Letter");
    QTemporaryDir dir;
    double preview = 0;
    double qt = 0;
    double frame = 0;
    double stall = 0;
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        PaintWatch watch(clock);
        qApp->installEventFilter(&watch);
        clock.start();
        PR* window = PR::open(html);
        watch.window = window;
        qint64 longest = clock.elapsed();
        while (!watch.firstPagePainted) {
            const qint64 before = clock.elapsed();
            // Waiting for events, as the program's loop does: it goes idle.
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            longest = std::max(longest, clock.elapsed() - before);
        }
        const qint64 shown = clock.elapsed();
        qApp->removeEventFilter(&watch);
        pages = window->pnlPreview->getNumberOfPages();
        delete window;
        clock.restart();
        {
            // Parsed only; print lays out a copy of its own.
            QTextDocument document;
            document.setPageSize(QSizeF(0, 0));
            HtmlView::prepare(document);
            document.setHtml(HtmlView::layoutText(html));
            QPrinter printer(QPrinter::HighResolution);
            pdfOnLetter(printer, dir);
            document.print(&printer);
        }
        const qint64 printed = clock.elapsed();
        state.SetIterationTime(double(shown) / 1000);
        preview += double(shown);
        qt += double(printed);
        frame += double(watch.framePainted);
        stall = std::max(stall, double(longest));
    }
    const double n = double(state.iterations());
    state.counters["qt_ms"] = qt / n;
    state.counters["ratio"] = preview / qt;
    state.counters["frame_ms"] = frame / n;
    state.counters["stall_ms"] = stall;
    state.counters["pages"] = pages;
}

void BM_OpenPreview(benchmark::State& state) {
    openPreview(state, invoice(int(state.range(0))));
}

void BM_OpenListPreview(benchmark::State& state) {
    openPreview(state, customerList(int(state.range(0))));
}

void BM_QtPrint(benchmark::State& state) {
    const HtmlView view(invoice(int(state.range(0))));
    QTemporaryDir dir;
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> copy(view.clone());
        HtmlView::prepare(*copy);
        QPrinter printer(QPrinter::HighResolution);
        pdfOnLetter(printer, dir);
        copy->print(&printer);
    }
}

// The wait after the preview's Print: every page of a preview built
// beforehand drawn into a PDF file at the printer's high resolution, each
// page leaving out the lines of the others, against Qt's print of the same
// document (BM_QtPrint, which includes laying out its copy).
void BM_PrintPages(benchmark::State& state) {
    const HtmlView view(invoice(int(state.range(0))));
    PageMargins margins{30, 30, 30, 30};
    EditorPanePrinter preview(view, Paper::letter(), margins);
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        pdfOnLetter(printer, dir);
        benchmark::DoNotOptimize(preview.print(printer));
    }
    state.counters["pages"] = preview.getNumberOfPages();
}

// Qt's print of the view itself, without the copy and its preparation.
void BM_QtPrintSource(benchmark::State& state) {
    const HtmlView view(invoice(int(state.range(0))));
    QTemporaryDir dir;
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        pdfOnLetter(printer, dir);
        view.print(&printer);
    }
}

} // namespace

BENCHMARK(BM_OpenPreview)
    ->Arg(500)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenListPreview)
    ->Arg(2000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewBuild)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewLongWord)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewNoWidth)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviewUnfittableHeader)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Copy)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyLayout)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pagination)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPages)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPrint)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtPrintSource)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    for (const int lines : {500, 2000})
        invoice(lines);
    customerList(2000);
    for (const int letters : {10000, 30000, 100000})
        longWordInvoice(letters);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
