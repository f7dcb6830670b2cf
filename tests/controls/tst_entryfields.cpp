/*
 * Drives each entry field through real focus changes and key clicks and checks what it shows and
 * what it gives back. Most tests build a Form around one field under the locale handed to
 * LocaleScope. They give the field focus with focus() and take it away with leave(), so the
 * field's focus-loss handling runs between the two. The data functions supply per-locale rows: the
 * text typed or stored, the keys to send, and the expected text, date or focus target. The date
 * tests compare the display, the text given back by dateText(), or the date read back through
 * toDate().
 */
#include "FieldForm.h"
#include "LocaleScope.h"
#include "LogCapture.h"
#include "controls/MyComboBox.h"
#include "controls/MyDateField.h"
#include "controls/MyDecimalField.h"
#include "controls/myTextBox.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace brevoria;

namespace {

// Locales shared by the data rows; the tests compare the row's locale to enUS by value to pick the
// month-first order for US rows.
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QLocale deDE(QLocale::German, QLocale::Germany);
const QLocale cLocale = QLocale::c();

using test::LocaleScope;

// A form with a plain field before and after the field under test.
struct Form : test::FieldForm<> {
    using FieldForm::FieldForm;
    // Moves the focus away and back, as the user would.
    void leave() { focus(after); }
};

// Builds the field named by a data row's kind. Any other kind gives a MyComboBox of three items
// with the middle one, index 1, selected, so both Up and Down have an item to move to.
QWidget* makeField(const QString& kind) {
    if (kind == QLatin1String("myTextBox"))
        return new myTextBox;
    if (kind == QLatin1String("MyDecimalField"))
        return new MyDecimalField;
    if (kind == QLatin1String("MyDateField"))
        return new MyDateField;
    auto* combo = new MyComboBox;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    combo->setCurrentIndex(1);
    return combo;
}

} // namespace

class TestEntryFields : public QObject {
    Q_OBJECT
private slots:
    void focusKeys_data();
    void focusKeys();
    void keyKeepsItsOrdinaryEffect();
    void decimalFormatsOnFocusLoss_data();
    void decimalFormatsOnFocusLoss();
    void decimalSelectsAllOnFocusGain();
    void dateMaskFromTodaysDate_data();
    void dateMaskFromTodaysDate();
    void dateReadsLenientlyOnFocusLoss_data();
    void dateReadsLenientlyOnFocusLoss();
    void dateFieldShowsStoredTexts_data();
    void dateFieldShowsStoredTexts();
    void dateFieldEditedGivesTheNewText_data();
    void dateFieldEditedGivesTheNewText();
    void dateFieldInLocalesWithOwnDigits_data();
    void dateFieldInLocalesWithOwnDigits();
    void dateValueAndConversions();
    void roundedBackgroundShowsStoredColour();
};

// In the line-edit fields, the forward keys land on after and Up on before, while Left stays
// inside the text. In the combo box, Up and Down stay, because they change its choice instead.
void TestEntryFields::focusKeys_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("expected"); // before, field or after
    const QStringList fields = {QStringLiteral("myTextBox"), QStringLiteral("MyDecimalField"),
                                QStringLiteral("MyDateField")};
    for (const QString& kind : fields) {
        const auto name = kind.toLatin1();
        QTest::newRow(name + " Enter") << kind << int(Qt::Key_Return) << 0 << "after";
        QTest::newRow(name + " keypad Enter")
            << kind << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "after";
        QTest::newRow(name + " Down") << kind << int(Qt::Key_Down) << 0 << "after";
        QTest::newRow(name + " Page Up") << kind << int(Qt::Key_PageUp) << 0 << "after";
        QTest::newRow(name + " Page Down") << kind << int(Qt::Key_PageDown) << 0 << "after";
        QTest::newRow(name + " Tab once") << kind << int(Qt::Key_Tab) << 0 << "after";
        QTest::newRow(name + " Up") << kind << int(Qt::Key_Up) << 0 << "before";
        QTest::newRow(name + " Shift+Enter")
            << kind << int(Qt::Key_Return) << int(Qt::ShiftModifier) << "after";
        QTest::newRow(name + " Left stays") << kind << int(Qt::Key_Left) << 0 << "field";
    }
    QTest::newRow("MyComboBox Enter") << "MyComboBox" << int(Qt::Key_Return) << 0 << "after";
    QTest::newRow("MyComboBox Page Up") << "MyComboBox" << int(Qt::Key_PageUp) << 0 << "after";
    QTest::newRow("MyComboBox Page Down") << "MyComboBox" << int(Qt::Key_PageDown) << 0 << "after";
    QTest::newRow("MyComboBox Tab once") << "MyComboBox" << int(Qt::Key_Tab) << 0 << "after";
    QTest::newRow("MyComboBox Up stays") << "MyComboBox" << int(Qt::Key_Up) << 0 << "field";
    QTest::newRow("MyComboBox Down stays") << "MyComboBox" << int(Qt::Key_Down) << 0 << "field";
}

