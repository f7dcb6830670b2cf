/*
 * Checks how closing the tips window handles its checkbox. Each data row ticks the box or not,
 * then closes the window by the Close tips button, the window's close, Escape or Enter. It then
 * checks whether the window hid, the Tips value in Settings and the cached psTips. kept is
 * emplaced before each test function and reset after it.
 */
#include "ClassWideValues.h"
#include "TestDatabase.h"
#include "base/_var.h"
#include "controls/jtButton.h"
#include "db/conn.h"
#include "wizard/frmTips.h"

#include <QCheckBox>
#include <QtTest>
#include <optional>

using namespace brevoria;

class TestFrmTips : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void closing_data();
    void closing();

private:
    std::optional<test::ClassWideValues> kept;
};

void TestFrmTips::closing_data() {
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("closed");
    // Only the Close tips button with the box ticked stores "0"; Escape and Enter leave the window
    // open.
    QTest::newRow("ticked, Close tips") << true << "button"
                                        << "0" << true;
    QTest::newRow("unticked, Close tips") << false << "button"
                                          << "1" << true;
    QTest::newRow("ticked, window control") << true << "window"
                                            << "1" << true;
    QTest::newRow("ticked, Escape") << true << "escape"
                                    << "1" << false;
    QTest::newRow("ticked, Enter") << true << "enter"
                                   << "1" << false;
}

void TestFrmTips::closing() {
    QFETCH(bool, ticked);
    QFETCH(QString, how);
    QFETCH(QString, stored);
    QFETCH(bool, closed);
    test::TestDatabase db;
    _var::UcitajParametre();
    QWidget owner;
    frmTips tips(&owner, true);
    tips.show();
    auto* box = tips.findChild<QCheckBox*>(QStringLiteral("jCheckBox1"));
    // On the fresh database the box starts unticked.
    QVERIFY(!box->isChecked());
    if (ticked)
        QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->isChecked(), ticked);
    // Enter is sent to the checkbox, while Escape goes to the window itself.
    if (how == "button")
        QTest::mouseClick(tips.findChild<jtButton*>(QStringLiteral("jtButton1")), Qt::LeftButton);
    else if (how == "window")
        tips.close();
    else if (how == "escape")
        QTest::keyClick(&tips, Qt::Key_Escape);
    else
        QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(!tips.isVisible(), closed);
    QCOMPARE(conn::VratiPoljeBaza("Settings", "Value", "WHERE Parameter = 'Tips'").value_or(""),
             stored);
    // The cache is not reloaded.
    QCOMPARE(_var::psTips.value_or(QString()), QStringLiteral("1"));
}

QTEST_MAIN(TestFrmTips)
#include "tst_frmtips.moc"
