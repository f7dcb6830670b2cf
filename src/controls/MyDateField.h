#pragma once

#include <QDate>
#include <QLineEdit>
#include <QString>
#include <optional>

namespace brevoria {

// Date field typed through an input mask made from today's date in the
// locale's default date format, with '-' at unfilled digit positions. On
// focus loss the text is read leniently (32.12.2024 becomes 01.01.2025) and
// written back in the standard form; an unreadable text leaves the bare mask.
// text() is the date text (for a bare mask only its fixed characters, as
// QLineEdit leaves out blanks); displayText() shows the '-' placeholders.
// Read date texts of the program with toDate()/parseLenient(text, defaultFormat()).
class MyDateField : public QLineEdit {
    Q_OBJECT
public:
    explicit MyDateField(QWidget* parent = nullptr);

    // The date format every date text of the program uses: the locale's
    // short format with a four-digit year and two-digit day and month.
    static QString defaultFormat();
    // Lenient reading by the fields of a format: a day or month beyond its
    // range rolls over into the next month or year. nullopt when unreadable.
    static std::optional<QDate> parseLenient(const QString& text, const QString& format);
    // The input mask that today's date text gives in this format.
    static QString maskFor(const QString& dateText);

    // Shows the date in `format`; no (or an invalid) date gives the bare mask.
    void setValue(const QDate& date);
    // The date `format` reads from the text; nullopt for no or an unreadable text.
    std::optional<QDate> toDate(const QString& text) const;
    // The date written in `format`; "" for an invalid date.
    QString toString(const QDate& date) const;

    const QString& dateFormat() const { return format; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString format;
};

} // namespace brevoria
