/*
 * Qt Test cases for FormattedTextField check its built defaults, which keys move focus forward or
 * back, that entering selects the text unchanged, and that leaving either commits the typed number
 * or reverts it. Every case after the first builds a Form, which is the field between two plain
 * fields in a shown window, inside a LocaleScope. The scope sets enUS or deDE, and that locale
 * decides the decimal sign. Each data-driven case pairs a _data method that adds rows with a test
 * that reads each row through QFETCH.
 */
#include "FieldForm.h"
#include "LocaleScope.h"
#include "LogCapture.h"
#include "controls/FormattedTextField.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

using namespace brevoria;

namespace {

const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QLocale deDE(QLocale::German, QLocale::Germany);

using test::LocaleScope;

// The field between two plain fields, in a shown window.
struct Form : test::FieldForm<FormattedTextField> {
    Form() : FieldForm(new FormattedTextField, 22) {}
};

} // namespace

class TestFormattedTextField : public QObject {
    Q_OBJECT
private slots:
    void builtAsDescribed();
    void focusKeys_data();
    void focusKeys();
    void enteringSelectsTheTextUnchanged();
    void leavingCommitsOrReverts_data();
    void leavingCommitsOrReverts();
};

void TestFormattedTextField::builtAsDescribed() {
    FormattedTextField field;
    QCOMPARE(field.text(), QStringLiteral("0.00"));
    QCOMPARE(field.sizeHint(), QSize(200, 22));
    QCOMPARE(field.font().pixelSize(), 13);
    QCOMPARE(field.textMargins(), QMargins(8, 4, 8, 4));
    QVERIFY(!field.hasFrame());
}

void TestFormattedTextField::focusKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("forward");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << Qt::KeyboardModifiers() << true;
    QTest::newRow("Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers() << false;
    // Shift is held, yet the row still expects forward focus, so the field looks only at the key.
    QTest::newRow("Shift+Down, modifiers not examined")
        << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
}

void TestFormattedTextField::focusKeys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, forward);
    LocaleScope scope(enUS);
    Form form;
    form.focus(form.field);
    // The key goes to the field. Forward rows expect focus on form.after, and the Up row expects
    // it on form.before.
    QTest::keyClick(form.field, Qt::Key(key), modifiers);
    QCOMPARE(QApplication::focusWidget(),
             forward ? static_cast<QWidget*>(form.after) : static_cast<QWidget*>(form.before));
}

void TestFormattedTextField::enteringSelectsTheTextUnchanged() {
    LocaleScope scope(enUS);
    Form form;
    // The text is set before focus arrives, so it is still unformatted at entry. Entering must
    // select it without rewriting "12.5" as "12.50".
    form.field->setText(QStringLiteral("12.5"));
    form.focus(form.field);
    QCOMPARE(form.field->text(), QStringLiteral("12.5"));
    QCOMPARE(form.field->selectedText(), QStringLiteral("12.5"));
    // The whole text is selected, so typing "4" replaces it and the text becomes just "4".
    QTest::keyClicks(form.field, QStringLiteral("4"));
    QCOMPARE(form.field->text(), QStringLiteral("4"));

    // By mouse as well.
    form.focus(form.after);
    // Leaving has committed "4" as "4.00" in enUS. A mouse click at (30, 10) inside the field must
    // then select the whole text again.
    QTest::mouseClick(form.field, Qt::LeftButton, {}, QPoint(30, 10));
    QCOMPARE(QApplication::focusWidget(), form.field);
    QCOMPARE(form.field->selectedText(), QStringLiteral("4.00"));
}

void TestFormattedTextField::leavingCommitsOrReverts_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("first"); // committed on the first focus loss
    QTest::addColumn<QString>("typed"); // then typed and left
    QTest::addColumn<QString>("shown");
    QTest::newRow("en two decimals") << enUS << "1"
                                     << "12.5"
                                     << "12.50";
    QTest::newRow("de two decimals") << deDE << "1"
                                     << "12,5"
                                     << "12,50";
    // No group separators are added, and the third decimal is cut away: 1234567.891 is shown as
    // 1234567.89.
    QTest::newRow("en no grouping") << enUS << "1"
                                    << "1234567.891"
                                    << "1234567.89";
    QTest::newRow("de no grouping") << deDE << "1"
                                    << "1234567,891"
                                    << "1234567,89";
    // In enUS the comma is not read as part of the number, so only the leading "1" counts and it
    // is shown as "1.00".
    QTest::newRow("en group sign ends the number") << enUS << "1"
                                                   << "1,234.5"
                                                   << "1.00";
    QTest::newRow("de negative") << deDE << "1"
                                 << "-0,5"
                                 << "-0,50";
    QTest::newRow("en leading number") << enUS << "1"
                                       << "12abc"
                                       << "12.00";
    // Here the first commit is "7.25", so a revert can be told apart from a fresh value.
    QTest::newRow("en text reverts") << enUS << "7.25"
                                     << "abc"
                                     << "7.25";
    QTest::newRow("de empty reverts") << deDE << "7,25"
                                      << ""
                                      << "7,25";
    // In deDE the point ends the number, so "2.5" keeps only the 2 and is shown as "2,00".
    QTest::newRow("de point is not the decimal sign") << deDE << "1"
                                                      << "2.5"
                                                      << "2,00";
}

void TestFormattedTextField::leavingCommitsOrReverts() {
    QFETCH(QLocale, locale);
    QFETCH(QString, first);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    LocaleScope scope(locale);
    Form form;
    // The first round of focus in, typing and focus out commits `first`, which is the value a
    // revert must bring back.
    form.focus(form.field);
    QTest::keyClicks(form.field, first);
    form.focus(form.after);

    form.focus(form.field);
    // The field is cleared so that `typed` fully replaces the text, and so that the empty row
    // really leaves the field empty.
    form.field->clear();
    QTest::keyClicks(form.field, typed);
    // The capture starts only after the first commit, so only the second focus loss is counted.
    test::LogCapture log;
    form.focus(form.after);
    QCOMPARE(form.field->text(), shown);
    QCOMPARE(log.severeTotal(), 0); // nothing is logged either way
}

QTEST_MAIN(TestFormattedTextField)
#include "tst_formattedtextfield.moc"
