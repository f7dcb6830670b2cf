// Opens the theme editor on its own, on the database named in "start.start"
// (with that database's theme); closing it ends the program.
#include "base/PropertiesFile.h"
#include "base/_var.h"
#include "config/Theme.h"
#include "settings/frmTheme.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStyleFactory>
#include <exception>

using namespace brevoria;

namespace {
Q_LOGGING_CATEGORY(lcFrmTheme, "frmTheme")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));
    else
        qCCritical(lcFrmTheme).noquote() << "look not installed: Fusion";

    if (const auto entries = PropertiesFile::read(_var::startFile());
        entries && entries->contains(QStringLiteral("db")))
        _var::psDatabase = entries->value(QStringLiteral("db"));
    if (_var::psDatabase && QFileInfo(*_var::psDatabase).isFile()) {
        try {
            Theme().UcitajTheme();
        } catch (const std::exception& e) {
            qCCritical(lcFrmTheme).noquote() << e.what();
        }
    }

    QWidget owner; // never shown
    frmTheme dialog(&owner, true);
    dialog.exec();
    return 0;
}
