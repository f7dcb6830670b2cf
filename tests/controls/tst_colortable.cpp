/*
 * Tests ColorTable. Its selection model, ForcedListSelectionModel, always holds exactly one row
 * once one is chosen, against clicks and program calls, and it survives model reloads. Other tests
 * cover editing, limited to columns with a delegate of their own, and the restyle on show and by
 * the setters. That restyle sets header and row sizes, font, cell renderers and a translucent
 * fixed-size scroll thumb. Row background colours are checked enabled and disabled, and so are the
 * other sizes and colours of jtGrid. Pane places the table in a scroll area and loads rows through
 * the same conn calls the record lists use. kept holds the class-wide values across each test.
 */
#include "ClassWideValues.h"
#include "TestDatabase.h"
#include "base/PlainTableModel.h"
#include "controls/ColorTable.h"
#include "controls/ColorTableCellRenderer.h"
#include "controls/ColorTableHeader.h"
#include "controls/ColorTableStyle.h"
#include "controls/ForcedListSelectionModel.h"
#include "controls/PlatformColors.h"
#include "controls/jtGrid.h"
#include "db/conn.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QtTest>
#include <memory>
#include <optional>

using namespace brevoria;

namespace {

// IDs 1 to 3 in order, so row index is ID minus 1: Ann, Bob, Cy.
const QString threeRows =
    QStringLiteral("SELECT 1, 'Ann', 'Main St' UNION ALL SELECT 2, 'Bob', 'High St' UNION ALL "
                   "SELECT 3, 'Cy', 'Low St' ORDER BY 1");

// A table in its scroll pane, as every window places it.
struct Pane {
    std::unique_ptr<QScrollArea> area = std::make_unique<QScrollArea>();
    ColorTable* table;

    // jtGrid is passed here as a ColorTable.
    explicit Pane(ColorTable* t = new ColorTable) : table(t) {
        area->setWidgetResizable(true);
        area->setWidget(table);
        area->resize(420, 200);
    }
    // Tests that grab pixels or click need the window exposed first.
    void show() {
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    }
    // Loads the rows the way the record lists do.
    void load(const QString& titles = QStringLiteral("ID;Name;Street"),
              const QString& query = threeRows) {
        // The titles come from the semicolon list and the rows from the query. The widths 0, .5
        // and .5 hide the ID column and split the rest in half.
        conn::TablicaStupci(table, titles);
        conn::PopulateTable(table, query);
        conn::setWidthAsPercentages(table, {0, .5, .5});
    }
    QPoint cellCentre(int row, int column) const {
        return table->visualRect(table->model()->index(row, column)).center();
    }
    // Two pixels in from the cell's left edge, at mid-height.
    QColor pixel(int row, int column, int x = 2) const {
        const QRect cell = table->visualRect(table->model()->index(row, column));
        return table->viewport()->grab().toImage().pixelColor(cell.left() + x, cell.center().y());
    }
};

void flushDeletes() {
    // Twice: a deleted model lets the selection models made for it go later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestColorTable : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void selectionIsOneRowAndSurvivesClicks();
    void programCannotClearSelection_data();
    void programCannotClearSelection();
    void selectionSurvivesModelReplacement();
    void onlyColumnsWithTheirOwnEditorEdit();
    void showingRestylesHeaderAndRows();
    void tableWithoutColumnsKeepsItsHeader();
    void duplicateTitleGetsNoColumnRenderer();
    void rowBackgrounds_data();
    void rowBackgrounds();
    void thumbHasFixedSizeAndAlpha();
    void olderGridDiffers();

private:
    std::optional<test::ClassWideValues> kept;
};

// No row is selected until the first click.
void TestColorTable::selectionIsOneRowAndSurvivesClicks() {
    test::TestDatabase db;
    Pane pane;
    pane.load();
    pane.show();
    ColorTable* t = pane.table;
    QCOMPARE(t->selectedRow(), -1);

    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, pane.cellCentre(1, 1));
    QCOMPARE(t->selectedRow(), 1);
    QCOMPARE(t->selectionModel()->selectedIndexes().size(), 3); // the whole row, hidden ID too

