#include "app/Main.h"
#include "app/start.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    int exitCode = 0;
    const std::unique_ptr<brevoria::start> window = brevoria::Main::startUp(exitCode);
    if (!window)
        return exitCode;
    // Closing the main window ends the program.
    return app.exec();
}