// The field gets focus and one key is clicked on it. The expected name picks the widget that must
// then hold focus; any name other than before or after means the field itself.
void TestEntryFields::focusKeys() {
    QFETCH(QString, kind);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, expected);
    Form form(makeField(kind));
    form.focus(form.field);
    QTest::keyClick(form.field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QWidget* want = expected == QLatin1String("before")  ? form.before
                    : expected == QLatin1String("after") ? form.after
                                                         : form.field;
    QCOMPARE(QApplication::focusWidget(), want);
}

void TestEntryFields::keyKeepsItsOrdinaryEffect() {
    {
        // Enter still reports the entry, then moves on.
        Form form(new myTextBox);
        auto* box = static_cast<myTextBox*>(form.field);
        // The spy counts returnPressed, which must fire once even though the same Return also
        // moves focus on to after.
        QSignalSpy entered(box, &QLineEdit::returnPressed);
        form.focus(box);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(entered.count(), 1);
        QCOMPARE(QApplication::focusWidget(), form.after);
    }
    {
        // Up and Down change the combo box's choice; Page Down only moves
        // on: moving on never changes the choice.
        Form form(makeField(QStringLiteral("MyComboBox")));
        auto* combo = static_cast<MyComboBox*>(form.field);
        form.focus(combo);
        QTest::keyClick(combo, Qt::Key_Down);
        // Starting from index 1 set by makeField, Down gives 2, and the two Ups that follow give
        // 0.
        QCOMPARE(combo->currentIndex(), 2);
        QTest::keyClick(combo, Qt::Key_Up);
        QTest::keyClick(combo, Qt::Key_Up);
        QCOMPARE(combo->currentIndex(), 0);
        QTest::keyClick(combo, Qt::Key_PageDown);
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), form.after);
    }
}

// Each row pairs text set by setText with the text expected after focus loss. The result has two
// decimals and the locale's separator and grouping: 1234567,891 in de_DE shows 1.234.567,89. Text
// with a leading number keeps that number without logging. Text with none, empty included, shows
// zero and logs one severe entry.
void TestEntryFields::decimalFormatsOnFocusLoss_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("severe"); // parse failures logged by the number reader
    QTest::newRow("en half") << enUS << "12.5"
                             << "12.50" << 0;
    QTest::newRow("de half") << deDE << "12,5"
                             << "12,50" << 0;
    QTest::newRow("en grouping") << enUS << "1234567.891"
                                 << "1,234,567.89" << 0;
    QTest::newRow("de grouping") << deDE << "1234567,891"
                                 << "1.234.567,89" << 0;
    QTest::newRow("en negative") << enUS << "-3"
                                 << "-3.00" << 0;
    QTest::newRow("de negative") << deDE << "-0,5"
                                 << "-0,50" << 0;
    QTest::newRow("en leading number") << enUS << "12abc"
                                       << "12.00" << 0;
    QTest::newRow("en text") << enUS << "abc"
                             << "0.00" << 1;
    QTest::newRow("de text") << deDE << "abc"
                             << "0,00" << 1;
    QTest::newRow("de empty") << deDE << ""
                              << "0,00" << 1;
}