    // A toggling click on the selected row leaves it selected.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ControlModifier, pane.cellCentre(1, 2));
    QCOMPARE(t->selectedRow(), 1);
    // A click below the last row, and Ctrl+Space, change nothing either.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(20, t->viewport()->height() - 3));
    QTest::keyClick(t->viewport(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(t->selectedRow(), 1);

    // Another click moves the one selected row; Ctrl does not add a second.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ControlModifier, pane.cellCentre(2, 1));
    QCOMPARE(t->selectedRow(), 2);
    QCOMPARE(t->selectionModel()->selectedRows().size(), 1);
    QTest::keyClick(t->viewport(), Qt::Key_Up);
    QCOMPARE(t->selectedRow(), 1);
}

void TestColorTable::programCannotClearSelection_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("view clearSelection") << 0;
    QTest::newRow("model clearSelection") << 1;
    QTest::newRow("model clear") << 2;
    QTest::newRow("deselect the row") << 3;
    QTest::newRow("toggle the row") << 4;
    QTest::newRow("clear with empty selection") << 5;
    QTest::newRow("model reset") << 6;
    QTest::newRow("select() without Clear adds no row") << 7;
}

// Row 2 is selected before each attempt. Case 7 selects one cell of row 0 with neither Clear nor
// Rows, yet the result is still a single row, now row 0.
void TestColorTable::programCannotClearSelection() {
    QFETCH(int, how);
    test::TestDatabase db;
    Pane pane;
    pane.load();
    ColorTable* t = pane.table;
    t->selectRow(2);
    QItemSelectionModel* s = t->selectionModel();
    const QModelIndex cell = t->model()->index(2, 1);
    switch (how) {
    case 0:
        t->clearSelection();
        break;
    case 1:
        s->clearSelection();
        break;
    case 2:
        s->clear();
        break;
    case 3:
        s->select(cell, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        break;
    case 4:
        s->select(cell, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
        break;
    case 5:
        s->select(QItemSelection(), QItemSelectionModel::Clear);
        break;
    case 6:
        s->reset();
        break;
    case 7:
        s->select(t->model()->index(0, 1), QItemSelectionModel::Select);
        break;
    }
    QCOMPARE(s->selectedRows().size(), 1);
    QCOMPARE(t->selectedRow(), how == 7 ? 0 : 2);
}

// pane.load makes new models. The selected row index is kept across them, and the Bob check shows
// the filled model is in place.
void TestColorTable::selectionSurvivesModelReplacement() {
    test::TestDatabase db;
    Pane pane;
    pane.load();
    pane.show();
    ColorTable* t = pane.table;
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, pane.cellCentre(1, 1));
    QCOMPARE(t->selectedRow(), 1);

    // A reload (new empty model, then a filled one) keeps row 1 selected.
    QPointer<QAbstractItemModel> oldModel = t->model();
    QPointer<QItemSelectionModel> oldSelection = t->selectionModel();
    pane.load();
    QVERIFY(qobject_cast<ForcedListSelectionModel*>(t->selectionModel()));
    QCOMPARE(t->selectedRow(), 1);
    QCOMPARE(t->model()->index(1, 1).data().toString(), QStringLiteral("Bob"));

    // Still forced after the reload, and the replaced models are gone.
    t->clearSelection();
    QCOMPARE(t->selectedRow(), 1);
    // Once the deferred deletes run, both replaced objects are gone and only one selection model
    // is left as a direct child.
    flushDeletes();
    QVERIFY(oldModel.isNull());
    QVERIFY(oldSelection.isNull());
    QCOMPARE(t->findChildren<QItemSelectionModel*>(Qt::FindDirectChildrenOnly).size(), 1);

    // A model with fewer rows: nothing to select, but the index comes back
    // when a later model has that row again.
    pane.load(QStringLiteral("ID;Name;Street"), QStringLiteral("SELECT 1, 'Ann', 'x'"));
    QCOMPARE(t->selectedRow(), -1);
    pane.load();
    QCOMPARE(t->selectedRow(), 1);

    // A reload of the rows alone keeps the row where a removal moved it.
    qobject_cast<PlainTableModel*>(t->model())->removeRow(0);
    QCOMPARE(t->selectedRow(), 0);
    conn::PopulateTable(t, threeRows);
    QVERIFY(qobject_cast<ForcedListSelectionModel*>(t->selectionModel()));
    QCOMPARE(t->selectedRow(), 0);

    // A model set directly, on a fresh table, is forced too.
    ColorTable fresh;
    auto* model = new PlainTableModel({QStringLiteral("A")}, &fresh);
    fresh.setModel(model);
    QVERIFY(qobject_cast<ForcedListSelectionModel*>(fresh.selectionModel()));
    model->addRow({QStringLiteral("x")});
    fresh.selectRow(0);
    fresh.selectionModel()->clear();
    QCOMPARE(fresh.selectedRow(), 0);
    // Taking the model away is allowed and quiet.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("setSelectionModel")));
    // Setting a null model must print no warning mentioning setSelectionModel, and it leaves no
    // row selected.
    fresh.setModel(nullptr);
    QCOMPARE(fresh.selectedRow(), -1);
}

void TestColorTable::onlyColumnsWithTheirOwnEditorEdit() {
    test::TestDatabase db;
    Pane pane;
    pane.load();
    pane.show();
    ColorTable* t = pane.table;
    auto* model = qobject_cast<PlainTableModel*>(t->model());
    QVERIFY(model);
    // Both columns are editable in the model, but only column 2 gets a delegate of its own.
    model->setColumnEditable(1, true);
    model->setColumnEditable(2, true);
    // Column 2 carries an editor of its own; a restyle leaves it there.
    auto* editor = new QStyledItemDelegate(t);
    t->setItemDelegateForColumn(2, editor);
    t->MyTable();
    QCOMPARE(t->itemDelegateForColumn(2), editor);
    // A click before the double-click first makes the cell current, as a real double-click does.
    const auto doubleClick = [&](int row, int column) {
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, pane.cellCentre(row, column));
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, pane.cellCentre(row, column));
    };

