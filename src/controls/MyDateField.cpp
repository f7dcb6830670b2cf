#include "controls/MyDateField.h"

#include "controls/FocusKeys.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

namespace brevoria {

namespace {

// One field of a date format: a pattern letter run, or literal text.
struct FormatField {
    QChar letter; // 'd', 'M', 'y', or null for literal text
    int count = 0;
    QString literal;
};

QList<FormatField> splitFormat(const QString& format) {
    QList<FormatField> fields;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted literal text; '' stands for one quote.
            QString text;
            ++i;
            while (i < format.size()) {
                if (format.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += format.at(i++);
            }
            if (text.isEmpty())
                text = QStringLiteral("'");
            fields.append({QChar(), 0, text});
        } else if (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) {
            int n = 0;
            while (i < format.size() && format.at(i) == c) {
                ++n;
                ++i;
            }
            fields.append({c, n, {}});
        } else {
            if (!fields.isEmpty() && fields.last().letter.isNull())
                fields.last().literal += c;
            else
                fields.append({QChar(), 0, QString(c)});
            ++i;
        }
    }
    return fields;
}

// Reads a run of digits at pos; -1 when there is none. *length gets the
// number of digits read.
int readNumber(const QString& text, int& pos, int* length = nullptr) {
    int start = pos;
    while (pos < text.size() && text.at(pos).isDigit() && pos - start < 9)
        ++pos;
    if (length)
        *length = pos - start;
    if (pos == start)
        return -1;
    return text.mid(start, pos - start).toInt();
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The field writes and reads ASCII digits whatever digits the locale writes:
// its mask takes ASCII digits, and a locale's own digits in today's text
// would all be fixed characters of the mask, which could then show only today.
QString asciiDigits(QString text) {
    for (QChar& c : text)
        if (c.isDigit() && !isAsciiDigit(c))
            c = QChar(char16_t(u'0' + c.digitValue()));
    return text;
}

// A year typed with one or two digits lies within 80 years before and 20
// years after today, as a two-digit-year date format reads it.
int windowedYear(int shortYear) {
    const int start = QDate::currentDate().year() - 80;
    int year = start - start % 100 + shortYear;
    if (year < start)
        year += 100;
    return year;
}

// Reads the longest matching name of the list at pos; its 1-based index or -1.
int readName(const QString& text, int& pos, const QStringList& names) {
    int best = -1;
    int bestLength = 0;
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names.at(i);
        if (!name.isEmpty() && name.size() > bestLength &&
            text.mid(pos, name.size()).compare(name, Qt::CaseInsensitive) == 0) {
            best = i + 1;
            bestLength = int(name.size());
        }
    }
    if (best > 0)
        pos += bestLength;
    return best;
}

// Reads a date by the fields of a format. Lenient: a day or month beyond its
// range rolls over into the next month or year; else it must be a real date.
std::optional<QDate> parseDate(const QString& localText, const QString& format,
                               const QLocale& locale, bool lenient) {
    const QString text = asciiDigits(localText);
    QStringList longMonths, shortMonths, longDays, shortDays;
    for (int m = 1; m <= 12; ++m) {
        longMonths << locale.monthName(m, QLocale::LongFormat);
        shortMonths << locale.monthName(m, QLocale::ShortFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        longDays << locale.dayName(d, QLocale::LongFormat);
        shortDays << locale.dayName(d, QLocale::ShortFormat);
    }

    int day = -1, month = -1, year = -1;
    int pos = 0;
    for (const FormatField& field : splitFormat(format)) {
        if (field.letter.isNull()) {
            if (text.mid(pos, field.literal.size()) != field.literal)
                return std::nullopt;
            pos += int(field.literal.size());
            continue;
        }
        int value = -1;
        int digits = 0;
        if (field.letter == QLatin1Char('M') && field.count >= 3) {
            value = readName(text, pos, field.count == 3 ? shortMonths : longMonths);
            if (value < 0)
                value = readName(text, pos, field.count == 3 ? longMonths : shortMonths);
        } else if (field.letter == QLatin1Char('d') && field.count >= 3) {
            value = readName(text, pos, field.count == 3 ? shortDays : longDays);
            if (value < 0)
                value = readName(text, pos, field.count == 3 ? longDays : shortDays);
            if (value < 0)
                return std::nullopt;
            continue; // the weekday name does not decide the date
        } else {
            value = readNumber(text, pos, &digits);
        }
        if (value < 0)
            return std::nullopt;
        if (field.letter == QLatin1Char('d'))
            day = value;
        else if (field.letter == QLatin1Char('M'))
            month = value;
        else
            year = digits <= 2 ? windowedYear(value) : value;
    }
    if (day < 0 || month < 0 || year < 0 || (!lenient && pos != text.size()))
        return std::nullopt;
    const QDate date =
        lenient ? QDate(year, 1, 1).addMonths(month - 1).addDays(day - 1) : QDate(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

QString MyDateField::defaultFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Widen every numeric run: the field shows the whole year, and a day or
    // month without a leading zero would make the mask depend on the day the
    // field was built, so stored dates of other lengths would not fit.
    QString widened;
    bool quoted = false;
    for (int i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            widened += c;
            ++i;
            continue;
        }
        if (!quoted && (c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y'))) {
            int n = 0;
            while (i < format.size() && format.at(i) == c) {
                ++n;
                ++i;
            }
            if (c == QLatin1Char('M') && n >= 3)
                return QStringLiteral("dd.MM.yyyy");
            if (c == QLatin1Char('y'))
                n = 4;
            else if (n == 1)
                n = 2;
            widened += QString(n, c);
            continue;
        }
        widened += c;
        ++i;
    }
    return widened;
}

QString MyDateField::maskFor(const QString& dateText) {
    static const QString meta = QStringLiteral("AaNnXxDdHhBb#><!{}[];\\");
    QString mask;
    for (const QChar c : dateText) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            mask += QLatin1Char('9');
        } else {
            if (meta.contains(c))
                mask += QLatin1Char('\\');
            mask += c;
        }
    }
    return mask + QStringLiteral(";-");
}

MyDateField::MyDateField(QWidget* parent)
    : QLineEdit(parent), format(defaultFormat()), m_template(toString(QDate::currentDate())) {
    setInputMask(maskFor(m_template));
    setValue(QDate::currentDate());
    connect(this, &QLineEdit::textEdited, this, [this] { edited(); });
}

bool MyDateField::fitsMask(const QString& dateText) const {
    if (dateText.size() != m_template.size())
        return false;
    for (qsizetype i = 0; i < dateText.size(); ++i) {
        const QChar want = m_template.at(i);
        const QChar have = dateText.at(i);
        if (isAsciiDigit(want) ? !isAsciiDigit(have) : have != want)
            return false;
    }
    return true;
}

void MyDateField::setMasked(bool masked) {
    if (masked == !inputMask().isEmpty())
        return;
    setInputMask(masked ? maskFor(m_template) : QString());
}

void MyDateField::showDate(const QDate& date) {
    setMasked(true);
    // A date the mask cannot show whole (a year past 9999) is refused
    // rather than shown cut.
    const QString dateText = toString(date);
    setText(fitsMask(dateText) ? dateText : QString());
}

void MyDateField::setValue(const QDate& date) {
    m_stored.reset();
    showDate(date);
}

bool MyDateField::setDateText(const QString& text) {
    const std::optional<QDate> date = toDate(text);
    if (date || text.isEmpty()) {
        showDate(date.value_or(QDate()));
    } else {
        // Shown as stored: through the mask it would be cut to digits that
        // may look like another date.
        setMasked(false);
        setText(text);
        setCursorPosition(0);
    }
    m_stored = text;
    return date || text.isEmpty();
}

QString MyDateField::dateText() const {
    return m_stored ? *m_stored : displayText();
}

void MyDateField::edited() {
    m_stored.reset();
    // Pasted into an unreadable stored text: the mask takes what fits.
    setMasked(true);
}

std::optional<QDate> MyDateField::toDate(const QString& text) const {
    if (text.isEmpty())
        return std::nullopt;
    const QLocale locale;
    const QLocale c = QLocale::c();
    const std::pair<QString, const QLocale*> forms[] = {
        {format, &locale},
        {locale.dateFormat(QLocale::ShortFormat), &locale},
        {locale.dateFormat(QLocale::LongFormat), &locale},
        {locale.dateFormat(QLocale::NarrowFormat), &locale},
        {c.dateFormat(QLocale::ShortFormat), &c},
        {QStringLiteral("yyyy-MM-dd"), &c}};
    for (const bool lenient : {false, true})
        for (const auto& [form, names] : forms)
            if (const auto date = parseDate(text, form, *names, lenient))
                return date;
    return std::nullopt;
}

QString MyDateField::toString(const QDate& date) const {
    if (!date.isValid())
        return {};
    return asciiDigits(QLocale().toString(date, format));
}

void MyDateField::keyPressEvent(QKeyEvent* event) {
    // The first editing key in an unreadable stored text starts a new date
    // in the bare mask: the mask cannot take the stored text's characters.
    if (inputMask().isEmpty() &&
        ((!event->text().isEmpty() && event->text().at(0).isPrint()) ||
         event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete ||
         event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Cut))) {
        m_stored.reset();
        setMasked(true);
        setText(QString());
        setCursorPosition(0);
    }
    QLineEdit::keyPressEvent(event);
    FocusKeys::apply(event, this, true, [this](bool next) { return focusNextPrevChild(next); });
}

void MyDateField::focusOutEvent(QFocusEvent* event) {
    // Read what is shown, placeholders included: a half-typed date does not
    // read. The field's own context menu does not take the focus elsewhere.
    // A stored text the user has not changed stays as it is.
    if (event->reason() != Qt::PopupFocusReason && !m_stored) {
        // Unfilled digit positions inside a number are left out, so a day
        // typed with one digit still reads ("12/1-/2026" is 1 December).
        QString shown = displayText();
        for (qsizetype i = qMin(shown.size(), m_template.size()) - 1; i >= 0; --i)
            if (isAsciiDigit(m_template.at(i)) && !shown.at(i).isDigit())
                shown.remove(i, 1);
        showDate(toDate(shown).value_or(QDate()));
    }
    QLineEdit::focusOutEvent(event);
}

} // namespace brevoria
