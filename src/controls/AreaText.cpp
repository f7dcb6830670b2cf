#include "controls/AreaText.h"

#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

namespace brevoria {

namespace {
const char* const kLoaded = "brevoriaLoadedText";
const char* const kShown = "brevoriaShownText"; // the area's own text right after loading

// The line breaks of a text in order, as the area splits its paragraphs.
QStringList lineBreaks(const QString& text) {
    QStringList breaks;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            breaks << QStringLiteral("\r\n");
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
                   c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            breaks << QString(c);
        }
    }
    return breaks;
}
} // namespace

void AreaText::set(QPlainTextEdit* area, const QString& text) {
    area->setPlainText(text);
    area->setProperty(kLoaded, text);
    area->setProperty(kShown, area->document()->toRawText());
}

QString AreaText::get(const QPlainTextEdit* area) {
    const QVariant loaded = area->property(kLoaded);
    const QString shown = area->document()->toRawText();
    if (loaded.isValid() && shown == area->property(kShown).toString())
        return loaded.toString();
    const QStringList breaks = lineBreaks(loaded.toString());
    // Shift+Enter puts a line separator inside the paragraph: a line break
    // to the user like any other.
    static const QRegularExpression lineEnd(QStringLiteral("[\\x{2028}\\x{2029}]"));
    const QStringList lines = shown.split(lineEnd);
    QString text = lines.value(0);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        text += i - 1 < breaks.size() ? breaks.at(i - 1)
                : breaks.isEmpty()    ? QStringLiteral("\n")
                                      : breaks.last();
        text += lines.at(i);
    }
    return text;
}

} // namespace brevoria
