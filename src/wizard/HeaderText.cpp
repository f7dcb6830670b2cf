/*
 * Reads and writes the header text through the InvoiceTo settings row, and reduces editor HTML to
 * its stored form.
 */
#include "wizard/HeaderText.h"

#include "config/SettingsRow.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace brevoria {

QString HeaderText::fromHtml(const QString& html) {
    return bodyLines(html).join(QString());
}

// The end tag is checked before a line is taken and the start tag after it, so neither tag line is
// kept. For example, "<body>", "a", "b", "</body>" gives "a", "b"; with no "<body>" line the
// result is empty.
QStringList HeaderText::bodyLines(const QString& html) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList result;
    bool inside = false;
    for (const QString& line : html.split(lineBreak)) {
        const QString lower = QLocale().toLower(line);
        if (lower.contains(QLatin1String("</body>")))
            inside = false;
        if (inside)
            result << line;
        if (lower.contains(QLatin1String("<body>")))
            inside = true;
    }
    return result;
}

QString HeaderText::load() {
    return SettingsRow::read(QStringLiteral("InvoiceTo")).value_or(QString());
}

void HeaderText::store(const QString& value) {
    SettingsRow::write(QStringLiteral("InvoiceTo"), value);
}

} // namespace brevoria
