// The document editor on its own, on the database named in "start.start".
// No mode is set, as the editor's own entry leaves it: only the choice
// lists are filled, the title stays "Invoice" and OK writes nothing.
// Closing the editor ends the process.
#include "documents/frmAddInvoice.h"
#include "base/PropertiesFile.h"
#include "base/_var.h"
#include "config/Theme.h"
#include "dialogs/DialogBase.h"

#include <QApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStyleFactory>
#include <exception>

using namespace brevoria;

namespace {
Q_LOGGING_CATEGORY(lcDemo, "frmAddInvoice")
}

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (QStyleFactory::keys().contains(QStringLiteral("Fusion"), Qt::CaseInsensitive))
        QApplication::setStyle(QStringLiteral("Fusion"));

    if (const auto entries = PropertiesFile::read(_var::startFile());
        entries && entries->contains(QStringLiteral("db")))
        _var::psDatabase = entries->value(QStringLiteral("db"));
    if (_var::psDatabase && QFileInfo(*_var::psDatabase).isFile()) {
        _var::UcitajParametre();
        try {
            Theme().UcitajTheme();
        } catch (const std::exception& e) {
            qCCritical(lcDemo).noquote() << e.what();
        }
    }

    QWidget owner;
    frmAddInvoice dialog(&owner, true);
    DialogBase::execCentred(dialog);
    return 0;
}