    // Column 1 has only the table's renderers: double-click, F2 and typing start nothing.
    doubleClick(0, 1);
    QVERIFY(t->findChildren<QLineEdit*>().isEmpty());
    QTest::keyClick(t, Qt::Key_F2);
    QTest::keyClick(t, Qt::Key_X);
    QVERIFY(t->findChildren<QLineEdit*>().isEmpty());
    QCOMPARE(model->valueAt(0, 1).toString(), QStringLiteral("Ann"));

    // The column with its own delegate opens exactly one line editor.
    doubleClick(1, 2);
    QCOMPARE(t->findChildren<QLineEdit*>().size(), 1);
}

void TestColorTable::showingRestylesHeaderAndRows() {
    test::TestDatabase db;
    Pane pane;
    pane.load();
    ColorTable* t = pane.table;
    // The colours are set before show, so they are in place when showing restyles the table.
    t->set_ColorHeaderTop(QColor(7, 121, 180));
    t->set_ColorHeaderBottom(QColor(7, 121, 180));
    t->set_HeaderForeground(Qt::white);
    pane.show();

    QCOMPARE(t->horizontalHeader()->height(), 22);
    QCOMPARE(t->rowHeight(0), 23);
    QCOMPARE(t->font().family(), QStringLiteral("Segoe UI"));
    QVERIFY(qobject_cast<ColorTableCellRenderer*>(t->itemDelegate()));
    QVERIFY(qobject_cast<ColorTableCellRenderer*>(t->itemDelegateForColumn(1)));
    QCOMPARE(t->tableStyle()->gridColor(), QColor(201, 201, 201));
    const MyCellRenderer* header = t->colorHeader()->renderer();
    QVERIFY(header);
    QCOMPARE(header->foreground(), QColor(Qt::white));

    // Header cell: gradient face, bottom line, edge on top and right.
    const QImage image = t->horizontalHeader()->viewport()->grab().toImage();
    // Three pixels into section 1 misses the section edges. Row 21 is the bottom line of the
    // 22-high header, row 10 the face, where the equal top and bottom give the plain colour, and
    // row 0 the top edge.
    const int x = t->horizontalHeader()->sectionViewportPosition(1) + 3;
    QCOMPARE(image.pixelColor(x, 21), QColor(174, 200, 227));
    QCOMPARE(image.pixelColor(x, 10), QColor(7, 121, 180));
    QCOMPARE(image.pixelColor(x, 0), PlatformColors::tableHeaderEdge);

    // The scroll bars of the table and of its pane carry the thumb look.
    QCOMPARE(t->verticalScrollBar()->style(), t->tableStyle());
    QCOMPARE(pane.area->verticalScrollBar()->style(), t->tableStyle());

    // After a reload the new columns have no renderer of their own until
    // the next restyle.
    pane.load();
    QCOMPARE(t->itemDelegateForColumn(1), nullptr);
    t->set_HeaderForeground(Qt::black);
    QVERIFY(t->itemDelegateForColumn(1));
    // So after a reload of the rows alone.
    conn::PopulateTable(t, threeRows);
    QCOMPARE(t->itemDelegateForColumn(1), nullptr);
}

