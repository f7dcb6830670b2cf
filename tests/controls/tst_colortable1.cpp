/*
 * Tests the light ColorTable1 table and its grey-band scroll pane by what they show and how they
 * behave once on screen. Each slot builds a Pane, which holds a two-column PlainTableModel in a
 * ColorTable1 inside a ColorTable1::MyScrPnl, and shows it. It then compares header and row sizes,
 * fonts, item delegates, selection or pixels grabbed from the viewport and header. Styling is
 * checked only after show(), since the first test expects band cells to be absent before it and
 * present after it. Each data-driven slot reads with QFETCH the columns and rows that its _data
 * twin adds.
 */
#include "base/PlainTableModel.h"
#include "controls/ColorTable.h"
#include "controls/ColorTable1.h"
#include "controls/ColorTable1CellRenderer.h"
#include "controls/ColorTable1Header.h"
#include "controls/ForcedListSelectionModel.h"
#include "controls/GreyBand.h"
#include "controls/MyScrPnl.h"
#include "controls/MyScrollBarUI.h"
#include "controls/PlatformColors.h"
#include "controls/jtGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QtTest>
#include <memory>
#include <type_traits>

using namespace brevoria;

namespace {

// The light table with three rows, in its own grey-band scroll pane.
struct Pane {
    // The area takes ownership of the table at setWidget. The table is passed as the model's
    // parent, so destroying the Pane releases all three.
    std::unique_ptr<ColorTable1::MyScrPnl> area = std::make_unique<ColorTable1::MyScrPnl>();
    ColorTable1* table = new ColorTable1;
    // Repointed by the reload case in paintedColours, so pixel() builds indexes from whichever
    // model the table currently shows.
    PlainTableModel* model;

