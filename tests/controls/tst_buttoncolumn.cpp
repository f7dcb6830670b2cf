/*
 * Tests ButtonColumn, which puts a button on one table column and calls an action with an
 * ActionEvent. The event carries the table as source, id 1001 and the model row as command text.
 * Grid builds a shown three-row table in a scroll area, installs the column on column 1 and
 * records each event. The tests drive mouse and keys through QTest. They check when the editing
 * button is open, that the action runs only after editing has stopped, and the pixels painted.
 * They also cover logging of an action that throws, the mnemonic, and that a ColorTable restyle
 * keeps the column.
 */
#include "LogCapture.h"
#include "base/AppError.h"
#include "base/PlainTableModel.h"
#include "controls/ButtonColumn.h"
#include "controls/ColorTable.h"
#include "controls/PlatformColors.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QtTest>
#include <functional>
#include <memory>

using namespace brevoria;

namespace {

// A shown table of three rows whose column 1 is a button column.
struct Grid {
    // The scroll area owns the table once setWidget runs, so table and model go with the Grid.
    std::unique_ptr<QScrollArea> area = std::make_unique<QScrollArea>();
    QTableView* table;
    PlainTableModel* model;
    ButtonColumn* buttons;
    // Every event the action received, in order.
    QList<ButtonColumn::ActionEvent> fired;
    std::function<void()> onFire; // runs inside the action

    // A caller may pass a ColorTable. The three rows hold a text value, a null value and a number,
    // so each value kind is on hand. The action captures this, so a Grid must stay where it was
    // built.
    explicit Grid(QTableView* view = new QTableView) : table(view) {
        model = new PlainTableModel({QStringLiteral("Name"), QStringLiteral("Action")}, table);
        model->addRow({QStringLiteral("Ann"), QStringLiteral("Open")});
        model->addRow({QStringLiteral("Bob"), QVariant()});
        model->addRow({QStringLiteral("Cy"), 42});
        table->setModel(model);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        buttons = new ButtonColumn(
            table,
            [this](const ButtonColumn::ActionEvent& e) {
                fired << e;
                if (onFire)
                    onFire();
            },
            1);
        area->setWidgetResizable(true);
        area->setWidget(table);
        // The widths 100 + 120 = 220 fit inside the 320-wide area, so both cells of every row are
        // visible for clicks and grabs.
        area->resize(320, 200);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
        table->setColumnWidth(0, 100);
        table->setColumnWidth(1, 120);
    }
    // Viewport coordinates; column 1 is the button column.
    QRect cell(int row, int column = 1) const {
        return table->visualRect(table->model()->index(row, column));
    }
    // A fresh grab each call, so the pixel reflects the latest repaint.
    QColor pixel(int row, int column, QPoint offset) const {
        return table->viewport()->grab().toImage().pixelColor(cell(row, column).topLeft() + offset);
    }
};

} // namespace

class TestButtonColumn : public QObject {
    Q_OBJECT
private slots:
    void installedOnItsColumn();
    void clickFiresTheActionWithTheModelRow_data();
    void clickFiresTheActionWithTheModelRow();
    void releaseElsewhereStopsEditingWithoutAction();
    void everyEditingButtonFiresAfterEditingStops_data();
    void everyEditingButtonFiresAfterEditingStops();
    void editingButtonShowsTheValue_data();
    void editingButtonShowsTheValue();
    void cellColours_data();
    void cellColours();
    void focusedCellWearsTheFocusBorder();
    void iconValueIsDrawn();
    void failingActionIsLogged();
    void mnemonicOnBothButtons();
    void styledTableKeepsTheColumn();
};

// Column 0 has no delegate of its own. A new column starts with the platform focus border and
// mnemonic 0.
void TestButtonColumn::installedOnItsColumn() {
    Grid grid;
    QCOMPARE(grid.table->itemDelegateForColumn(1), grid.buttons);
    QCOMPARE(grid.table->itemDelegateForColumn(0), nullptr);
    QCOMPARE(grid.buttons->getFocusBorder(), PlatformColors::buttonColumnFocus);
    QCOMPARE(grid.buttons->getMnemonic(), 0);
    // A click in another column is not the button's.
    QTest::mouseClick(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(0, 0).center());
    QVERIFY(grid.fired.isEmpty());
    QVERIFY(!grid.buttons->isEditing());
}

void TestButtonColumn::clickFiresTheActionWithTheModelRow_data() {
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("empty value") << 1;
    QTest::newRow("number value") << 2;
}

