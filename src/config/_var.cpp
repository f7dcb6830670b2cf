#include "base/_var.h"

#include "base/DatabaseError.h"
#include "base/Guard.h"
#include "base/PropertiesFile.h"
#include "config/SettingsRow.h"
#include "db/conn.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTextStream>
#include <utility>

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

void _var::createDatabase(const QString& chosenPath) {
    psDatabase = chosenPath + QStringLiteral(".db");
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
        for (const auto& [key, value] : keys)
            *value = SettingsRow::read(QString::fromLatin1(key));
    } catch (const DatabaseError& e) {
        Guard::log(lcVar(), e);
    }
}

} // namespace brevoria