void TestEntryFields::decimalFormatsOnFocusLoss() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, severe);
    LocaleScope scope(locale);
    Form form(new MyDecimalField);
    auto* field = static_cast<MyDecimalField*>(form.field);
    // A new field starts as the bare 0, right aligned, before any formatting has run.
    QCOMPARE(field->text(), QStringLiteral("0"));
    QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    // A set text shows unchanged until the field loses the focus.
    field->setText(typed);
    QCOMPARE(field->text(), typed);
    form.focus(field);
    // The capture is opened after setText and the focus gain, just before leave(), and severe is
    // the total it must hold afterwards.
    test::LogCapture log;
    form.leave();
    QCOMPARE(field->text(), shown);
    QCOMPARE(log.severeTotal(), severe);
}

// Checks that keyboard and mouse focus both select the whole formatted text, so the first typed
// digit replaces it instead of being inserted.
void TestEntryFields::decimalSelectsAllOnFocusGain() {
    LocaleScope scope(enUS);
    Form form(new MyDecimalField);
    auto* field = static_cast<MyDecimalField*>(form.field);
    form.focus(field);
    form.leave();
    QCOMPARE(field->text(), QStringLiteral("0.00")); // a new field after its first focus loss

    // By keyboard and by mouse the whole text is selected; typing replaces it.
    form.focus(field);
    QCOMPARE(field->selectedText(), QStringLiteral("0.00"));
    QTest::keyClicks(field, QStringLiteral("7"));
    QCOMPARE(field->text(), QStringLiteral("7"));
    form.leave();
    // The click at (20,10) falls inside the 24-pixel-high field. It must both take focus and
    // select all of 7.00, which the previous leave() produced from 7.
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(20, 10));
    QCOMPARE(QApplication::focusWidget(), field);
    QCOMPARE(field->selectedText(), QStringLiteral("7.00"));
    QTest::keyClicks(field, QStringLiteral("3"));
    QCOMPARE(field->text(), QStringLiteral("3"));
}

// bareMask is the field's display with every digit position empty, each shown as the mask's blank
// character '-'.
void TestEntryFields::dateMaskFromTodaysDate_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("bareMask");
    QTest::newRow("en_US") << enUS << "MM/dd/yyyy"
                           << "--/--/----";
    QTest::newRow("de_DE") << deDE << "dd.MM.yyyy"
                           << "--.--.----";
    // Its short format names the month ("d MMM yyyy"): a numeric month
    // instead, or only today's month could be typed.
    QTest::newRow("C") << cLocale << "dd.MM.yyyy"
                       << "--.--.----";
}

// Checks the default format per locale, that a new field shows today's date in it, and how the
// mask treats letters and digits. maskFor turns each digit into 9 and escapes D, which is a
// QLineEdit mask character, while e and z stay literal; ';-' makes '-' the blank.
void TestEntryFields::dateMaskFromTodaysDate() {
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QFETCH(QString, bareMask);
    LocaleScope scope(locale);
    QCOMPARE(MyDateField::defaultFormat(), format);
    Form form(new MyDateField);
    auto* field = static_cast<MyDateField*>(form.field);
    QCOMPARE(field->text(), locale.toString(QDate::currentDate(), format));

    // Letters are refused at digit positions; digits type over the date.
    form.focus(field);
    field->setCursorPosition(0);
    QTest::keyClicks(field, QStringLiteral("ab"));
    // Still today's date: neither a nor b was accepted at a digit position.
    QCOMPARE(field->text(), locale.toString(QDate::currentDate(), format));
    field->clear();
    QCOMPARE(field->displayText(), bareMask);
    QTest::keyClicks(field, QStringLiteral("01022024"));
    // 01022024 is read in the locale's order. In en_US that is month 01, day 02, giving 2 January
    // 2024; in de_DE and C it is day 01, month 02, giving 1 February 2024.
    QCOMPARE(field->text(),
             locale.toString(QDate(2024, locale == enUS ? 1 : 2, locale == enUS ? 2 : 1), format));
    // Fixed characters that are mask letters are escaped.
    QCOMPARE(MyDateField::maskFor(QStringLiteral("16. Dez 2026")),
             QStringLiteral("99. \\Dez 9999;-"));
}