    // Rows hold n0/s0, n1/s1 and so on. barsShowOnlyTheThumb passes 60 so the rows overflow the
    // 200 pixel height and the vertical bar appears.
    explicit Pane(int rows = 3) {
        model = new PlainTableModel({QStringLiteral("Name"), QStringLiteral("Street")}, table);
        for (int i = 0; i < rows; ++i)
            model->addRow({QStringLiteral("n%1").arg(i), QStringLiteral("s%1").arg(i)});
        table->setModel(model);
        // Resizable so the table is stretched to the area's viewport instead of keeping its size
        // hint.
        area->setWidgetResizable(true);
        area->setWidget(table);
        area->resize(320, 200);
    }
    void show() {
        area->show();
        // Grabs and restyle-dependent checks need the window really exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    }
    // Samples x pixels right of the cell's left edge at its vertical centre. The default of 2 sits
    // near the edge, where the tests expect the row background rather than text.
    QColor pixel(int row, int column, int x = 2) const {
        const QRect cell = table->visualRect(model->index(row, column));
        return table->viewport()->grab().toImage().pixelColor(cell.left() + x, cell.center().y());
    }
};

} // namespace

class TestColorTable1 : public QObject {
    Q_OBJECT
private slots:
    void showingRestylesThenPadsTheDefaultRenderer();
    void headerCellIsAGreyBand();
    void fontsAreTheGivenOnes_data();
    void fontsAreTheGivenOnes();
    void paintedColours_data();
    void paintedColours();
    void selectionIsForced_data();
    void selectionIsForced();
    void rowBackgrounds_data();
    void rowBackgrounds();
    void barsShowOnlyTheThumb();
    void scrollPanesPaintTheBand_data();
    void scrollPanesPaintTheBand();
};

// Restyling happens on show. Before it the band header has no band cells; after it the header is
// 20 high, rows are 18, and the table and its vertical bar share one bar style.
void TestColorTable1::showingRestylesThenPadsTheDefaultRenderer() {
    Pane pane;
    QVERIFY(!pane.table->bandHeader()->hasBandCells());
    pane.show();
    ColorTable1* t = pane.table;
    QCOMPARE(t->horizontalHeader()->height(), 20);
    QCOMPARE(t->rowHeight(0), 18);
    QCOMPARE(t->font().family(), QStringLiteral("Arial"));
    QCOMPARE(t->horizontalHeader()->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(t->barStyle()->gridColor(), QColor(215, 222, 232));
    QVERIFY(t->bandHeader()->hasBandCells());
    // The view-wide delegate is the padded kind, while column 1 gets its own column-kind renderer.
    auto* fallback = qobject_cast<ColorTable1CellRenderer*>(t->itemDelegate());
    QVERIFY(fallback);
    QCOMPARE(fallback->kind(), ColorTable1CellRenderer::Kind::Padded);
    auto* column = qobject_cast<ColorTable1CellRenderer*>(t->itemDelegateForColumn(1));
    QVERIFY(column);
    QCOMPARE(column->kind(), ColorTable1CellRenderer::Kind::Column);
    QCOMPARE(pane.area->verticalScrollBar()->style(), t->barStyle());

    // New columns go to the padded default renderer until the next restyle.
    t->setModel(new PlainTableModel({QStringLiteral("A"), QStringLiteral("A")}, t));
    QCOMPARE(t->itemDelegateForColumn(0), nullptr);
    // Restyles by hand. Only the first column with a given title gets a column renderer; the
    // repeat stays on the padded default.
    t->MyTable();
    QVERIFY(t->itemDelegateForColumn(0));
    QCOMPARE(t->itemDelegateForColumn(1), nullptr); // the second column of the same title
}

void TestColorTable1::headerCellIsAGreyBand() {
    Pane pane;
    pane.show();
    QHeaderView* header = pane.table->horizontalHeader();
    const QImage image = header->viewport()->grab().toImage();
    // Three pixels into section 1, clear of the separator drawn at the section's edge.
    const int x = header->sectionViewportPosition(1) + 3;
    QCOMPARE(image.pixelColor(x, 0), PlatformColors::tableHeaderEdge);
    // The header is 20 high (checked above), so y 19 is its bottom line.
    QCOMPARE(image.pixelColor(x, 19), GreyBand::lineColor);
    // Upper half lighter than the middle, the lower half darkening towards the line.
    const int top = image.pixelColor(x, 1).red();
    const int middle = image.pixelColor(x, 10).red();
    const int low = image.pixelColor(x, 18).red();
    // Compared on the red channel alone, enough to show the band's gradient running from light at
    // the top to dark at the bottom.
    QVERIFY2(top > middle && middle > low,
             qPrintable(QStringLiteral("%1 %2 %3").arg(top).arg(middle).arg(low)));
    QVERIFY(top <= 248 && low >= 218);
    // The separator on the cell's right edge.
    QCOMPARE(image.pixelColor(header->sectionViewportPosition(1) - 1, 8),
             PlatformColors::tableHeaderEdge);
}

void TestColorTable1::fontsAreTheGivenOnes_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("size");
    QTest::newRow("table") << "table"
                           << "Arial" << 12;
    QTest::newRow("header") << "header"
                            << "Tahoma" << 14;
    QTest::newRow("header label") << "label"
                                  << "SansSerif" << 14;
}

void TestColorTable1::fontsAreTheGivenOnes() {
    QFETCH(QString, which);
    QFETCH(QString, family);
    QFETCH(int, size);
    Pane pane;
    pane.show();
    QFont font;
    if (which == "table")
        font = pane.table->font();
    else if (which == "header")
        font = pane.table->horizontalHeader()->font();
    else
        font = pane.table->bandHeader()->labelFont().value_or(QFont());
    QCOMPARE(font.family(), family);
    // pixelSize() gives -1 for fonts sized in points, so this also checks that the fonts are sized
    // in pixels.
    QCOMPARE(font.pixelSize(), size);
    QVERIFY(!font.bold() && !font.italic());
}

void TestColorTable1::paintedColours_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<QColor>("color");
    // With both columns 80 wide, x 250 lies right of the last section, where the header band fills
    // the rest.
    QTest::newRow("header right of the last cell") << "header" << QColor(206, 228, 255);
    // Placeholder only; the test replaces it with the palette's WindowText colour.
    QTest::newRow("header label") << "label" << QColor();
    QTest::newRow("selected row") << "selected" << QColor(0, 154, 205);
    QTest::newRow("selected row after a reload") << "reloaded" << QColor(0, 154, 205);
}

