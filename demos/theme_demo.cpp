// Opens the theme editor on its own, on the database named in "start.start"
// (with that database's theme); closing it ends the program.
#include "DemoSetup.h"
#include "settings/frmTheme.h"

#include <QApplication>
#include <QLoggingCategory>

using namespace brevoria;

namespace {
Q_LOGGING_CATEGORY(lcFrmTheme, "frmTheme")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    demo::useFusion(lcFrmTheme());

    demo::useStartDatabase();
    demo::loadStoredLook(lcFrmTheme(), false);

    QWidget owner; // never shown
    frmTheme dialog(&owner, true);
    dialog.exec();
    return 0;
}