// Each row types digits into the cleared mask and expects a lenient reading on focus loss, where
// an overflowing day or month rolls forward instead of being refused. In de_DE, 32122024 is day 32
// of December 2024, shown as 01.01.2025, and 00032024 is day 0 of March, the day before 1 March,
// which is 29.02.2024. An empty shown means the bare mask.
void TestEntryFields::dateReadsLenientlyOnFocusLoss_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed"); // digits typed into the bare mask; '>' skips one
    QTest::addColumn<QString>("shown");
    QTest::newRow("de day rolls into the next year") << deDE << "32122024"
                                                     << "01.01.2025";
    QTest::newRow("de month 13") << deDE << "15132024"
                                 << "15.01.2025";
    QTest::newRow("de day 0") << deDE << "00032024"
                              << "29.02.2024";
    QTest::newRow("de plain") << deDE << "18122024"
                              << "18.12.2024";
    QTest::newRow("en day rolls over") << enUS << "02302023"
                                       << "03/02/2023";
    QTest::newRow("en month 13") << enUS << "13012024"
                                 << "01/01/2025";
    // '>' presses Right and so leaves one digit blank. 121>2026 fills month 12, only the first day
    // digit 1, and year 2026; the lone day digit reads as 01.
    QTest::newRow("en one-digit day") << enUS << "121>2026"
                                      << "12/01/2026";
    QTest::newRow("de one-digit day and month") << deDE << "5>1>2024"
                                                << "05.01.2024";
    // Typing only two year digits leaves the rest blank; 24 reads as 2024 here, and 99 reads as
    // 1999 two rows below.
    QTest::newRow("en two-digit year") << enUS << "121824"
                                       << "12/18/2024";
    QTest::newRow("de two-digit year") << deDE << "181299"
                                       << "18.12.1999";
    QTest::newRow("C another month") << cLocale << "20112026"
                                     << "20.11.2026";
    QTest::newRow("C month 13") << cLocale << "15132024"
                                << "15.01.2025";
    // Month 99 and day 99 of year 9999 roll past 9999, which the four-digit year section cannot
    // show, so the field is left bare.
    QTest::newRow("en year past 9999 is refused, not cut") << enUS << "99999999"
                                                           << "";
    QTest::newRow("de half typed leaves the bare mask") << deDE << "1812"
                                                        << "";
    QTest::newRow("en nothing typed leaves the bare mask") << enUS << ""
                                                           << "";
}

// Types the row's keys one by one into a cleared field, leaves it, and compares the display. When
// the mask was left bare, it then checks that a full date is still accepted and read.
void TestEntryFields::dateReadsLenientlyOnFocusLoss() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LocaleScope scope(locale);
    Form form(new MyDateField);
    auto* field = static_cast<MyDateField*>(form.field);
    // The bare mask is derived from the field's own display by turning every digit into '-'. This
    // needs no per-locale mask and is taken before clear().
    const QString bare = field->displayText().replace(QRegularExpression(QStringLiteral("\\d")),
                                                      QStringLiteral("-"));
    form.focus(field);
    field->clear();
    field->setCursorPosition(0);
    for (const QChar c : typed) {
        if (c == QLatin1Char('>'))
            QTest::keyClick(field, Qt::Key_Right);
        else
            QTest::keyClicks(field, QString(c));
    }
    form.leave();
    QCOMPARE(field->displayText(), shown.isEmpty() ? bare : shown);

    // After a bare mask the next entry works as before.
    if (shown.isEmpty()) {
        form.focus(field);
        field->setCursorPosition(0);
        // A full 31 December 2024 in the locale's order, month first only for en_US.
        QTest::keyClicks(field,
                         locale == enUS ? QStringLiteral("12312024") : QStringLiteral("31122024"));
        form.leave();
        QCOMPARE(field->text(), locale.toString(QDate(2024, 12, 31), field->dateFormat()));
    }
}

