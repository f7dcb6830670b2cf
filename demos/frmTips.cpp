// The tips window on its own, over a hidden frame, on the database named in
// "start.start".
#include "wizard/frmTips.h"
#include "DemoSetup.h"
#include "base/Resources.h"

#include <QApplication>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcfrmTipsDemo, "frmTips")
} // namespace

int main(int argc, char* argv[]) {
    using namespace brevoria;
    QApplication app(argc, argv);
    Resources::load();
    demo::useFusion(lcfrmTipsDemo());
    demo::useStartDatabase();
    QWidget frame;
    frmTips tips(&frame, true);
    DialogBase::execCentred(tips);
    return 0;
}
