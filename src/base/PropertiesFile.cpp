/*
 * Reads and writes key=value text in the properties format. Parse decodes the bytes as Latin-1,
 * turns them into logical lines with comments and blank lines dropped and continuations joined,
 * then splits each line into an unescaped key and value. Serialize writes a comment line, a date
 * line and one escaped entry per key, in the key order the QMap keeps. Because Entries is a QMap,
 * a repeated key keeps its last value. Read opens only regular files, and write replaces the
 * target only when the whole text was stored.
 */
#include "base/PropertiesFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace brevoria {

namespace {

bool isBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\f');
}

bool isHexDigit(QChar c) {
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Splits the text into logical lines: comments and blank lines dropped,
// continuations joined (the escape before a line break is kept out).
QStringList logicalLines(const QString& text) {
    QStringList natural;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A CR LF pair ends one line, not two, and a lone CR ends a line too.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            natural << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // A final line without a line break is still kept.
    if (!current.isEmpty())
        natural << current;

    QStringList logical;
    QString pending;
    bool continuing = false;
    for (const QString& line : natural) {
        qsizetype start = 0;
        while (start < line.size() && isBlank(line.at(start)))
            ++start;
        // Comment and blank tests apply only to a line's start, so a continued line beginning with
        // '#' is kept as text.
        if (!continuing) {
            if (start == line.size())
                continue;
            const QChar first = line.at(start);
            if (first == QLatin1Char('#') || first == QLatin1Char('!'))
                continue;
        }
        QString part = line.mid(start);
        qsizetype backslashes = 0;
        for (qsizetype j = part.size() - 1; j >= 0 && part.at(j) == QLatin1Char('\\'); --j)
            ++backslashes;
        // Only an odd count continues the line: two trailing backslashes are one escaped backslash
        // and end it, while three continue it.
        const bool continues = backslashes % 2 == 1;
        if (continues)
            part.chop(1);
        pending += part;
        continuing = continues;
        if (!continuing) {
            logical << pending;
            pending.clear();
        }
    }
    // Text ending inside a continuation still gives its gathered line.
    if (continuing)
        logical << pending;
    return logical;
}

QString unescape(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        // A backslash as the very last character is dropped.
        if (c != QLatin1Char('\\') || i + 1 >= text.size()) {
            if (c != QLatin1Char('\\'))
                out += c;
            continue;
        }
        c = text.at(++i);
        switch (c.unicode()) {
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 'f':
            out += QLatin1Char('\f');
            break;
        case 'u': {
            // Exactly four hexadecimal digits; anything else is kept as typed,
            // backslash included, so the next rewrite stores it unchanged.
            bool hex = i + 4 < text.size();
            for (qsizetype j = i + 1; hex && j <= i + 4; ++j)
                hex = isHexDigit(text.at(j));
            if (hex) {
                // Four checked hex digits are at most 0xFFFF, so the value always fits one UTF-16
                // unit.
                out += QChar(char16_t(text.mid(i + 1, 4).toUInt(nullptr, 16)));
                i += 4;
            } else {
                out += QStringLiteral("\\u");
            }
            break;
        }
        // Any other escaped character stands for itself: "\=" gives "=", and a backslash before a
        // space gives a space.
        default:
            out += c;
            break;
        }
    }
    return out;
}

} // namespace

PropertiesFile::Entries PropertiesFile::parse(const QByteArray& data) {
    Entries entries;
    for (const QString& line : logicalLines(QString::fromLatin1(data))) {
        qsizetype keyEnd = 0;
        bool escaped = false;
        // The key ends at the first unescaped '=', ':' or blank, so "a\=b=c" has the key "a\=b",
        // which unescapes to "a=b".
        for (; keyEnd < line.size(); ++keyEnd) {
            const QChar c = line.at(keyEnd);
            if (escaped) {
                escaped = false;
                continue;
            }
            if (c == QLatin1Char('\\'))
                escaped = true;
            else if (c == QLatin1Char('=') || c == QLatin1Char(':') || isBlank(c))
                break;
        }
        qsizetype valueStart = keyEnd;
        while (valueStart < line.size() && isBlank(line.at(valueStart)))
            ++valueStart;
        // Only one separator is consumed: in "k = = v" the value is "= v".
        if (valueStart < line.size() &&
            (line.at(valueStart) == QLatin1Char('=') || line.at(valueStart) == QLatin1Char(':')))
            ++valueStart;
        while (valueStart < line.size() && isBlank(line.at(valueStart)))
            ++valueStart;
        // A line that starts with '=' gives an empty key, and insert lets a later line with the
        // same key replace the earlier value.
        entries.insert(unescape(QStringView(line).left(keyEnd)),
                       unescape(QStringView(line).mid(valueStart)));
    }
    return entries;
}

QString PropertiesFile::escape(const QString& text, bool isKey) {
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '=':
            out += QStringLiteral("\\=");
            break;
        case ':':
            out += QStringLiteral("\\:");
            break;
        case '#':
            out += QStringLiteral("\\#");
            break;
        case '!':
            out += QStringLiteral("\\!");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\f':
            out += QStringLiteral("\\f");
            break;
        case ' ':
            // A key ends at a blank, and a value's leading blanks are skipped.
            out += (isKey || i == 0) ? QStringLiteral("\\ ") : QStringLiteral(" ");
            break;
        default:
            if (c.unicode() < 0x20 || c.unicode() > 0x7E)
                out += QStringLiteral("\\u") +
                       QStringLiteral("%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            else
                out += c;
        }
    }
    return out;
}

QByteArray PropertiesFile::serialize(const Entries& entries, const QString& comment) {
#ifdef Q_OS_WIN
    const QString eol = QStringLiteral("\r\n");
#else
    const QString eol = QStringLiteral("\n");
#endif
    QString text = QLatin1Char('#') + comment + eol;
    // The C locale keeps day and month names the same in every user locale, and "t" adds the time
    // zone's abbreviation.
    text += QLatin1Char('#') +
            QLocale::c().toString(QDateTime::currentDateTime(),
                                  QStringLiteral("ddd MMM dd HH:mm:ss t yyyy")) +
            eol;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        text += escape(it.key(), true) + QLatin1Char('=') + escape(it.value(), false) + eol;
    return text.toLatin1();
}

std::optional<PropertiesFile::Entries> PropertiesFile::read(const QString& path, QString* error) {
    const QFileInfo info(path);
    QFile file(path);
    QString reason;
    // Only a regular file is opened: opening a named pipe waits for a
    // writer, and reading a device may never end.
    if (info.isDir())
        reason = QStringLiteral("Is a directory");
    else if (info.exists() && !info.isFile())
        reason = QStringLiteral("Not a regular file");
    else if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    if (!reason.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 (%2)").arg(path, reason);
        return std::nullopt;
    }
    // Parse does not fail, so any readable file gives entries, possibly none.
    return parse(file.readAll());
}

bool PropertiesFile::write(const QString& path, const Entries& entries, const QString& comment,
                           QString* error) {
    QSaveFile file(path);
    // QSaveFile writes beside the target and commit puts the result in place, so a failed open,
    // write or commit leaves any earlier file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(serialize(entries, comment)) < 0 ||
        !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace brevoria