// Rows set a stored text through setDateText; readable is its expected return value and shown is
// the display. A readable text is redrawn in the locale's own format with padded day and month, so
// de_DE 5.1.24 shows 05.01.2024, and an unreadable one shows as stored. An empty text and a year
// past 9999 count as readable yet leave the bare mask.
void TestEntryFields::dateFieldShowsStoredTexts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("readable");
    QTest::newRow("en one-digit day") << enUS << "12/1/2026"
                                      << "12/01/2026" << true;
    QTest::newRow("en one-digit day and month") << enUS << "1/5/2024"
                                                << "01/05/2024" << true;
    QTest::newRow("en own form") << enUS << "12/01/2026"
                                 << "12/01/2026" << true;
    QTest::newRow("en two-digit year") << enUS << "2/3/24"
                                       << "02/03/2024" << true;
    QTest::newRow("en long form") << enUS << "Tuesday, December 1, 2026"
                                  << "12/01/2026" << true;
    QTest::newRow("de one-digit day") << deDE << "1.12.2026"
                                      << "01.12.2026" << true;
    QTest::newRow("de one-digit day and month") << deDE << "5.1.2024"
                                                << "05.01.2024" << true;
    QTest::newRow("de two-digit year") << deDE << "5.1.24"
                                       << "05.01.2024" << true;
    // Written under the C locale, with English month names.
    QTest::newRow("de reads the C form") << deDE << "16 Dec 2026"
                                         << "16.12.2026" << true;
    QTest::newRow("en reads the C form") << enUS << "3 Mar 2025"
                                         << "03/03/2025" << true;
    QTest::newRow("C reads its old form") << cLocale << "16 Dec 2026"
                                          << "16.12.2026" << true;
    QTest::newRow("C own form") << cLocale << "20.11.2026"
                                << "20.11.2026" << true;
    QTest::newRow("de reads ISO") << deDE << "2026-12-16"
                                  << "16.12.2026" << true;
    QTest::newRow("en reads ISO") << enUS << "2024-02-29"
                                  << "02/29/2024" << true;
    // Where the own form is "dd-MM-yyyy", an ISO text also reads leniently in
    // it (day 2026 of month 2 in 2001); the exact ISO reading must win.
    const QLocale nlNL(QLocale::Dutch, QLocale::Netherlands);
    const QLocale esCL(QLocale::Spanish, QLocale::Chile);
    QTest::newRow("nl reads ISO, not its own form") << nlNL << "2026-02-01"
                                                    << "01-02-2026" << true;
    QTest::newRow("nl reads ISO at a year's end") << nlNL << "2001-12-31"
                                                  << "31-12-2001" << true;
    QTest::newRow("es_CL reads ISO, not its own form") << esCL << "2026-12-16"
                                                       << "16-12-2026" << true;
    // Under es_CL, 99-03-05 is read as ISO with a two-digit year: 1999, month 03, day 05.
    QTest::newRow("es_CL reads ISO with a two-digit year") << esCL << "99-03-05"
                                                           << "05-03-1999" << true;
    // Not readable: shown as stored, not through the mask.
    QTest::newRow("en unreadable") << enUS << "soon"
                                   << "soon" << false;
    // A dotted text is another locale's form under en_US, so it is not read even though it names a
    // real date.
    QTest::newRow("en another locale's form") << enUS << "16.12.2026"
                                              << "16.12.2026" << false;
    QTest::newRow("de another locale's form") << deDE << "12/16/2026"
                                              << "12/16/2026" << false;
    QTest::newRow("de C bare mask") << deDE << "-- Dec ----"
                                    << "-- Dec ----" << false;
    QTest::newRow("de bare mask") << deDE << "--.--.----"
                                  << "--.--.----" << false;
    QTest::newRow("en year past 9999") << enUS << "06/07/10007"
                                       << "--/--/----" << true;
    QTest::newRow("en empty") << enUS << ""
                              << "--/--/----" << true;
}

