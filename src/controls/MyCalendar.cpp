/*
 * Shows a fixed 240 x 300 date picker whose day grid is rebuilt by drawCalendar, through
 * selectionChanged, each time the month or year list changes. The constructor fills in the
 * localized names, builds both lists and the grid panel, and then selects the initial year and
 * month. A click on a DayButton goes to dayClicked, which stores the date and hides the dialog.
 */
#include "controls/MyCalendar.h"

#include "base/Resources.h"
#include "controls/DayButton.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/WidgetColor.h"

#include <QComboBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>

namespace brevoria {

MyCalendar::MyCalendar(const QString& title, QWidget* owner, bool modal, QDate initial)
    : QDialog(owner), date(initial) {
    setModal(modal);
    setWindowIcon(Resources::icon(QStringLiteral("drawing.png")));
    setWindowTitle(title);

    const QLocale locale;
    // Entry 0 is left blank so that entries 1 to 7 line up with the grid columns, and Qt numbers
    // Sunday as day 7.
    weekdays << QString();
    weekdays << locale.dayName(7, QLocale::ShortFormat); // Sunday first
    for (int d = 1; d <= 6; ++d)
        weekdays << locale.dayName(d, QLocale::ShortFormat);
    for (int m = 1; m <= 12; ++m)
        months << locale.monthName(m, QLocale::LongFormat);

    auto* content = new QWidget(this);
    content->setGeometry(0, 0, 240, 300);
    WidgetColor::setBackground(content, PlatformColors::calendarBackground);

    month = new QComboBox(content);
    month->addItems(months.mid(0, 12));
    connect(month, &QComboBox::currentIndexChanged, this, &MyCalendar::selectionChanged);
    month->setGeometry(10, 5, 135, 23);

    year = new QComboBox(content);
    for (int y = 1980; y <= 2099; ++y)
        year->addItem(QString::number(y), y);
    connect(year, &QComboBox::currentIndexChanged, this, &MyCalendar::selectionChanged);
    year->setGeometry(155, 5, 60, 23);

    setFixedSize(240, 300);
    pnlCal = new QWidget(content);
    pnlCal->setGeometry(0, 43, 240, 257);
    WidgetColor::setBackground(pnlCal, PlatformColors::calendarGridBackground);

    drawCalendar(month->currentIndex() + 1, date.year());

    // Each change redraws the grid; a year outside the list leaves 1980.
    const int yearIndex = year->findData(date.year());
    if (yearIndex >= 0)
        year->setCurrentIndex(yearIndex);
    if (date.isValid())
        month->setCurrentIndex(date.month() - 1);
}

void MyCalendar::selectionChanged() {
    if (month->currentIndex() < 0 || year->currentIndex() < 0)
        return;
    drawCalendar(month->currentIndex() + 1, year->currentData().toInt());
}

void MyCalendar::drawCalendar(int m, int y) {
    if (m < 1 || m > 12)
        return;
    // Only direct children are removed, and they are deleted at once, so the old labels and
    // buttons are gone before the new ones go in.
    qDeleteAll(pnlCal->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    pnlCal->update();

    for (int k = 0; k < 7; ++k) {
        auto* label = new QLabel(weekdays.value(k + 1), pnlCal);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setGeometry(10 + 30 * k, 5, 30, 20);
        label->show();
    }

    int n = days[m - 1];
    // Every year divisible by 4 counts as a leap year here, which is right for the whole 1980 to
    // 2099 list.
    if (m == 2 && y % 4 == 0)
        n = 29;
    // Column of day 1: 1 for Sunday to 7 for Saturday.
    int c = QDate(y, m, 1).dayOfWeek() % 7 + 1;
    int r = 0;
    // Example: 1 March 2024 is a Friday, so c is 6 and day 1 sits at x 160 under label 5; after
    // column 7 a new row starts 30 pixels lower.
    for (int d = 1; d <= n; ++d) {
        auto* button = new DayButton(d, pnlCal);
        button->setGeometry(10 + 30 * (c - 1), 30 + 30 * r, 25, 25);
        button->set_RoundIndex(2);
        button->setColors(ButtonColors::reversedRollOver(
            ProgramColors::dayTop, ProgramColors::dayBottom, button->foreground()));
        WidgetColor::set(button, QPalette::Button, QColor(255, 255, 255));
        connect(button, &QPushButton::clicked, this, [this, d] { dayClicked(d); });
        button->show();
        if (c == 7) {
            c = 1;
            ++r;
        } else {
            ++c;
        }
    }
}

void MyCalendar::dayClicked(int day) {
    // The date is rebuilt from the lists now shown, not from the initial date; an invalid result
    // leaves date unchanged.
    const QDate picked(year->currentData().toInt(), month->currentIndex() + 1, day);
    if (picked.isValid())
        date = picked;
    hide();
}

void MyCalendar::keyPressEvent(QKeyEvent* event) {
    // The picker has no Escape binding.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace brevoria
