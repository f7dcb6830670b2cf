// The grid demo dialog over an empty owner window; closing it ends the
// process with exit code 0.
#include "documents/NewDialog.h"

#include <QApplication>

using namespace brevoria;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget owner;
    NewDialog dialog(&owner, true);
    dialog.exec();
    return 0;
}