// A stored text is shown as well as the field can and given back unchanged
// until the user changes the field.
void TestEntryFields::dateFieldShowsStoredTexts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(bool, readable);
    LocaleScope scope(locale);
    Form form(new MyDateField);
    auto* field = static_cast<MyDateField*>(form.field);
    // setDateText reports whether the text was read. dateText must return the stored text itself,
    // not the display, for as long as nothing is edited.
    QCOMPARE(field->setDateText(stored), readable);
    QCOMPARE(field->displayText(), shown);
    QCOMPARE(field->dateText(), stored);
    // Passing through the field changes nothing.
    form.focus(field);
    // End and Home only move the cursor, so the visit counts as unedited and the stored text must
    // survive the focus loss.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_Home);
    form.leave();
    QCOMPARE(field->displayText(), shown);
    QCOMPARE(field->dateText(), stored);
}

// Keys are typed after Home. Once anything is edited, dateText gives the display read on focus
// loss instead of the stored text. Typing 2 over the first digit of 16.12.2026 gives 26.12.2026.
// Digits typed into an unreadable text replace it whole, while Backspace or Delete on it leaves
// the bare mask.
void TestEntryFields::dateFieldEditedGivesTheNewText_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("keys");  // typed at the start; '<' is Backspace, '#' Delete
    QTest::addColumn<QString>("shown"); // after focus loss, also dateText()
    QTest::newRow("de typed over a readable text") << deDE << "16 Dec 2026"
                                                   << "18112025"
                                                   << "18.11.2025";
    QTest::newRow("de one digit changed") << deDE << "16 Dec 2026"
                                          << "2"
                                          << "26.12.2026";
    QTest::newRow("de typed into an unreadable text") << deDE << "-- Dec ----"
                                                      << "18112025"
                                                      << "18.11.2025";
    QTest::newRow("en typed into an unreadable text") << enUS << "soon"
                                                      << "11182025"
                                                      << "11/18/2025";
    QTest::newRow("en Backspace empties an unreadable text") << enUS << "soon"
                                                             << "<"
                                                             << "--/--/----";
    QTest::newRow("de Delete empties an unreadable text") << deDE << "12/16/2026"
                                                          << "#"
                                                          << "--.--.----";
}

void TestEntryFields::dateFieldEditedGivesTheNewText() {
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    LocaleScope scope(locale);
    Form form(new MyDateField);
    auto* field = static_cast<MyDateField*>(form.field);
    field->setDateText(stored);
    form.focus(field);
    QTest::keyClick(field, Qt::Key_Home);
    for (const QChar c : keys) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(field, Qt::Key_Backspace);
        else if (c == QLatin1Char('#'))
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, QString(c));
    }
    form.leave();
    QCOMPARE(field->displayText(), shown);
    // The display and the given-back text must both equal the new text, so an edit is never hidden
    // behind the old stored one.
    QCOMPARE(field->dateText(), shown);
}

// Each locale writes its own digit characters, so the rows type Latin digits and compare dates,
// not texts. The typed order follows each locale's format: ar_EG is day, month, year, and fa_IR is
// year, month, day.
void TestEntryFields::dateFieldInLocalesWithOwnDigits_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed"); // digits typed into the bare mask
    QTest::addColumn<QDate>("typedDate");
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << "05012024"
                           << QDate(2024, 1, 5);
    QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran) << "20240105"
                           << QDate(2024, 1, 5);
}