void TestColorTable1::paintedColours() {
    QFETCH(QString, where);
    QFETCH(QColor, color);
    Pane pane;
    pane.show();
    ColorTable1* t = pane.table;
    t->setColumnWidth(0, 80);
    t->setColumnWidth(1, 80);
    QHeaderView* header = t->horizontalHeader();
    if (where == "header") {
        QCOMPARE(header->viewport()->grab().toImage().pixelColor(250, header->height() / 2), color);
    } else if (where == "label") {
        // The title in the default text colour: its strokes are painted in it.
        color = QApplication::palette().color(QPalette::WindowText);
        const QImage image = header->viewport()->grab().toImage();
        int strokes = 0;
        // Scans the first section inside a 2 pixel margin. Antialiased edges rarely match the
        // colour exactly, so five exact hits count as text drawn in it.
        for (int y = 2; y < header->height() - 2; ++y)
            for (int x = 2; x < 78; ++x)
                strokes += image.pixelColor(x, y) == color;
        QVERIFY2(strokes >= 5, qPrintable(QString::number(strokes)));
    } else {
        // Row 1 is selected before the reload, and setModel is expected to keep row 1 selected for
        // the new model.
        t->selectRow(1);
        if (where == "reloaded") {
            auto* again =
                new PlainTableModel({QStringLiteral("Name"), QStringLiteral("Street")}, t);
            for (int i = 0; i < 3; ++i)
                again->addRow({QStringLiteral("m%1").arg(i), QStringLiteral("t%1").arg(i)});
            t->setModel(again);
            // Keeps pixel() indexing the model the table now shows.
            pane.model = again;
            QCOMPARE(t->selectedRow(), 1);
        }
        QCOMPARE(pane.pixel(1, 0), color);
        QCOMPARE(pane.pixel(1, 1), color);
        // Row 0 stays unselected and white in both cases.
        QCOMPARE(pane.pixel(0, 1), QColor(255, 255, 255));
    }
}

void TestColorTable1::selectionIsForced_data() {
    // Each value is a different way to try to drop the selection: through the view, through the
    // selection model, by a Ctrl-click toggle, or by replacing the model.
    QTest::addColumn<int>("how");
    QTest::newRow("view clearSelection") << 0;
    QTest::newRow("model clear") << 1;
    QTest::newRow("toggling click") << 2;
    QTest::newRow("model replaced") << 3;
}

void TestColorTable1::selectionIsForced() {
    QFETCH(int, how);
    Pane pane;
    pane.show();
    ColorTable1* t = pane.table;
    QVERIFY(qobject_cast<ForcedListSelectionModel*>(t->selectionModel()));
    const QPoint cell = t->visualRect(pane.model->index(1, 0)).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell);
    QCOMPARE(t->selectedRow(), 1);
    switch (how) {
    case 0:
        t->clearSelection();
        break;
    case 1:
        t->selectionModel()->clear();
        break;
    case 2:
        // A Ctrl-click on an already selected row would normally toggle it off.
        QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::ControlModifier, cell);
        break;
    case 3: {
        auto* again = new PlainTableModel({QStringLiteral("Name")}, t);
        for (int i = 0; i < 3; ++i)
            again->addRow({QStringLiteral("m%1").arg(i)});
        // QAbstractItemView::setModel installs a fresh selection model, so the forced kind must
        // come back with it.
        t->setModel(again);
        QVERIFY(qobject_cast<ForcedListSelectionModel*>(t->selectionModel()));
        break;
    }
    }
    // After every attempt, exactly one row stays selected, and it is row 1.
    QCOMPARE(t->selectedRow(), 1);
    QCOMPARE(t->selectionModel()->selectedRows().size(), 1);
}

void TestColorTable1::rowBackgrounds_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QColor>("row");
    QTest::addColumn<QColor>("selected");
    QTest::newRow("enabled") << true << QColor(255, 255, 255) << QColor(0, 154, 205);
    QTest::newRow("disabled") << false << QColor(239, 239, 239) << QColor(193, 206, 215);
}

void TestColorTable1::rowBackgrounds() {
    QFETCH(bool, enabled);
    QFETCH(QColor, row);
    QFETCH(QColor, selected);
    Pane pane;
    pane.show();
    // Selecting before disabling checks the selected colour in the disabled state too.
    pane.table->selectRow(2);
    pane.table->setEnabled(enabled);
    // No alternation: even and odd rows alike.
    QCOMPARE(pane.pixel(0, 1), row);
    QCOMPARE(pane.pixel(1, 1), row);
    QCOMPARE(pane.pixel(2, 1), selected);
}

