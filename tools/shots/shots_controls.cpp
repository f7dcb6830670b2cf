// The pieces no window places: shown here so their painting can be seen.
#include "ShotRegistry.h"

#include "base/PlainTableModel.h"
#include "controls/ButtonColumn.h"
#include "controls/ColorMenuButton.h"
#include "controls/ColorTable.h"
#include "controls/ColorTable1.h"
#include "controls/FormattedTextField.h"
#include "controls/GradientLabel.h"
#include "controls/HighLightRowRenderer.h"
#include "controls/KamabokoBorder.h"
#include "controls/ThemeCompliantListCellRenderer.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <memory>

using namespace brevoria;

namespace {

// The label has a fixed 300-by-20 size at the given point, and its parent owns it, so the window's
// unique_ptr frees it along with everything else.
QLabel* caption(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, 300, 20);
    return label;
}

// Builds a three-column model of count rows. Names cycle through the four entries by i % 4, so i =
// 4 repeats "Anna Novak". Streets count from 1, so i = 2 gives "Street 3". Every row's Action cell
// reads "Open". The model is parented to the object passed in.
PlainTableModel* people(QObject* parent, int count) {
    auto* model = new PlainTableModel(
        {QStringLiteral("Name"), QStringLiteral("Street"), QStringLiteral("Action")}, parent);
    const QStringList names = {QStringLiteral("Anna Novak"), QStringLiteral("Bruno Keller"),
                               QStringLiteral("Clara Jensen"), QStringLiteral("David Horvat")};
    for (int i = 0; i < count; ++i)
        model->addRow({names.at(i % names.size()), QStringLiteral("Street %1").arg(i + 1),
                       QStringLiteral("Open")});
    return model;
}

// The table is made without a parent and handed to the pane through setWidget. Only the pane gets
// the bounds, because the resizable pane sizes the table. The table is returned so callers can
// select a row or disable it.
ColorTable1* lightTable(QWidget* parent, const QRect& bounds, int rows) {
    auto* pane = new ColorTable1::MyScrPnl(parent);
    auto* table = new ColorTable1;
    table->setModel(people(table, rows));
    pane->setWidgetResizable(true);
    pane->setWidget(table);
    pane->setGeometry(bounds);
    return table;
}

// A panel that wears the two-cornered border.
class KamabokoSample : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Fills with a fixed near-white before the border is drawn, so the border shows against the
    // same colour whatever the palette is.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(252, 252, 252));
        KamabokoBorder().paintBorder(this, painter, 0, 0, width(), height());
    }
};

// Three panes side by side: a 30-row table with row 2 selected, a disabled 4-row table with row 1
// selected, and a scroll pane with no widget. The saved 710-by-234 size reaches the right edge of
// the last two panes, since 400 + 300 = 710.
const shots::Registration light("color-table1", [] {
    auto window = std::make_unique<QWidget>();
    caption(QStringLiteral("ColorTable1"), window.get(), 10, 4);
    ColorTable1* table = lightTable(window.get(), QRect(10, 24, 380, 200), 30);
    table->selectRow(2);
    caption(QStringLiteral("disabled"), window.get(), 400, 4);
    ColorTable1* off = lightTable(window.get(), QRect(400, 24, 300, 120), 4);
    off->selectRow(1);
    off->setEnabled(false);
    caption(QStringLiteral("MyScrPnl, empty, viewport see-through"), window.get(), 400, 150);
    auto* bare = new ColorTable1::MyScrPnl(window.get());
    // With auto fill off, the viewport paints no background of its own, so the window behind it
    // shows through.
    bare->viewport()->setAutoFillBackground(false);
    bare->setGeometry(400, 170, 300, 54);
    shots::save(window.get(), QStringLiteral("color-table1"), QSize(710, 234));
});

