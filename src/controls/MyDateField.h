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
// leaves out the placeholders of a bare mask ("//"). A stored text given to
// setDateText() is what dateText() gives back until the user changes the
// field, so opening and saving never rewrites a stored date.
class MyDateField : public QLineEdit {
    Q_OBJECT
public:
    explicit MyDateField(QWidget* parent = nullptr);

    // The date format every date text of the program uses: the locale's
    // short format with a four-digit year and two-digit day and month. Where
    // that format names the month (the C locale's "d MMM yyyy"), the fixed
    // "dd.MM.yyyy": a month name would be fixed text of the mask, and only
    // the current month could be typed or picked.
    static QString defaultFormat();
    // The input mask that today's date text gives in this format.
    static QString maskFor(const QString& dateText);

    // Shows the date in `format`; no date, or one the mask cannot show
    // whole (a year past 9999), gives the bare mask.
    void setValue(const QDate& date);
    // Shows a stored date text: any text toDate() reads in `format` (a
    // stored "12/1/2026" as 12/01/2026); an unreadable one as it is, without
    // the mask, until the user edits the field; an empty one as the bare
    // mask. The text is kept for dateText() until the user changes the
    // field. False when a text that is not empty could not be read.
    bool setDateText(const QString& text);
    // The text for callers that store the field's date: the stored text
    // while the user has not changed the field, else what the field shows
    // (the date text, or the bare mask with its '-' placeholders).
    QString dateText() const;
    // The date read from the text in every form the program has written
    // dates in: `format`, the locale's own short, long or narrow format (one-
    // or two-digit day and month, two- or four-digit year), the C locale's
    // "d MMM yyyy" with English month names, and ISO "yyyy-MM-dd". A form that
    // reads the date exactly wins over one that reads it only leniently.
    // nullopt for no or an unreadable text.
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
    void showDate(const QDate& date);
    void setMasked(bool masked);
    // The user changed the field: the stored text gives way to what it shows.
    void edited();

    QString format;
    QString m_template;              // today's date text the mask was made from
    std::optional<QString> m_stored; // set by setDateText, until the user edits
};

} // namespace brevoria
