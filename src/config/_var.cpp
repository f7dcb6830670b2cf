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
    // The chooser gives the name as typed; the extension is added only when
    // it is not there yet (Windows names ignore case).
    const QString path = chosenPath.endsWith(QLatin1String(".db"), Qt::CaseInsensitive)
                             ? chosenPath
                             : chosenPath + QStringLiteral(".db");
    // The file is made first: a folder that does not exist or cannot be
    // written fails here, before "start.start" names it. An existing file
    // that is no database fails the header read and is left as it was.
    try {
        SqlConnection probe(path, SqlConnection::OpenMode::CreateFile);
        probe.exec(QStringLiteral("PRAGMA schema_version"));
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
