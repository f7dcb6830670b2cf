#include "ShotRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

// Saves a PNG of every window of the program into the folder given on the
// command line, headless and in en_US, on a fixture database.
int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: brevoria_shots <output folder> [name filter]\n";
        return 2;
    }
    QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    const QString filter = args.size() > 2 ? args.at(2) : QString();
    return brevoria::shots::runAll(out, filter);
}
