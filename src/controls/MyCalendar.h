#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>
#include <array>

class QComboBox;

namespace brevoria {

// Date picker: a month list, a year list (1980 to 2099) and the day grid of
// the chosen month. Clicking a day stores it in `date` and hides the dialog;
// closing it otherwise leaves `date` at the initial date.
class MyCalendar : public QDialog {
    Q_OBJECT
public:
    MyCalendar(const QString& title, QWidget* owner, bool modal, QDate initial);

    // The picked date; the initial date until a day is clicked.
    QDate date;

    // Rebuilds the weekday header and the day buttons of month (1 to 12) in year.
    void drawCalendar(int month, int year);
    // Kept for its place in the class; nothing is connected to it.
    void itemStateChanged() {}

    QComboBox* monthList() const { return month; }
    QComboBox* yearList() const { return year; }
    QWidget* dayPanel() const { return pnlCal; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void dayClicked(int day);
    void selectionChanged();

    QWidget* pnlCal;
    QComboBox* month;
    QComboBox* year;
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    QStringList weekdays; // entry 1 Sunday ... entry 7 Saturday; entry 0 unused
    QStringList months;
};

} // namespace brevoria
