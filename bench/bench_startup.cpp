// Start-up to the first paint of the maximised main window on an existing
// database, against a bare maximised QMainWindow, measured in one run. Each
// sample is a fresh process (this executable in a child role), timed from
// the top of its main to the end of the first paint of its window. Runs on
// the platform Qt picks (QT_QPA_PLATFORM; a real X server is closest to
// what a user sees). Under a virtual X server with a window manager, which
// maximises both windows as a desktop would, from the build folder:
//   sh -c 'Xvfb :77 -screen 0 1600x1000x24 & x=$!; sleep 1;
//     DISPLAY=:77 openbox & o=$!; sleep 1;
//     DISPLAY=:77 QT_QPA_PLATFORM=xcb bench/bench_startup; kill $o $x'
// Without a window manager nothing maximises the windows; the bare one then
// stays at its small default size.
#include "TestDatabase.h"
#include "app/Main.h"
#include "app/start.h"
#include "base/PropertiesFile.h"
#include "base/_var.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

using namespace brevoria;

namespace {

QElapsedTimer& sinceMain() {
    static QElapsedTimer timer;
    return timer;
}

// Reports the time once the first paint pass of a window (children
// included) is over: the pass runs to its end before the next timer fires.
// It watches the whole application, because the program's start-up shows
// its window itself (a platform may paint it before show() returns).
class FirstPaint : public QObject {
public:
    FirstPaint() { QCoreApplication::instance()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                const qint64 ns = sinceMain().nsecsElapsed();
                printf("%lld\n", static_cast<long long>(ns));
                fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_seen = false;
};

int child(const char* role, int argc, char** argv) {
    QApplication app(argc, argv);
    FirstPaint watch;
    std::unique_ptr<QWidget> window;
    if (std::strcmp(role, "main") == 0) {
        // The program's own start-up, exactly as its entry point runs it.
        int exitCode = 0;
        window = Main::startUp(exitCode);
        if (!window)
            return 2;
    } else {
        window = std::make_unique<QMainWindow>();
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        window->show();
    }
    return QApplication::exec();
}

// The database and "start.start" the program finds at start-up; the tips
// window stays off, as it would wait for the user.
struct Fixture {
    std::unique_ptr<test::TestDatabase> db;
    QString dir;
};

Fixture& fixture() {
    static Fixture f;
    if (!f.db) {
        f.db = std::make_unique<test::TestDatabase>();
        f.db->exec(QStringLiteral("UPDATE Settings SET Value = '0' WHERE Parameter = 'Tips'"));
        PropertiesFile::write(_var::startFile(), {{QStringLiteral("db"), f.db->path()}},
                              QStringLiteral("/* properties updated */"));
        f.dir = f.db->dir();
    }
    return f;
}

// Nanoseconds from the child's main to its first paint; nullopt on failure.
std::optional<double> sample(const QString& role) {
    QProcess process;
    process.setWorkingDirectory(fixture().dir);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child=") + role});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        fprintf(stderr, "%s child ended with %d\n", qPrintable(role), process.exitCode());
        return std::nullopt;
    }
    bool ok = false;
    // The last line: start-up writes its own lines (the path it read) first.
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    const double ns = out.section(QLatin1Char('\n'), -1).trimmed().toDouble(&ok);
    return ok ? std::optional<double>(ns) : std::nullopt;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Each iteration starts one bare window and one program, in turns, so both
// see the same machine load; the iteration time is the program's.
void BM_StartupToFirstPaint(benchmark::State& state) {
    fixture();
    std::vector<double> program;
    std::vector<double> bare;
    for (auto _ : state) {
        const std::optional<double> b = sample(QStringLiteral("bare"));
        const std::optional<double> p = sample(QStringLiteral("main"));
        if (!b || !p) {
            state.SkipWithError("a child did not report its first paint");
            break;
        }
        bare.push_back(*b);
        program.push_back(*p);
        state.SetIterationTime(*p / 1e9);
    }
    const double programMs = median(program) / 1e6;
    const double bareMs = median(bare) / 1e6;
    state.counters["program_ms"] = programMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? programMs / bareMs : 0;
}
BENCHMARK(BM_StartupToFirstPaint)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

// Wall time from starting a process to its end right after the program's
// first paint, in milliseconds; nullopt on failure.
std::optional<double> wallMs(const QString& program, const QStringList& arguments,
                             const QProcessEnvironment& environment) {
    QProcess process;
    process.setWorkingDirectory(fixture().dir);
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return timer.nsecsElapsed() / 1e6;
}

// The README's run command with nothing to rebuild, against the program
// alone: each path from its process start to the process's exit right after
// the program's first paint (its start-up as in BM_StartupToFirstPaint, plus
// an exit that is the same on both paths). The run
// command is scripts/run of this source tree, pointed at a build folder whose
// program is this executable in its child role and whose stamp is newer than
// every source; so it includes the command's own check and the exec, not a
// build. overhead_ms is the difference of the medians.
void BM_RunCommandToFirstPaint(benchmark::State& state) {
    fixture();
    QTemporaryDir build;
    QFile::link(QCoreApplication::applicationFilePath(),
                build.filePath(QStringLiteral("brevoria")));
    QFile stamp(build.filePath(QStringLiteral(".run-stamp")));
    if (!stamp.open(QIODevice::WriteOnly)) {
        state.SkipWithError("no stamp");
        return;
    }
    stamp.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("BREVORIA_BUILD_DIR"), build.path());
    const QString script = QStringLiteral(BREVORIA_SOURCE_DIR "/scripts/run");
    const QStringList role{QStringLiteral("--child=main")};
    std::vector<double> command;
    std::vector<double> alone;
    for (auto _ : state) {
        const std::optional<double> a =
            wallMs(QCoreApplication::applicationFilePath(), role, environment);
        const std::optional<double> c =
            wallMs(QStringLiteral("bash"), QStringList{script} + role, environment);
        if (!a || !c) {
            state.SkipWithError("a run did not end after its first paint");
            break;
        }
        alone.push_back(*a);
        command.push_back(*c);
        state.SetIterationTime(*c / 1e3);
    }
    state.counters["command_ms"] = median(command);
    state.counters["program_wall_ms"] = median(alone);
    state.counters["overhead_ms"] = median(command) - median(alone);
}
BENCHMARK(BM_RunCommandToFirstPaint)
    ->UseManualTime()
    ->Iterations(15)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    sinceMain().start();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--child=", 8) == 0)
            return child(argv[i] + 8, argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture().db.reset();
    return 0;
}
