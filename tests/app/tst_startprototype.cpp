/*
 * Tests the prototype window NewJFrame and its cell renderer ListRend. A call to
 * getListCellRendererComponent with a text, an index, a selection flag and one more flag returns
 * the renderer itself, already set up. The renderer is then painted as a 100 by 30 cell whose icon
 * is picked by its text and whose gradient depends on selection. NewJFrame is checked for its
 * section list, its grid model and its menu bar, and for the object names and owners of each menu
 * and item, and its list is shown to draw its cells through the renderer.
 */
#include "app/ListRend.h"
#include "app/NewJFrame.h"
#include "base/Resources.h"
#include "controls/PlatformColors.h"
#include "controls/jtGrid.h"

#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace brevoria;

class tst_startprototype : public QObject {
    Q_OBJECT
private slots:
    void cellIconsByText();
    void cellPainting_data();
    void cellPainting();
    void prototypeWindow();
    void menusCarryTheirNames_data();
    void menusCarryTheirNames();
};

void tst_startprototype::cellIconsByText() {
    ListRend renderer;
    // A new renderer starts with empty text.
    QCOMPARE(renderer.text(), QString());
    // The call returns the renderer, takes bSelect from the selection argument and sizes the
    // renderer to 100 by 30; the text "Tax" chooses tax.png.
    QCOMPARE(renderer.getListCellRendererComponent(nullptr, "Tax", 3, true, false), &renderer);
    QVERIFY(renderer.bSelect);
    QCOMPARE(renderer.size(), QSize(100, 30));
    QCOMPARE(renderer.icon().toImage(), Resources::pixmap("tax.png").toImage());
    // Another text keeps the icon the renderer had.
    renderer.getListCellRendererComponent(nullptr, "Other", 5, false, false);
    QVERIFY(!renderer.bSelect);
    QCOMPARE(renderer.text(), QStringLiteral("Other"));
    QCOMPARE(renderer.icon().toImage(), Resources::pixmap("tax.png").toImage());
    // "Payment methods" switches the icon to paymethod.png.
    renderer.getListCellRendererComponent(nullptr, "Payment methods", 4, false, false);
    QCOMPARE(renderer.icon().toImage(), Resources::pixmap("paymethod.png").toImage());
}

void tst_startprototype::cellPainting_data() {
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");
    // A selected cell has one flat blue from top to bottom. An unselected cell runs from a pale
    // blue-grey at the top to almost white at the bottom.
    QTest::newRow("selected") << true << QColor(0, 154, 205) << QColor(0, 154, 205);
    QTest::newRow("not selected") << false << QColor(231, 239, 242) << QColor(253, 253, 253);
}

void tst_startprototype::cellPainting() {
    QFETCH(bool, selected);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);
    ListRend renderer;
    renderer.getListCellRendererComponent(nullptr, "", 0, selected, false);
    renderer.resize(100, 30);
    const QImage image = renderer.grab().toImage();
    // Right edge, clear of icon and text: the gradient ends and the separator.
    QCOMPARE(image.pixelColor(99, 0), top);
    const QColor nearBottom = image.pixelColor(99, 28);
    QVERIFY(qAbs(nearBottom.red() - bottom.red()) <= 2);
    QVERIFY(qAbs(nearBottom.blue() - bottom.blue()) <= 2);
    QCOMPARE(image.pixelColor(50, 29), PlatformColors::lightGray);
}

void tst_startprototype::prototypeWindow() {
    NewJFrame frame;
    QCOMPARE(frame.windowTitle(), QString());
    QAbstractItemModel* sections = frame.sectionList()->model();
    QStringList texts;
    for (int i = 0; i < sections->rowCount(); ++i)
        texts << sections->index(i, 0).data().toString();
    // Five sections, in this order.
    QCOMPARE(texts, QStringList({"Invoices", "Customers", "Products", "Tax", "Payment methods"}));
    QCOMPARE(frame.sectionList()->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(frame.grid()->model()->rowCount(), 4);
    // Column 3 is titled "Title 4", so the titles count from 1 while the columns count from 0.
    QCOMPARE(frame.grid()->model()->headerData(3, Qt::Horizontal).toString(),
             QStringLiteral("Title 4"));
    QStringList menus;
    // Every action on the menu bar must carry a menu; each is written as "title: items" so the
    // whole structure is compared in one step.
    for (QAction* menu : frame.menuBar()->actions()) {
        QStringList items;
        for (QAction* item : menu->menu()->actions())
            items << item->text();
        menus << menu->text() + ": " + items.join(", ");
    }
    QCOMPARE(menus,
             QStringList({"File: Settings, Exit", "Data: Export, Import", "Help: Help, About"}));
    // The cells are drawn by the renderer, 30 high; a selected one is blue.
    frame.show();
    // Selects the third section, Products; the window title stays empty after the selection.
    frame.sectionList()->setCurrentIndex(sections->index(2, 0));
    QCOMPARE(frame.windowTitle(), QString());
    QWidget* viewport = frame.sectionList()->viewport();
    const QImage cells = viewport->grab().toImage();
    // Two pixels in from the right edge, clear of icon and text. Row 0 lies in the first,
    // unselected cell. Row 2 × 30 + 1 = 61 is the second pixel row of the third cell, which is
    // selected and therefore blue.
    const int x = viewport->width() - 2;
    QCOMPARE(cells.pixelColor(x, 0), QColor(231, 239, 242));
    QCOMPARE(cells.pixelColor(x, 2 * 30 + 1), QColor(0, 154, 205));
}

void tst_startprototype::menusCarryTheirNames_data() {
    // Each row gives an object name, the text it must show and the object name of the bar or menu
    // that holds it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("owner"); // the menu bar or menu it sits in
    QTest::newRow("File") << "jMenu1"
                          << "File"
                          << "jMenuBar1";
    QTest::newRow("Data") << "jMenu2"
                          << "Data"
                          << "jMenuBar1";
    QTest::newRow("Help menu") << "jMenu4"
                               << "Help"
                               << "jMenuBar1";
    QTest::newRow("Settings") << "jMenuItem1"
                              << "Settings"
                              << "jMenu1";
    QTest::newRow("Exit") << "jMenuItem2"
                          << "Exit"
                          << "jMenu1";
    QTest::newRow("Export") << "jMenuItem3"
                            << "Export"
                            << "jMenu2";
    QTest::newRow("Import") << "jMenuItem4"
                            << "Import"
                            << "jMenu2";
    QTest::newRow("Help item") << "jMenuItem5"
                               << "Help"
                               << "jMenu4";
    QTest::newRow("About") << "jMenuItem6"
                           << "About"
                           << "jMenu4";
}

void tst_startprototype::menusCarryTheirNames() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, owner);
    NewJFrame frame;
    QCOMPARE(frame.menuBar()->objectName(), QStringLiteral("jMenuBar1"));
    QAction* action = nullptr;
    // A menu is found as a QMenu child and checked by its title, then its menuAction is used; a
    // plain item is found as a QAction child. Either way, the action must appear in the owner
    // widget's actions.
    if (auto* menu = frame.findChild<QMenu*>(name)) {
        QCOMPARE(menu->title(), text);
        action = menu->menuAction();
    } else {
        action = frame.findChild<QAction*>(name);
    }
    QVERIFY2(action, qPrintable(name));
    QCOMPARE(action->text(), text);
    QWidget* container = frame.findChild<QWidget*>(owner);
    QVERIFY2(container, qPrintable(owner));
    QVERIFY(container->actions().contains(action));
}

QTEST_MAIN(tst_startprototype)
#include "tst_startprototype.moc"
