#include "base/_var.h"

#include "app/Main.h"
#include "base/PropertiesFile.h"
#include "dialogs/msgbox.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QTextStream>

// The question-and-create half of the settings cache: it asks through the
// message box and the file chooser, so it lives with start-up.
namespace brevoria {

std::optional<bool> _var::LoadVarCreate() {
    QString error;
    if (const auto entries = PropertiesFile::read(startFile(), &error)) {
        if (entries->contains(QStringLiteral("db")))
            psDatabase = entries->value(QStringLiteral("db"));
        QTextStream(stdout) << psDatabase.value_or(QStringLiteral("null")) << Qt::endl;
    } else {
        QTextStream(stdout) << error << Qt::endl;
    }
    if (psDatabase && !psDatabase->isEmpty()) {
        const QFileInfo info(*psDatabase);
        if (info.exists() && !info.isDir())
            return false;
    }
    // A place where no file can be made is reported and the question comes
    // again, so the user either picks another place or ends as with NO.
    for (;;) {
        const std::optional<QString> chosen = askNewDatabasePath();
        if (!chosen)
            return std::nullopt;
        if (createDatabase(*chosen))
            return true;
        msgbox::tell(nullptr,
                     QStringLiteral("Cannot create database there! Choose another place?"));
    }
}

std::optional<QString> _var::askNewDatabasePath() {
    if (!msgbox::ask(nullptr,
                     QStringLiteral("Database not exist! Do you want create NEW database?")))
        return std::nullopt;
    QString error;
    if (!Main::setNativeLook(&error))
        QTextStream(stderr) << error << Qt::endl;
    // Qt's own dialog, so that it looks the same everywhere and can be driven.
    const QString chosen = QFileDialog::getSaveFileName(nullptr, QString(), QString(),
                                                        QStringLiteral("Database (*.db)"), nullptr,
                                                        QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace brevoria