void TestColorTable::tableWithoutColumnsKeepsItsHeader() {
    Pane pane;
    ColorTable* t = pane.table;
    t->set_ColorHeaderTop(Qt::red);
    pane.show();
    // With no columns, the restyle sets no header renderer, though it keeps the top colour set
    // above. It still sets the row height default to 23.
    QVERIFY(!t->colorHeader()->renderer());
    QCOMPARE(t->rowHeight(0), 0); // no rows; the row height is set nonetheless:
    QCOMPARE(t->verticalHeader()->defaultSectionSize(), 23);

    // The stored colour shows once a restyle finds columns.
    t->setModel(new PlainTableModel({QStringLiteral("A")}, t));
    t->MyTable();
    QVERIFY(t->colorHeader()->renderer());
    QCOMPARE(t->colorHeader()->renderer()->top(), QColor(Qt::red));
}

// Only the first column with a given title gets a column renderer; the later "A" gets none.
void TestColorTable::duplicateTitleGetsNoColumnRenderer() {
    Pane pane;
    ColorTable* t = pane.table;
    t->setModel(
        new PlainTableModel({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")}, t));
    t->MyTable();
    QVERIFY(t->itemDelegateForColumn(0));
    QVERIFY(t->itemDelegateForColumn(1));
    QCOMPARE(t->itemDelegateForColumn(2), nullptr);
}

// The colours differ between the two renderers only in the disabled even row. Odd rows take the
// row colour in every case.
void TestColorTable::rowBackgrounds_data() {
    QTest::addColumn<bool>("reloaded"); // default renderer after a reload
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("even");
    QTest::addColumn<QColor>("odd");
    QTest::addColumn<QColor>("selected");
    const QColor white(255, 255, 255), rowColor(85, 111, 137);
    QTest::newRow("column renderer, enabled")
        << false << true << white << rowColor << ColorTable::selectionBackground;
    QTest::newRow("column renderer, disabled")
        << false << false << QColor(239, 239, 239) << rowColor << QColor(193, 206, 215);
    QTest::newRow("default renderer, enabled")
        << true << true << white << rowColor << ColorTable::selectionBackground;
    QTest::newRow("default renderer, disabled")
        << true << false << QColor(0, 0, 239) << rowColor << QColor(193, 206, 215);
}

// The row colour is set before the optional reload. After a reload the default renderer paints,
// since the column renderers are gone.
void TestColorTable::rowBackgrounds() {
    QFETCH(bool, reloaded);
    QFETCH(bool, enabled);
    QFETCH(QColor, even);
    QFETCH(QColor, odd);
    QFETCH(QColor, selected);
    test::TestDatabase db;
    Pane pane;
    pane.load();
    pane.show();
    ColorTable* t = pane.table;
    t->set_RowBackColor(QColor(85, 111, 137));
    if (reloaded)
        pane.load();
    t->selectRow(2);
    t->setEnabled(enabled);
    QCOMPARE(pane.pixel(0, 1), even);
    QCOMPARE(pane.pixel(1, 1), odd);
    QCOMPARE(pane.pixel(2, 1), selected);
}

void TestColorTable::thumbHasFixedSizeAndAlpha() {
    test::TestDatabase db;
    Pane pane;
    QString many = QStringLiteral("SELECT 1, 'a', 'b'");
    // Sixty rows overflow the 200-high pane, so the vertical bar shows.
    for (int i = 2; i <= 60; ++i)
        many += QStringLiteral(" UNION ALL SELECT %1, 'a', 'b'").arg(i);
    pane.load(QStringLiteral("ID;Name;Street"), many);
    pane.show();
    QScrollBar* bar = pane.table->verticalScrollBar();
    QVERIFY(bar->isVisible());

    // The option is built by hand on a 16 by 300 rect, so the style's thumb size can be checked
    // apart from the bar's real geometry. The thumb sits mid-range.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->maximum() / 2;
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_ScrollBarSlider;
    option.rect = QRect(0, 0, 16, 300);
    QStyle* style = pane.table->tableStyle();
    const QRect thumb =
        style->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QCOMPARE(thumb.size(), QSize(15, 25));
    QStyleOptionSlider across(option); // the horizontal bar's thumb is 15 x 25 as well
    // The horizontal thumb is also 15 by 25, not swapped to 25 by 15.
    across.orientation = Qt::Horizontal;
    across.state |= QStyle::State_Horizontal;
    across.rect = QRect(0, 0, 300, 16);
    QCOMPARE(style->subControlRect(QStyle::CC_ScrollBar, &across, QStyle::SC_ScrollBarSlider, bar)
                 .size(),
             QSize(15, 25));

    // Painted translucent: alpha 100, and 150 under the pointer.
    auto paintedAlpha = [&](bool hover) {
        QImage image(16, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        QStyleOptionSlider o(option);
        if (hover) {
            o.state |= QStyle::State_MouseOver;
            o.activeSubControls = QStyle::SC_ScrollBarSlider;
        }
        style->drawComplexControl(QStyle::CC_ScrollBar, &o, &painter, bar);
        painter.end();
        return image.pixelColor(thumb.center()).alpha();
    };
    QCOMPARE(paintedAlpha(false), 100);
    QCOMPARE(paintedAlpha(true), 150);
    // The track is left unpainted.
    QImage track(16, 300, QImage::Format_ARGB32_Premultiplied);
    track.fill(Qt::transparent);
    {
        QPainter painter(&track);
        style->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, bar);
    }
    // A point on the track is probed, 30 pixels down if the thumb starts below 40, else 20 pixels
    // below the thumb.
    QCOMPARE(track.pixelColor(8, thumb.top() > 40 ? 30 : thumb.bottom() + 20).alpha(), 0);
}

// jtGrid keeps ColorTable's forced selection but restyles to other sizes, font, grid colour and a
// Padded renderer.
void TestColorTable::olderGridDiffers() {
    test::TestDatabase db;
    Pane pane(new jtGrid);
    pane.load();
    pane.show();
    ColorTable* t = pane.table;
    QCOMPARE(t->horizontalHeader()->height(), 20);
    QCOMPARE(t->rowHeight(0), 18);
    QCOMPARE(t->font().family(), QStringLiteral("Arial"));
    QCOMPARE(t->tableStyle()->gridColor(), QColor(215, 222, 232));
    auto* renderer = qobject_cast<ColorTableCellRenderer*>(t->itemDelegate());
    QVERIFY(renderer);
    QCOMPARE(renderer->kind(), ColorTableCellRenderer::Kind::Padded);
    // Its selection is forced all the same.
    t->selectRow(1);
    t->clearSelection();
    QCOMPARE(t->selectedRow(), 1);
}

QTEST_MAIN(TestColorTable)
#include "tst_colortable.moc"
