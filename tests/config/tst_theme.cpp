/*
 * Tests that Theme::UcitajTheme loads the seven colours of row ID 1 of tblTheme into Theme's
 * class-wide QColor members, forced opaque, and that it throws at the first value that does not
 * parse. Each test builds a TestDatabase, edits the row with SQL, calls the loader on a temporary
 * Theme and reads the members back, through Theme::colors() where all seven are compared. init
 * sets marker colours before every test, so a member the loader never reached still holds
 * marker(i) afterwards.
 */
#include "ClassWideValues.h"
#include "TestDatabase.h"
#include "ThemeMarkers.h"

#include "config/Theme.h"

#include <QLabel>
#include <QtTest>
#include <array>
#include <optional>

using namespace brevoria;

namespace {

// Same order as Theme::colors() and as the defaults in stopsAtFirstBadColour, so the "bad" index
// of a data row names both the column to spoil and the first colour expected to stay a marker.
const std::array<const char*, 7> kColumns{
    "pcHeaderBackground", "pcHeaderForeground",  "pcFormBackground",  "pcFormForeground",
    "pcButtonTopColor",   "pcButtonBottomColor", "pcButtonForeground"};

using test::marker;
using test::setMarkers;

} // namespace

class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { kept.reset(); }
    // The holder of class-wide values is emplaced first and the markers set after it, so every
    // test starts from the markers whatever the previous test loaded.
    void init() {
        kept.emplace();
        setMarkers();
    }

    void loadsStoredColoursOpaque_data();
    void loadsStoredColoursOpaque();
    void loadsNewDatabaseRowInColumnOrder();
    void stopsAtFirstBadColour_data();
    void stopsAtFirstBadColour();
    void missingRowChangesNothing();

private:
    std::optional<test::ClassWideValues> kept;
};

// Colours are stored as signed 32-bit ARGB numbers in decimal text. For example, -14602435 is
// 0xFF212F3D, so red 0x21 = 33, green 0x2F = 47, blue 0x3D = 61, and -1 is 0xFFFFFFFF, opaque
// white.
void TestTheme::loadsStoredColoursOpaque_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("white") << "-1" << QColor(255, 255, 255);
    QTest::newRow("dark blue") << "-14602435" << QColor(33, 47, 61);
    QTest::newRow("slate") << "-13350562" << QColor(52, 73, 94);
    // White with alpha 0 is a positive number; the alpha is forced to 255.
    QTest::newRow("alpha 0") << "16777215" << QColor(255, 255, 255);
    // qint32(0x80102030) prints as a negative number. Its alpha byte 0x80 is dropped and 0x10,
    // 0x20, 0x30 give 16, 32, 48.
    QTest::newRow("alpha 0x80") << QString::number(qint32(0x80102030)) << QColor(16, 32, 48);
    // A leading plus is accepted: +255 is 0x000000FF, pure blue once made opaque.
    QTest::newRow("plus sign") << "+255" << QColor(0, 0, 255);
}

void TestTheme::loadsStoredColoursOpaque() {
    QFETCH(QString, stored);
    QFETCH(QColor, expected);
    test::TestDatabase db;
    db.exec(QStringLiteral("UPDATE tblTheme SET pcFormForeground = ? WHERE ID = 1"), {stored});
    // The loader sets static members, so the temporary Theme only serves the call.
    Theme().UcitajTheme();
    QCOMPARE(Theme::pcFormForeground, expected);
    QCOMPARE(Theme::pcFormForeground.alpha(), 255);
}

void TestTheme::loadsNewDatabaseRowInColumnOrder() {
    test::TestDatabase db;
    Theme().UcitajTheme();
    QCOMPARE(Theme::pcHeaderBackground, QColor(33, 47, 61));
    QCOMPARE(Theme::pcHeaderForeground, QColor(255, 255, 255));
    QCOMPARE(Theme::pcFormBackground, QColor(52, 73, 94));
    QCOMPARE(Theme::pcFormForeground, QColor(204, 204, 204));
    QCOMPARE(Theme::pcButtonTopColor, QColor(70, 105, 140));
    QCOMPARE(Theme::pcButtonBottomColor, QColor(52, 73, 94));
    QCOMPARE(Theme::pcButtonForeground, QColor(255, 255, 255));
    // Stored back in the same form the row holds.
    QCOMPARE(Theme::colorText(Theme::pcHeaderBackground), QStringLiteral("-14602435"));
    QCOMPARE(Theme::colorText(Theme::pcHeaderForeground), QStringLiteral("-1"));
}

// Each literal goes into the SQL unquoted, so NULL stores a real NULL. 2147483648 is one more than
// the largest signed 32-bit value.
void TestTheme::stopsAtFirstBadColour_data() {
    QTest::addColumn<int>("bad");
    QTest::addColumn<QString>("value"); // SQL literal
    QTest::newRow("letters, first colour") << 0 << "'abc'";
    QTest::newRow("empty") << 2 << "''";
    QTest::newRow("NULL") << 3 << "NULL";
    QTest::newRow("beyond 32 bits") << 4 << "'2147483648'";
    QTest::newRow("trailing text") << 5 << "'-1x'";
    QTest::newRow("decimal point") << 6 << "'-1.0'";
    QTest::newRow("sign only") << 1 << "'-'";
}

// The loader must assign the columns in kColumns order and stop at the first failure. Colours
// before "bad" take the row's defaults, and those from "bad" on keep their markers. When bad is 6,
// both SET targets are the same column.
void TestTheme::stopsAtFirstBadColour() {
    QFETCH(int, bad);
    QFETCH(QString, value);
    test::TestDatabase db;
    // A later bad colour must not be reached either.
    db.exec(QStringLiteral("UPDATE tblTheme SET %1 = %2, pcButtonForeground = %2 WHERE ID = 1")
                .arg(QString::fromLatin1(kColumns[bad]), value));

    bool thrown = false;
    try {
        Theme().UcitajTheme();
    } catch (const std::exception&) {
        thrown = true;
    }
    QVERIFY(thrown);

    const std::array<QColor, 7> stored{
        QColor(33, 47, 61),   QColor(255, 255, 255), QColor(52, 73, 94),   QColor(204, 204, 204),
        QColor(70, 105, 140), QColor(52, 73, 94),    QColor(255, 255, 255)};
    const QList<QColor> colours = Theme::colors();
    for (int i = 0; i < 7; ++i)
        QCOMPARE(colours[i], i < bad ? stored[i] : marker(i));
}

// With no row at all the loader throws before assigning anything, so all seven colours stay
// markers.
void TestTheme::missingRowChangesNothing() {
    test::TestDatabase db;
    db.exec(QStringLiteral("DELETE FROM tblTheme"));
    QVERIFY_THROWS_EXCEPTION(std::exception, Theme().UcitajTheme());
    const QList<QColor> colours = Theme::colors();
    for (int i = 0; i < 7; ++i)
        QCOMPARE(colours[i], marker(i));
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