void TestColorTable1::barsShowOnlyTheThumb() {
    Pane pane(60);
    pane.show();
    QScrollBar* bar = pane.table->verticalScrollBar();
    QVERIFY(bar->isVisible());
    // The style is queried with a hand-built option below, so the checks do not depend on the real
    // bar's geometry.
    QStyle* style = pane.table->barStyle();

    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    // The range spans 300 + 100 = 400 in all. The 200 pixel bar gives a thumb of 200 × 100 / 400 =
    // 50, and at position 300 its top is at 200 − 50 = 150.
    option.maximum = 300;
    option.pageStep = 100;
    option.sliderPosition = option.sliderValue = 0;
    option.subControls = QStyle::SC_All;
    option.rect = QRect(0, 0, 16, 200);
    const auto rect = [&](QStyle::SubControl part) {
        return style->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
    };
    // The arrow buttons take no room; the thumb has the bar's own proportion.
    QVERIFY(rect(QStyle::SC_ScrollBarAddLine).isEmpty());
    QVERIFY(rect(QStyle::SC_ScrollBarSubLine).isEmpty());
    QCOMPARE(rect(QStyle::SC_ScrollBarSlider), QRect(0, 0, 16, 50));
    option.sliderPosition = 300;
    QCOMPARE(rect(QStyle::SC_ScrollBarSlider), QRect(0, 150, 16, 50));

    // Painted over its full height at alpha 100, 150 under the pointer; nothing else.
    auto painted = [&](bool hover) {
        // A transparent premultiplied image makes every pixel the style leaves untouched read
        // alpha 0.
        QImage image(16, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        // The copy keeps sliderPosition 300, so the thumb covers y 150 to 199.
        QStyleOptionSlider o(option);
        if (hover) {
            o.state |= QStyle::State_MouseOver;
            o.activeSubControls = QStyle::SC_ScrollBarSlider;
        }
        style->drawComplexControl(QStyle::CC_ScrollBar, &o, &painter, bar);
        return image;
    };
    const QImage normal = painted(false);
    // Both points lie in the thumb, y 198 near its end, so it is painted over its full height.
    QCOMPARE(normal.pixelColor(8, 175).alpha(), 100);
    QCOMPARE(normal.pixelColor(8, 198).alpha(), 100);
    QCOMPARE(painted(true).pixelColor(8, 175).alpha(), 150);
    // y 100 is above the thumb, where a track would be; y 2 is where a sub-line arrow would be.
    QCOMPARE(normal.pixelColor(8, 100).alpha(), 0); // no track
    QCOMPARE(normal.pixelColor(8, 2).alpha(), 0);   // no arrow
}

void TestColorTable1::scrollPanesPaintTheBand_data() {
    QTest::addColumn<int>("owner");
    QTest::newRow("ColorTable's") << 0;
    QTest::newRow("jtGrid's") << 1;
    QTest::newRow("ColorTable1's") << 2;
}

void TestColorTable1::scrollPanesPaintTheBand() {
    QFETCH(int, owner);
    // Lets the ColorTable pane be held as a QScrollArea like the other two.
    static_assert(std::is_base_of_v<QScrollArea, ColorTable::MyScrPnl>);
    std::unique_ptr<QScrollArea> pane;
    if (owner == 0)
        pane = std::make_unique<ColorTable::MyScrPnl>();
    else if (owner == 1)
        pane = std::make_unique<jtGrid::MyScrPnl>();
    else
        pane = std::make_unique<ColorTable1::MyScrPnl>();
    // Without a frame, grabbed pixel rows start at the band itself, so y 0 and 1 can be checked
    // exactly.
    pane->setFrameShape(QFrame::NoFrame);
    // An empty pane whose viewport lets the pane's own painting show.
    pane->viewport()->setAutoFillBackground(false);
    pane->resize(200, 80);
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    const QImage image = pane->grab().toImage();
    const QColor background = pane->palette().color(pane->backgroundRole());
    // The expected layout runs top to bottom: row 0 untouched, row 1 the band's top edge, column 0
    // its left edge, y 25 the line colour and y 40 the background again. Between y 5 and y 22 the
    // band gets darker.
    QCOMPARE(image.pixelColor(50, 0), background);               // row 0 is left alone
    QCOMPARE(image.pixelColor(50, 1), PlatformColors::bandEdge); // the edge's top
    QCOMPARE(image.pixelColor(0, 10), PlatformColors::bandEdge); // and its left
    QCOMPARE(image.pixelColor(50, 25), GreyBand::lineColor);
    QCOMPARE(image.pixelColor(50, 40), background);
    QVERIFY(image.pixelColor(50, 5).red() > image.pixelColor(50, 22).red());

    // A table inside covers the band with its own rows.
    auto* table = new ColorTable1;
    auto* model = new PlainTableModel({QStringLiteral("A")}, table);
    model->addRow({QStringLiteral("x")});
    table->setModel(model);
    pane->setWidgetResizable(true);
    pane->setWidget(table);
    QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
    // The frameless pane with a resizable widget puts the table at the pane's origin, so the same
    // coordinates compare.
    QCOMPARE(pane->grab().toImage().pixelColor(50, 25).rgb(),
             table->grab().toImage().pixelColor(50, 25).rgb());
}

QTEST_MAIN(TestColorTable1)
#include "tst_colortable1.moc"
