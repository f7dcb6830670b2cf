// The set-up wizard on its own, over a hidden frame, on the database named in
// "start.start" (the settings cache is not loaded first).
#include "wizard/frmWizard.h"
#include "DemoSetup.h"
#include "base/Resources.h"

#include <QApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcfrmWizardDemo, "frmWizard")
} // namespace

int main(int argc, char* argv[]) {
    using namespace brevoria;
    QApplication app(argc, argv);
    Resources::load();
    demo::useFusion(lcfrmWizardDemo());
    demo::useStartDatabase();
    QWidget frame;
    frmWizard wizard(&frame, true);
    DialogBase::execCentred(wizard);
    return 0;
}