// One click fires once, ends editing and selects the clicked row as well.
void TestButtonColumn::clickFiresTheActionWithTheModelRow() {
    QFETCH(int, row);
    Grid grid;
    QTest::mouseClick(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(row).center());
    QCOMPARE(grid.fired.size(), 1);
    QCOMPARE(grid.fired.first().source, grid.table);
    QCOMPARE(grid.fired.first().id, 1001);
    QCOMPARE(grid.fired.first().actionCommand, QString::number(row));
    QVERIFY(!grid.buttons->isEditing());
    QCOMPARE(grid.table->selectionModel()->selectedRows().value(0).row(), row);

    // Sorted through a proxy, the command is still the model's row.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(grid.model);
    // Cy is model row 2, so clicking view row 0 must send "2": the command maps back through the
    // proxy.
    proxy.sort(0, Qt::DescendingOrder); // Cy, Bob, Ann
    grid.table->setModel(&proxy);
    grid.fired.clear();
    QTest::mouseClick(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(0).center());
    QCOMPARE(grid.fired.size(), 1);
    QCOMPARE(grid.fired.first().actionCommand, QStringLiteral("2"));
    // The model goes back before the proxy on the stack is destroyed, or the table would keep a
    // deleted model.
    grid.table->setModel(grid.model);
}

void TestButtonColumn::releaseElsewhereStopsEditingWithoutAction() {
    Grid grid;
    // A press alone opens editing: the button covers the cell, shows as pressed, and the editing
    // index is in the source model.
    QTest::mousePress(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(0).center());
    QVERIFY(grid.buttons->isEditing());
    QCOMPARE(grid.buttons->editingIndex(), grid.model->index(0, 1));
    QPushButton* button = grid.buttons->editingButton();
    QVERIFY(button && button->isVisible());
    QVERIFY(button->isDown());
    QCOMPARE(button->geometry(), grid.cell(0));

    // Releasing over another cell fires nothing, ends editing and hides the button.
    QTest::mouseRelease(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(2, 0).center());
    QVERIFY(grid.fired.isEmpty());
    QVERIFY(!grid.buttons->isEditing());
    QVERIFY(!button->isVisible());

    // The kept button serves the next click.
    QTest::mouseClick(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(1).center());
    QCOMPARE(grid.fired.size(), 1);
    QCOMPARE(grid.fired.first().actionCommand, QStringLiteral("1"));
}

void TestButtonColumn::everyEditingButtonFiresAfterEditingStops_data() {
    QTest::addColumn<QString>("opener");
    QTest::addColumn<int>("row");
    QTest::newRow("mouse press") << "mouse" << 1;
    QTest::newRow("F2 on the cell") << "F2" << 2;
    QTest::newRow("edit request") << "edit" << 0;
}

// The column is made editable so that F2 and edit() can open the editor. The action checks three
// signs of an open editor from inside its own call, and it must find none in every way editing
// began.
void TestButtonColumn::everyEditingButtonFiresAfterEditingStops() {
    QFETCH(QString, opener);
    QFETCH(int, row);
    Grid grid;
    grid.model->setColumnEditable(1, true);
    const QModelIndex cell = grid.model->index(row, 1);
    ButtonColumn* buttons = grid.buttons;
    // What the action sees when it runs: is the cell still being edited?
    QStringList seen;
    grid.onFire = [&] {
        const bool open = buttons->isEditing() || grid.table->indexWidget(cell) ||
                          buttons->editingButton()->isVisible();
        seen << (open ? QStringLiteral("fired while editing")
                      : QStringLiteral("fired after editing stopped"));
    };
    // Key presses and focus need an active window.
    grid.area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid.area.get()));
    if (opener == "mouse") {
        QTest::mouseClick(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(row).center());
    } else {
        if (opener == "F2") {
            grid.table->setFocus();
            grid.table->setCurrentIndex(cell);
            QTest::keyClick(grid.table, Qt::Key_F2);
        } else {
            grid.table->edit(cell);
        }
        // Opened by key or by request, the button covers the cell until it is clicked.
        QPushButton* button = buttons->editingButton();
        QVERIFY(button->isVisible());
        QCOMPARE(button->geometry(), grid.cell(row));
        QVERIFY(buttons->isEditing());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(seen, QStringList{"fired after editing stopped"});
    QCOMPARE(grid.fired.size(), 1);
    QCOMPARE(grid.fired.first().id, 1001);
    QCOMPARE(grid.fired.first().actionCommand, QString::number(row));
    QVERIFY(!buttons->isEditing());
    QVERIFY(!buttons->editingButton()->isVisible());
    QCOMPARE(grid.table->indexWidget(cell), nullptr);
}

void TestButtonColumn::editingButtonShowsTheValue_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("text") << 0 << "Open";
    QTest::newRow("none") << 1 << "";
    QTest::newRow("number") << 2 << "42";
}

