/*
 * The tests check the MyCalendar picker dialog. They cover the layout of its month and year lists,
 * the weekday header and the day buttons, how many days each month gets, and the date that results
 * from picking a day, changing month or year, closing, or starting before the year list. exec() is
 * driven by ModalScript steps. Each step gets a widget, returns false when that widget is not a
 * MyCalendar, and otherwise acts on it and returns true.
 */
#include "ModalScript.h"

#include "controls/DayButton.h"
#include "controls/MyCalendar.h"

#include <QComboBox>
#include <QLabel>
#include <QtTest>

using namespace brevoria;
using test::ModalScript;

namespace {

// Only direct children of the day panel that are DayButtons are returned, so the weekday QLabels
// are left out.
QList<DayButton*> dayButtons(const MyCalendar& calendar) {
    return calendar.dayPanel()->findChildren<DayButton*>(Qt::FindDirectChildrenOnly);
}

// Returns nullptr when the panel has no button for that day.
DayButton* dayButton(const MyCalendar& calendar, int day) {
    for (DayButton* button : dayButtons(calendar))
        if (button->day() == day)
            return button;
    return nullptr;
}

// Clicks the day in the picker once it is open modally.
ModalScript::Step clickDay(int day) {
    return [day](QWidget* w) {
        auto* picker = qobject_cast<MyCalendar*>(w);
        if (!picker)
            return false;
        DayButton* button = dayButton(*picker, day);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            QTest::qFail("no such day button", __FILE__, __LINE__);
        return true;
    };
}

} // namespace

class TestMyCalendar : public QObject {
    Q_OBJECT
private slots:
    // English month and weekday names, such as "January", "December" and "Sun", depend on this
    // default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void opensOnTheMonthOfTheDate();
    void daysPerMonth_data();
    void daysPerMonth();
    void pickedDayEndsTheDialog();
    void otherMonthAndYearAreUsed();
    void closingKeepsTheInitialDate();
    void yearOutsideTheListUses1980();
};

void TestMyCalendar::opensOnTheMonthOfTheDate() {
    MyCalendar calendar(QStringLiteral("Date"), nullptr, true, QDate(2024, 12, 18));
    QCOMPARE(calendar.windowTitle(), QStringLiteral("Date"));
    QCOMPARE(calendar.size(), QSize(240, 300));
    QCOMPARE(calendar.monthList()->count(), 12);
    QCOMPARE(calendar.monthList()->itemText(0), QStringLiteral("January"));
    QCOMPARE(calendar.monthList()->currentText(), QStringLiteral("December"));
    // 120 years ending at 2099 means the list starts at 1980, which is the year used in
    // yearOutsideTheListUses1980.
    QCOMPARE(calendar.yearList()->count(), 120);
    QCOMPARE(calendar.yearList()->itemText(119), QStringLiteral("2099"));
    QCOMPARE(calendar.yearList()->currentText(), QStringLiteral("2024"));
    QCOMPARE(calendar.monthList()->geometry(), QRect(10, 5, 135, 23));
    QCOMPARE(calendar.yearList()->geometry(), QRect(155, 5, 60, 23));
    QCOMPARE(calendar.dayPanel()->geometry(), QRect(0, 43, 240, 257));

    // Weekday header, Sunday first.
    const auto labels = calendar.dayPanel()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QCOMPARE(labels.size(), 7);
    QCOMPARE(labels.first()->text(), QStringLiteral("Sun"));
    QCOMPARE(labels.first()->geometry(), QRect(10, 5, 30, 20));
    QCOMPARE(labels.last()->geometry(), QRect(190, 5, 30, 20));

    // 1 December 2024 is a Sunday; the 31st ends the fifth row on a Tuesday.
    QCOMPARE(dayButtons(calendar).size(), 31);
    // Columns are 30 px apart from x = 10, and rows are 30 px apart from y = 30. Day 31 is a
    // Tuesday, which is column 2, in the fifth row, giving (10 + 2·30, 30 + 4·30) = (70, 150).
    QCOMPARE(dayButton(calendar, 1)->geometry(), QRect(10, 30, 25, 25));
    QCOMPARE(dayButton(calendar, 7)->geometry(), QRect(190, 30, 25, 25));
    QCOMPARE(dayButton(calendar, 8)->geometry(), QRect(10, 60, 25, 25));
    QCOMPARE(dayButton(calendar, 31)->geometry(), QRect(70, 150, 25, 25));
    QCOMPARE(dayButton(calendar, 1)->get_RoundIndex(), 2);
    QCOMPARE(dayButton(calendar, 1)->get_ColorTop(), QColor(13, 158, 231));
    QCOMPARE(dayButton(calendar, 1)->get_ColorBottom(), QColor(7, 121, 180));
    QCOMPARE(dayButton(calendar, 31)->text(), QStringLiteral("31"));
}

