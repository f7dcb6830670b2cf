/*
 * Finds the database to open at start-up and reads the program's settings. LoadVarCreate takes the
 * db path from start.start in the working directory. If the path is missing or names no existing
 * file, it asks whether to create a database, lets the user pick a path, records it in start.start
 * and builds the database. UcitajParametre fills the setting fields from the Settings table.
 */
#include "core/_var.h"

#include "core/DatabaseError.h"
#include "core/Main.h"
#include "core/PropertiesFile.h"
#include "core/conn.h"
#include "core/msgbox.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTextStream>
#include <utility>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcVar, "_var")

QTextStream& out() {
    // One stream serves the whole process, so output keeps its order; each endl flushes it.
    static QTextStream stream(stdout);
    return stream;
}
} // namespace

QString _var::startFile() {
    return QDir::current().filePath(QStringLiteral("start.start"));
}

std::optional<bool> _var::LoadVarCreate() {
    QString error;
    if (const auto entries = PropertiesFile::read(startFile(), &error)) {
        if (entries->contains(QStringLiteral("db")))
            psDatabase = entries->value(QStringLiteral("db"));
        out() << psDatabase.value_or(QStringLiteral("null")) << Qt::endl;
    } else {
        out() << error << Qt::endl;
    }
    // An existing file returns false, meaning nothing was created. true means a new database was
    // made, and nullopt means the user declined or cancelled.
    if (psDatabase && !psDatabase->isEmpty()) {
        const QFileInfo info(*psDatabase);
        if (info.exists() && !info.isDir())
            return false;
    }
    const std::optional<QString> chosen = askNewDatabasePath();
    if (!chosen)
        return std::nullopt;
    createDatabase(*chosen);
    return true;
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

void _var::createDatabase(const QString& chosenPath) {
    // The chosen path always gets .db appended: choosing /data/shop gives /data/shop.db.
    psDatabase = chosenPath + QStringLiteral(".db");
    // A missing or unreadable start.start starts from no entries, and any other keys it holds are
    // written back unchanged.
    PropertiesFile::Entries entries =
        PropertiesFile::read(startFile()).value_or(PropertiesFile::Entries());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out() << it.key() << '=' << it.value() << Qt::endl;
    entries.insert(QStringLiteral("db"), *psDatabase);
    // A failure to record the path only costs the next start a question.
    PropertiesFile::write(startFile(), entries, QStringLiteral("/* properties updated */"));
    conn::CreateDB();
}

void _var::UcitajParametre() {
    const std::pair<const char*, std::optional<QString>*> keys[] = {
        {"Currency", &psCurrency}, {"PaperFormat", &psPaperFormat}, {"InvText", &psInvText},
        {"OffText", &psOffText},   {"InvSufix", &psInvSufix},       {"OffSufix", &psOffSufix},
        {"Tips", &psTips},
    };
    try {
        // The first database error ends the loop: settings read before it keep their new values,
        // and the later ones keep their old values.
        for (const auto& [key, value] : keys)
            *value = conn::VratiPoljeBaza(QStringLiteral("Settings"), QStringLiteral("Value"),
                                          QStringLiteral("WHERE Parameter = ?"),
                                          {QString::fromLatin1(key)});
    } catch (const DatabaseError& e) {
        qCCritical(lcVar).noquote() << e.message();
    }
}

} // namespace brevoria
