// The document editor on its own, on the database named in "start.start".
// No mode is set, as the editor's own entry leaves it: only the choice
// lists are filled, the title stays "Invoice" and OK writes nothing.
// Closing the editor ends the process.
#include "documents/frmAddInvoice.h"
#include "DemoSetup.h"
#include "dialogs/DialogBase.h"

#include <QApplication>
#include <QLoggingCategory>

using namespace brevoria;

namespace {
Q_LOGGING_CATEGORY(lcDemo, "frmAddInvoice")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    demo::useFusion(lcDemo());

    demo::useStartDatabase();
    demo::loadStoredLook(lcDemo(), true);

    QWidget owner;
    frmAddInvoice dialog(&owner, true);
    DialogBase::execCentred(dialog);
    return 0;
}
