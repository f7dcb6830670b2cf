// The logo preview at typed sizes: only the part the preview label shows is
// computed, so a size of 30000 × 30000 costs about what the label holds.
#include "wizard/LogoPreview.h"

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace brevoria;

namespace {

// An opaque picture (as a JPEG or a PNG without alpha loads) takes the
// preview's row-stepping copy, one with alpha the moved painting.
QImage logo(bool opaque) {
    QImage image(400, 100, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y * 2, (x + y) % 256));
    return image;
}

void BM_LogoPreview(benchmark::State& state) {
    const QImage image = logo(state.range(1) != 0);
    const int size = static_cast<int>(state.range(0));
    qint64 bytes = 0;
    for (auto _ : state) {
        const QImage shown = LogoPreview::visible(image, size, size, {380, 230});
        bytes = shown.sizeInBytes();
        benchmark::DoNotOptimize(shown.constBits());
    }
    // Memory held by the preview picture (the full fast scale would hold
    // size × size × 4 bytes).
    state.counters["picture_bytes"] = static_cast<double>(bytes);
    state.counters["full_scale_bytes"] = 4.0 * size * size;
#ifdef Q_OS_UNIX
    // Peak resident memory of the whole run so far.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_kb"] = static_cast<double>(usage.ru_maxrss);
#endif
}
BENCHMARK(BM_LogoPreview)
    ->ArgsProduct({{100, 1000, 30000, 2000000000}, {0, 1}})
    ->ArgNames({"size", "opaque"})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