const shots::Registration buttonColumn("button-column", [] {
    auto window = std::make_unique<QWidget>();
    auto* pane = new ColorTable::MyScrPnl(window.get());
    auto* table = new ColorTable;
    table->setModel(people(table, 4));
    // The button column is put on column 2, which is the "Action" column of people(). Its handler
    // does nothing, and the pointer is not kept.
    new ButtonColumn(
        table, [](const ButtonColumn::ActionEvent&) {}, 2);
    pane->setWidgetResizable(true);
    pane->setWidget(table);
    pane->setGeometry(10, 10, 420, 130);
    // The first two columns are fixed at 150 pixels each, so the button column gets what remains
    // of the 420-pixel pane.
    table->setColumnWidth(0, 150);
    table->setColumnWidth(1, 150);
    table->selectRow(1);
    shots::save(window.get(), QStringLiteral("button-column"), QSize(440, 150));
});

// Both views share one four-row model, so they differ only in their delegate and their current row
// (1 for the themed view, 2 for the other).
const shots::Registration listRenderers("list-renderers", [] {
    auto window = std::make_unique<QWidget>();
    const QStringList items = {QStringLiteral("All customers"), QStringLiteral("Anna Novak"),
                               QStringLiteral("Bruno Keller"), QStringLiteral("Clara Jensen")};
    auto* model = new QStringListModel(items, window.get());

    caption(QStringLiteral("ThemeCompliantListCellRenderer"), window.get(), 10, 4);
    auto* themed = new QListView(window.get());
    themed->setModel(model);
    themed->setItemDelegate(new ThemeCompliantListCellRenderer(themed));
    themed->setGeometry(10, 24, 220, 90);
    themed->setCurrentIndex(model->index(1, 0));

    caption(QStringLiteral("HighLightRowRenderer"), window.get(), 240, 4);
    auto* first = new QListView(window.get());
    first->setModel(model);
    auto* standard = new QStyledItemDelegate(first);
    // HighLightRowRenderer wraps the standard delegate it is given. Both delegates are parented to
    // the view.
    first->setItemDelegate(new HighLightRowRenderer(standard, first));
    first->setGeometry(240, 24, 220, 90);
    first->setCurrentIndex(model->index(2, 0));
    shots::save(window.get(), QStringLiteral("list-renderers"), QSize(470, 124));
});

// ColorMenuButton appears in three states: default, hover forced through WA_UnderMouse, and held
// down through setDown. No real mouse is needed in the headless run.
const shots::Registration gradientPieces("gradient-pieces", [] {
    auto window = std::make_unique<QWidget>();
    caption(QStringLiteral("ColorMenuButton"), window.get(), 10, 10);
    auto* normal = new ColorMenuButton(window.get());
    normal->setGeometry(180, 10, 170, 40);
    auto* hover = new ColorMenuButton(window.get());
    hover->setText(QStringLiteral("Roll-over"));
    // Setting WA_UnderMouse makes the button paint as if the pointer were over it.
    hover->setAttribute(Qt::WA_UnderMouse, true);
    hover->setGeometry(360, 10, 170, 40);
    auto* pressed = new ColorMenuButton(window.get());
    pressed->setText(QStringLiteral("Pressed"));
    pressed->setDown(true);
    pressed->setGeometry(540, 10, 170, 40);

    caption(QStringLiteral("GradientLabel"), window.get(), 10, 64);
    new GradientLabel(window.get());
    auto* label = new GradientLabel(QStringLiteral("Keeps its colours, paints none"),
                                    QColor(61, 136, 218), QColor(35, 160, 200), window.get());
    label->setGeometry(180, 64, 300, 20);

    caption(QStringLiteral("KamabokoBorder"), window.get(), 10, 100);
    auto* kamaboko = new KamabokoSample(window.get());
    kamaboko->setGeometry(180, 96, 170, 34);

    caption(QStringLiteral("FormattedTextField"), window.get(), 10, 146);
    // The formatted field is left empty, at its default state.
    auto* number = new FormattedTextField(window.get());
    number->setGeometry(180, 144, 200, 22);
    shots::save(window.get(), QStringLiteral("gradient-pieces"), QSize(720, 180));
});

} // namespace