// The editing button's text follows the value: the text itself, empty for a null value, or "42"
// for the number. The release ends the press.
void TestButtonColumn::editingButtonShowsTheValue() {
    QFETCH(int, row);
    QFETCH(QString, text);
    Grid grid;
    QTest::mousePress(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(row).center());
    QCOMPARE(grid.buttons->editingButton()->text(), text);
    QTest::mouseRelease(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(row).center());
}

void TestButtonColumn::cellColours_data() {
    QTest::addColumn<bool>("selected");
    QTest::newRow("selected row: the table's selection colour") << true;
    QTest::newRow("other rows: the platform's button colour") << false;
}

// Row 1 is probed in both cases. Selecting row 0 instead leaves row 1 unselected.
void TestButtonColumn::cellColours() {
    QFETCH(bool, selected);
    Grid grid;
    QPalette p = grid.table->palette();
    p.setColor(QPalette::Highlight, QColor(10, 120, 30));
    grid.table->setPalette(p);
    grid.table->selectRow(selected ? 1 : 0);
    grid.table->clearFocus();
    const QColor want =
        selected ? QColor(10, 120, 30) : QApplication::palette().color(QPalette::Button);
    // Inside the button's edge, left of the (centred) text.
    QCOMPARE(grid.pixel(1, 1, QPoint(6, grid.cell(1).height() / 2)), want);
}

// The current cell is painted with the border colour at x = 0. Its colour is set only after the
// cell became current.
void TestButtonColumn::focusedCellWearsTheFocusBorder() {
    Grid grid;
    grid.area->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(grid.area.get()));
    grid.table->setFocus();
    grid.table->setCurrentIndex(grid.model->index(2, 1));
    grid.buttons->setFocusBorder(QColor(200, 0, 0));
    const QPoint edge(0, grid.cell(2).height() / 2);
    QCOMPARE(grid.pixel(2, 1, edge), QColor(200, 0, 0));
    // An unfocused cell shows the button's own edge instead.
    QVERIFY(grid.pixel(0, 1, edge) != QColor(200, 0, 0));
}

// A 12 by 12 icon is drawn centred, so the cell's centre pixel is red. The editing button takes
// the icon and no text.
void TestButtonColumn::iconValueIsDrawn() {
    Grid grid;
    QPixmap red(12, 12);
    red.fill(Qt::red);
    grid.model->setValueAt(QIcon(red), 0, 1);
    QCOMPARE(grid.pixel(0, 1, grid.cell(0).center() - grid.cell(0).topLeft()), QColor(Qt::red));
    QTest::mousePress(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(0).center());
    QVERIFY(!grid.buttons->editingButton()->icon().isNull());
    QCOMPARE(grid.buttons->editingButton()->text(), QString());
    QTest::mouseRelease(grid.table->viewport(), Qt::LeftButton, {}, grid.cell(0).center());
}

// Here column 0 is the button column. The exception from the action does not reach the test; one
// severe entry under ButtonColumn records it.
void TestButtonColumn::failingActionIsLogged() {
    QTableView table;
    auto* model = new PlainTableModel({QStringLiteral("Action")}, &table);
    model->addRow({QStringLiteral("Go")});
    table.setModel(model);
    new ButtonColumn(
        &table,
        [](const ButtonColumn::ActionEvent&) { throw AppError(QStringLiteral("no such record")); },
        0);
    table.resize(200, 100);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    test::LogCapture log;
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualRect(model->index(0, 0)).center());
    QCOMPARE(log.severe(QStringLiteral("ButtonColumn")), 1);
}

// Key_O becomes the editing button's Alt+O shortcut.
void TestButtonColumn::mnemonicOnBothButtons() {
    Grid grid;
    grid.buttons->setMnemonic(Qt::Key_O);
    QCOMPARE(grid.buttons->getMnemonic(), int(Qt::Key_O));
    QCOMPARE(grid.buttons->editingButton()->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
}

void TestButtonColumn::styledTableKeepsTheColumn() {
    auto* table = new ColorTable;
    Grid grid(table);
    // After the restyle, the click still fires with the model row, and ColorTable reports that row
    // as selected.
    table->MyTable(); // a restyle leaves a column with an editor of its own alone
    QCOMPARE(table->itemDelegateForColumn(1), grid.buttons);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, grid.cell(2).center());
    QCOMPARE(grid.fired.size(), 1);
    QCOMPARE(grid.fired.first().actionCommand, QStringLiteral("2"));
    QCOMPARE(table->selectedRow(), 2);
}

QTEST_MAIN(TestButtonColumn)
#include "tst_buttoncolumn.moc"