// A locale that writes its own digits still shows the stored or typed date,
// never today's in its place.
void TestEntryFields::dateFieldInLocalesWithOwnDigits() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QDate, typedDate);
    LocaleScope scope(locale);
    Form form(new MyDateField);
    auto* field = static_cast<MyDateField*>(form.field);
    const QDate stored(2026, 12, 1);
    // A stored date equal to today would pass even if the field fell back to today's date, so this
    // check fails the test on that day.
    QVERIFY(stored != QDate::currentDate());
    // The stored text is the locale's own short format, written in its own digits.
    field->setDateText(locale.toString(stored, QLocale::ShortFormat));
    QCOMPARE(field->toDate(field->dateText()), stored);
    form.focus(field);
    form.leave();
    QCOMPARE(field->toDate(field->dateText()), stored);
    // setValue must replace the stored date, and it is read back the same way.
    field->setValue(QDate(2025, 3, 9));
    QCOMPARE(field->toDate(field->dateText()), QDate(2025, 3, 9));

    form.focus(field);
    // Clearing gives the bare mask, and the Latin digits are then typed from its start.
    field->clear();
    field->setCursorPosition(0);
    QTest::keyClicks(field, typed);
    form.leave();
    QCOMPARE(field->toDate(field->dateText()), typedDate);
}

// Uses a field without a form under de_DE to call setValue, toString and toDate directly. An
// invalid date shows the bare mask and converts to an empty string; an empty text or the bare mask
// gives std::nullopt.
void TestEntryFields::dateValueAndConversions() {
    LocaleScope scope(deDE);
    MyDateField field;
    field.setValue(QDate(2024, 3, 5));
    QCOMPARE(field.text(), QStringLiteral("05.03.2024"));
    field.setValue(QDate());
    QCOMPARE(field.displayText(), QStringLiteral("--.--.----"));
    QCOMPARE(field.toString(QDate()), QString());
    QCOMPARE(field.toString(QDate(2025, 1, 1)), QStringLiteral("01.01.2025"));
    QCOMPARE(field.toDate(QString()), std::nullopt);
    QCOMPARE(field.toDate(QStringLiteral("--.--.----")), std::nullopt);
    QCOMPARE(field.toDate(QStringLiteral("5.3.2024")), QDate(2024, 3, 5)); // older short texts
    // April has 30 days, so day 31 rolls over to 1 May.
    QCOMPARE(field.toDate(QStringLiteral("31.04.2024")), QDate(2024, 5, 1));
    QCOMPARE(field.toDate(QStringLiteral("5.3.24")), QDate(2024, 3, 5));
    QCOMPARE(field.toDate(QStringLiteral("5.3.99")), QDate(1999, 3, 5));
    // A date the mask cannot show whole is refused, never shown cut.
    field.setValue(QDate(10007, 6, 7));
    // The year 10007 needs five digits, so the date text is the bare mask; setting a valid date
    // afterwards works as before.
    QCOMPARE(field.dateText(), QStringLiteral("--.--.----"));
    field.setValue(QDate(2024, 3, 5));
    QCOMPARE(field.dateText(), QStringLiteral("05.03.2024"));
}

// Checks the rounded background of a 200 by 24 text box: the default colour and rounding index,
// then the centre pixel (100,12) before and after a colour change.
void TestEntryFields::roundedBackgroundShowsStoredColour() {
    myTextBox box;
    box.resize(200, 24);
    QCOMPARE(box.get_ColorBackground(), QColor(252, 252, 252));
    QCOMPARE(box.get_RoundIndex(), 10);
    QCOMPARE(box.grab().toImage().pixelColor(100, 12), QColor(252, 252, 252));
    box.set_ColorBackground(QColor(200, 230, 255));
    QCOMPARE(box.grab().toImage().pixelColor(100, 12), QColor(200, 230, 255));
    // Its corners stay outside the rounded shape.
    QCOMPARE(box.grab().toImage().pixelColor(0, 0).alpha() < 255 ||
                 box.grab().toImage().pixelColor(0, 0) != QColor(200, 230, 255),
             true);
    // Opaque again: the ordinary field without the rounded shape.
    box.setOpaque(true);
    // With setOpaque(true), the centre pixel no longer shows the stored colour.
    QVERIFY(box.grab().toImage().pixelColor(100, 12) != QColor(200, 230, 255));
}

QTEST_MAIN(TestEntryFields)
#include "tst_entryfields.moc"
