#include "printing/HeaderBlock.h"

#include "db/conn.h"
#include "printing/prc.h"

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
    return logo(prc::escape(logoPath), prc::escape(logoW), prc::escape(logoH)) +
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
    return QStringLiteral("<img src='file:") + path + QStringLiteral("' name='passport' width='") +
           width + QStringLiteral("' height='") + height + QStringLiteral("' ></img>");
}

} // namespace brevoria
