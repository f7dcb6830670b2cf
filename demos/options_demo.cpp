// Opens the options dialog, the only way to reach it, on the database named
// in "start.start"; closing it ends the program.
#include "base/PropertiesFile.h"
#include "base/_var.h"
#include "settings/frmOptions.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStyleFactory>

using namespace brevoria;

namespace {
Q_LOGGING_CATEGORY(lcFrmOptions, "frmOptions")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        qCCritical(lcFrmOptions).noquote() << "look not installed: Fusion";

    if (const auto entries = PropertiesFile::read(_var::startFile());
        entries && entries->contains(QStringLiteral("db")))
        _var::psDatabase = entries->value(QStringLiteral("db"));

    QWidget owner; // never shown
    frmOptions dialog(&owner, true);
    dialog.exec();
    return 0;
}
