// The record list as the keyboard and the eye meet it: after every load the
// arrow keys move the selection at once, and a row the list selects by
// itself is scrolled into view.
#include "MessageBoxAnswer.h"
#include "ModalScript.h"
#include "TestDatabase.h"
#include "app/frmData.h"
#include "app/start.h"
#include "controls/ColorTable.h"
#include "controls/MyMenuButton.h"
#include "editors/frmAddPaymentMethod.h"

#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

using namespace brevoria;

namespace {

using test::ModalScript;

// Presses the named button of the modal window on top once it is of type W.
template <class W> ModalScript::Step press(const char* button) {
    return [button](QWidget* w) {
        if (!qobject_cast<W*>(w))
            return false;
        QTest::mouseClick(w->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        return true;
    };
}

struct Window {
    test::TestDatabase db;
    start window;
    Window() {
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
    }
    frmData* list() const { return frmData::pnlData->findChild<frmData*>(); }
    ColorTable* grid() const { return list()->grid(); }
    QPushButton* tool(const QString& name) const {
        return frmData::pnlData->findChild<QPushButton*>(name);
    }
    void select(int row) const {
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualRect(grid()->model()->index(row, 1)).center());
    }
    // The whole row lies inside the grid's visible area.
    bool rowVisible(int row) const {
        const QRect cell = grid()->visualRect(grid()->model()->index(row, 1));
        return !cell.isEmpty() && grid()->viewport()->rect().contains(cell);
    }
};

} // namespace

class tst_listnavigation : public QObject {
    Q_OBJECT
private slots:
    void arrowsMoveAfterEveryLoad_data();
    void arrowsMoveAfterEveryLoad();
    void selectedRowScrolledIntoView_data();
    void selectedRowScrolledIntoView();
};

void tst_listnavigation::arrowsMoveAfterEveryLoad_data() {
    QTest::addColumn<QString>("load");
    QTest::addColumn<int>("selected"); // the row selected after the load
    QTest::newRow("section chosen") << "choose" << 0;
    QTest::newRow("Refresh") << "Refresh" << 0;
    QTest::newRow("saved in the editor") << "Update" << 2;
    QTest::newRow("Delete") << "Delete" << 2;
}

void tst_listnavigation::arrowsMoveAfterEveryLoad() {
    QFETCH(QString, load);
    QFETCH(int, selected);
    Window w;
    for (int i = 0; i < 6; ++i)
        w.db.insert("PaymentMethods", {"Name", "Active"},
                    {QStringLiteral("Method %1").arg(i), "1"});
    start::menuPayMethod->click();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    if (load != "choose") {
        w.select(selected == 0 ? 4 : selected);
        // Refresh asks nothing; the others answer their one window.
        QList<ModalScript::Step> steps;
        if (load != "Refresh")
            steps << (load == "Update" ? press<frmAddPaymentMethod>("btnOK")
                                       : test::answerBox(test::BoxAnswer::Yes));
        ModalScript script(steps);
        QTest::mouseClick(w.tool(load), Qt::LeftButton);
        QVERIFY(script.finished());
    }
    QCOMPARE(w.list()->selectedRow(), selected);
    // Once a modal window has gone the window manager activates the main
    // window again (the headless platform does not), and its focus returns.
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QVERIFY(w.grid()->hasFocus());

    // The keys go where the user's keys go: to the widget with the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w.list()->selectedRow(), selected + 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(w.list()->selectedRow(), selected + 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(w.list()->selectedRow(), selected + 1);
}

void tst_listnavigation::selectedRowScrolledIntoView_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("clicked");  // the row the user selects, scrolled to the end
    QTest::addColumn<int>("selected"); // the row the list selects afterwards
    QTest::newRow("Refresh") << "Refresh" << 998 << 0;
    QTest::newRow("Delete of the last row") << "Delete" << 999 << 998;
}

void tst_listnavigation::selectedRowScrolledIntoView() {
    QFETCH(QString, action);
    QFETCH(int, clicked);
    QFETCH(int, selected);
    Window w;
    w.db.exec(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
        "INSERT INTO Customers (Code, Name, Active) SELECT 'C' || i, 'Customer ' || i, '1' "
        "FROM n"));
    start::menuCustomers->click();
    QCOMPARE(w.grid()->model()->rowCount(), 1000);
    QCOMPARE(start::menuCustomers->getStatusText(), QStringLiteral("1000"));

    QScrollBar* bar = w.grid()->verticalScrollBar();
    bar->setValue(bar->maximum());
    QVERIFY(w.rowVisible(clicked));
    w.select(clicked);
    if (action == "Delete") {
        // The user scrolls away before deleting the row still selected.
        bar->setValue(bar->minimum());
        QVERIFY(!w.rowVisible(clicked));
    }
    QList<ModalScript::Step> steps;
    if (action == "Delete")
        steps << test::answerBox(test::BoxAnswer::Yes);
    ModalScript script(steps);
    QTest::mouseClick(w.tool(action), Qt::LeftButton);
    QCOMPARE(w.list()->selectedRow(), selected);
    QVERIFY(w.rowVisible(selected));
}

QTEST_MAIN(tst_listnavigation)
#include "tst_listnavigation.moc"
