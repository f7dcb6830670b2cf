// Opens the options dialog, the only way to reach it, on the database named
// in "start.start"; closing it ends the program.
#include "DemoSetup.h"
#include "settings/frmOptions.h"

#include <QApplication>
#include <QLoggingCategory>

using namespace brevoria;

namespace {
Q_LOGGING_CATEGORY(lcFrmOptions, "frmOptions")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    demo::useFusion(lcFrmOptions());

    demo::useStartDatabase();

    QWidget owner; // never shown
    frmOptions dialog(&owner, true);
    dialog.exec();
    return 0;
}
