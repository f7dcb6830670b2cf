#include "base/_var.h"

#include "base/DatabaseError.h"
#include "base/Guard.h"
#include "base/PropertiesFile.h"
#include "config/SettingsRow.h"
#include "db/SqlConnection.h"
#include "db/conn.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTextStream>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcVar, "_var")

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}
} // namespace

QString _var::startFile() {
    return QDir::current().filePath(QStringLiteral("start.start"));
}

bool _var::createDatabase(const QString& chosenPath) {
    const QString path = chosenPath + QStringLiteral(".db");
    // The file is made first: a folder that does not exist or cannot be
    // written fails here, before "start.start" names it.
    try {
        SqlConnection probe(path, 0, SqlConnection::OpenMode::CreateFile);
    } catch (const DatabaseError& e) {
        qCCritical(lcVar).noquote() << e.message();
        return false;
    }
    psDatabase = path;
    PropertiesFile::Entries entries =
        PropertiesFile::read(startFile()).value_or(PropertiesFile::Entries());
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        out() << it.key() << '=' << it.value() << Qt::endl;
    entries.insert(QStringLiteral("db"), *psDatabase);
    // A failure to record the path only costs the next start a question.
    PropertiesFile::write(startFile(), entries, QStringLiteral("/* properties updated */"));
    conn::CreateDB();
    return true;
}

void _var::UcitajParametre() {
    try {
        for (const Setting& setting : settings)
            *setting.value = SettingsRow::read(QString(setting.key));
    } catch (const DatabaseError& e) {
        Guard::log(lcVar(), e);
    }
}

} // namespace brevoria
