#include "printing/HeaderBlock.h"

#include "db/conn.h"
#include "printing/prc.h"

#include <QUrl>

namespace brevoria {

namespace {
std::optional<QString> setting(const char* name) {
    return conn::VratiPoljeBaza(QStringLiteral("Settings"), QStringLiteral("Value"),
                                QStringLiteral(" WHERE Parameter = ?"),
                                {QString::fromLatin1(name)});
}
} // namespace

QString HeaderBlock::read() {
    const std::optional<QString> logoPath = setting("Logo");
    const std::optional<QString> logoW = setting("LogoW");
    const std::optional<QString> logoH = setting("LogoH");
    const std::optional<QString> invoiceTo = setting("InvoiceTo");
    // The header text is HTML by design; it goes in as stored.
    return logo(prc::orNull(logoPath), prc::orNull(logoW), prc::orNull(logoH)) +
           QStringLiteral("<br>\n") + cleaned(prc::orNull(invoiceTo));
}

QString HeaderBlock::cleaned(const QString& invoiceTo) {
    QString text = invoiceTo;
    text.replace(QLatin1String("\n"), QString());
    text.replace(QLatin1String("<html>  <head>      </head>  <body>    "), QString());
    text.replace(QLatin1String("  </body></html>"), QString());
    return text;
}

QString HeaderBlock::logo(const QString& path, const QString& width, const QString& height) {
    return QStringLiteral("<img src='file:") + fileAddress(path) +
           QStringLiteral("' name='passport' width='") + prc::escape(width) +
           QStringLiteral("' height='") + prc::escape(height) + QStringLiteral("' ></img>");
}

QString HeaderBlock::fileAddress(const QString& path) {
    // Qt reads character references in a single-quoted attribute value as
    // they stand, so the path goes in as a percent-encoded file address,
    // which Qt decodes back to the path; the apostrophe and the ampersand,
    // which that encoding leaves, are encoded too. On Windows the address
    // takes the drive letter and turns backslashes into slashes.
    return QUrl::fromLocalFile(path)
        .toString(QUrl::FullyEncoded | QUrl::RemoveScheme)
        .replace(QLatin1Char('&'), QLatin1String("%26"))
        .replace(QLatin1Char('\''), QLatin1String("%27"));
}

} // namespace brevoria
