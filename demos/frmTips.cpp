// The tips window on its own, over a hidden frame, on the database named in
// "start.start".
#include "wizard/frmTips.h"
#include "base/PropertiesFile.h"
#include "base/Resources.h"
#include "base/_var.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStyleFactory>

namespace {
Q_LOGGING_CATEGORY(lcfrmTipsDemo, "frmTips")
} // namespace

int main(int argc, char* argv[]) {
    using namespace brevoria;
    QApplication app(argc, argv);
    Resources::load();
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        qCCritical(lcfrmTipsDemo) << "no cross-platform look named Fusion";
    if (const auto entries = PropertiesFile::read(_var::startFile());
        entries && entries->contains(QStringLiteral("db")))
        _var::psDatabase = entries->value(QStringLiteral("db"));
    QWidget frame;
    frmTips tips(&frame, true);
    DialogBase::execCentred(tips);
    return 0;
}
