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
// Callers read and set the date through dateText()/setDateText(); text()
// leaves out the placeholders of a bare mask ("//").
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

    // Shows the date in `format`; no date, or one the mask cannot show
    // whole (a year past 9999), gives the bare mask.
    void setValue(const QDate& date);
    // Shows any date text toDate() reads in `format` (a stored "12/1/2026"
    // as 12/01/2026); an unreadable text gives the bare mask.
    void setDateText(const QString& text);
    // What the field shows: the date text, or the bare mask with its '-'
    // placeholders. The text for callers that store the field's date.
    QString dateText() const;
    // The date read from the text by `format`, else by the locale's own
    // short, long or narrow date format (one- or two-digit day and month,
    // two- or four-digit year); nullopt for no or an unreadable text.
    std::optional<QDate> toDate(const QString& text) const;
    // The date written in `format` with ASCII digits (the mask's digits,
    // also where the locale writes its own); "" for an invalid date.
    QString toString(const QDate& date) const;

    const QString& dateFormat() const { return format; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the text has the shape of the mask made from m_template.
    bool fitsMask(const QString& dateText) const;

    QString format;
    QString m_template; // today's date text the mask was made from
};

} // namespace brevoria