void TestMyCalendar::daysPerMonth_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::addColumn<QPoint>("firstDay");                                 // position of day 1
    // The x of day 1 is 10 + 30 times its weekday column with Sunday as 0. Thursday gives 130,
    // Wednesday 100, Tuesday 70, Saturday 190 and Sunday 10.
    QTest::newRow("February 2024") << 2 << 2024 << 29 << QPoint(130, 30); // a Thursday
    QTest::newRow("February 2023") << 2 << 2023 << 28 << QPoint(100, 30);
    QTest::newRow("February 2000") << 2 << 2000 << 29 << QPoint(70, 30);
    QTest::newRow("April 2023") << 4 << 2023 << 30 << QPoint(190, 30); // a Saturday
    QTest::newRow("June 1980") << 6 << 1980 << 30 << QPoint(10, 30);
}

void TestMyCalendar::daysPerMonth() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, days);
    QFETCH(QPoint, firstDay);
    MyCalendar calendar(QStringLiteral("Date"), nullptr, true, QDate(2024, 12, 18));
    calendar.drawCalendar(month, year);
    QCOMPARE(dayButtons(calendar).size(), days);
    QCOMPARE(dayButton(calendar, 1)->pos(), firstDay);
    // Six rows hold every month.
    for (DayButton* button : dayButtons(calendar))
        QVERIFY(button->y() <= 180);
}

void TestMyCalendar::pickedDayEndsTheDialog() {
    MyCalendar calendar(QStringLiteral("Date"), nullptr, true, QDate(2024, 12, 18));
    ModalScript script({clickDay(24)});
    calendar.exec();
    QCOMPARE(calendar.date, QDate(2024, 12, 24));
    QVERIFY(!calendar.isVisible());
}

void TestMyCalendar::otherMonthAndYearAreUsed() {
    MyCalendar calendar(QStringLiteral("Date"), nullptr, true, QDate(2024, 12, 18));
    // Index 1 is February. A change in either list redraws the days at once: February 2024 has 29
    // days, and after the year changes to 2023 it has 28.
    calendar.monthList()->setCurrentIndex(1);
    QCOMPARE(dayButtons(calendar).size(), 29);
    calendar.yearList()->setCurrentText(QStringLiteral("2023"));
    QCOMPARE(dayButtons(calendar).size(), 28);
    ModalScript script({clickDay(28)});
    calendar.exec();
    QCOMPARE(calendar.date, QDate(2023, 2, 28));
}

void TestMyCalendar::closingKeepsTheInitialDate() {
    MyCalendar calendar(QStringLiteral("Date"), nullptr, true, QDate(2024, 12, 18));
    bool visibleAfterEscape = false;
    ModalScript script({[&visibleAfterEscape](QWidget* picker) {
        if (!qobject_cast<MyCalendar*>(picker))
            return false;
        // Escape is not bound; the window's close control closes it.
        QTest::keyClick(picker, Qt::Key_Escape);
        visibleAfterEscape = picker->isVisible();
        picker->close();
        return true;
    }});
    calendar.exec();
    // The picker was still visible after Escape, so only close() ended the dialog. The date stays
    // as it was at construction.
    QVERIFY(visibleAfterEscape);
    QCOMPARE(calendar.date, QDate(2024, 12, 18));
}

void TestMyCalendar::yearOutsideTheListUses1980() {
    // 1975 is not in the year list, so 1980 is selected while March is kept. Picking the 10th then
    // gives 10 March 1980.
    MyCalendar calendar(QStringLiteral("Date"), nullptr, true, QDate(1975, 3, 10));
    QCOMPARE(calendar.yearList()->currentText(), QStringLiteral("1980"));
    QCOMPARE(calendar.monthList()->currentText(), QStringLiteral("March"));
    ModalScript script({clickDay(10)});
    calendar.exec();
    QCOMPARE(calendar.date, QDate(1980, 3, 10));
}

QTEST_MAIN(TestMyCalendar)
#include "tst_mycalendar.moc"
