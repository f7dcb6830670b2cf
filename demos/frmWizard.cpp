// The set-up wizard on its own, over a hidden frame, on the database named in
// "start.start" (the settings cache is not loaded first).
#include "wizard/frmWizard.h"
#include "base/PropertiesFile.h"
#include "base/Resources.h"
#include "base/_var.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStyleFactory>

namespace {
Q_LOGGING_CATEGORY(lcfrmWizardDemo, "frmWizard")
} // namespace

int main(int argc, char* argv[]) {
    using namespace brevoria;
    QApplication app(argc, argv);
    Resources::load();
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        qCCritical(lcfrmWizardDemo) << "no cross-platform look named Fusion";
    if (const auto entries = PropertiesFile::read(_var::startFile());
        entries && entries->contains(QStringLiteral("db")))
        _var::psDatabase = entries->value(QStringLiteral("db"));
    QWidget frame;
    frmWizard wizard(&frame, true);
    DialogBase::execCentred(wizard);
    return 0;
}
