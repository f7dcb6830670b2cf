/*
 * Builds a fixed-layout window from code: a dark content panel with two gradient bands on top, a
 * middle row, a thin gradient band at the bottom, and a menu bar. The middle row holds the section
 * list, a combo box and a grid over placeholder data. initComponents must build the bands and the
 * middle row before stackBody lays them out, and adjustSize runs last so the window takes the size
 * the finished layout asks for. Selecting a section calls menuValueChanged.
 */
#include "app/NewJFrame.h"

#include "app/ListRend.h"
#include "base/PlainTableModel.h"
#include "controls/BlankTitle.h"
#include "controls/ColorPanel.h"
#include "controls/MyComboBox.h"
#include "controls/UiFont.h"
#include "controls/jtGrid.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QStringListModel>

namespace brevoria {

namespace {
constexpr int kMargin = 10;
constexpr int kSmallGap = 6;

// Sets the three colour stops of a ColorPanel in one call.
void stops(ColorPanel* panel, const QColor& c1, const QColor& c2, const QColor& c3) {
    panel->setColor1(c1);
    panel->setColor2(c2);
    panel->setColor3(c3);
}

} // namespace

NewJFrame::NewJFrame() {
    initComponents();
    BlankTitle::install(this);
    // This must follow initComponents, because menu is created in buildMiddleRow.
    ListRend::installOn(menu);
}

void NewJFrame::initComponents() {
    buildBands();
    stackBody(buildMiddleRow());
    buildMenus();
    adjustSize();
}

// The content panel and its two top bands with their labels.
void NewJFrame::buildBands() {
    pnl = new QWidget(this);
    QPalette background = pnl->palette();
    background.setColor(QPalette::Window, QColor(102, 102, 102));
    pnl->setPalette(background);
    // Without autoFillBackground, the Window colour set above would not be painted for this child
    // widget. The grey then shows wherever the layout leaves space, such as the 6-pixel gap above
    // the bottom band.
    pnl->setAutoFillBackground(true);
    setCentralWidget(pnl);

    colorPanel2 = new ColorPanel(pnl);
    stops(colorPanel2, QColor(63, 88, 95), QColor(54, 77, 83), QColor(49, 69, 78));
    jLabel1 = new QLabel(QStringLiteral(" Brevoria"), colorPanel2);
    jLabel1->setFont(UiFont::make(QStringLiteral("Tahoma"), 18, true));
    QPalette white = jLabel1->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    jLabel1->setPalette(white);
    // The fixed width, together with the stretch added after it, keeps the title at the left at
    // any window width.
    jLabel1->setFixedWidth(223);
    auto* top = new QHBoxLayout(colorPanel2);
    top->setContentsMargins(kMargin, 17, 0, 23);
    top->addWidget(jLabel1);
    top->addStretch(1);

    colorPanel1 = new ColorPanel(pnl);
    stops(colorPanel1, QColor(26, 41, 46), QColor(26, 41, 46), QColor(26, 41, 46));
    lblCaption = new QLabel(QStringLiteral("Home"), colorPanel1);
    lblCaption->setFont(UiFont::make(QStringLiteral("Tahoma"), 14, true));
    QPalette grey = lblCaption->palette();
    grey.setColor(QPalette::WindowText, QColor(102, 102, 102));
    lblCaption->setPalette(grey);
    lblCaption->setAlignment(Qt::AlignCenter);
    auto* second = new QVBoxLayout(colorPanel1);
    // A left margin of 185, close to the 187-pixel width of the section list below, places the
    // centred caption over the area to the right of the list.
    second->setContentsMargins(185, kMargin, kMargin, 0);
    second->addWidget(lblCaption);
    second->addStretch(1);
}

// The middle row: the section list, then a column with the combo box and
// the grid, then a margin that takes any extra width.
QBoxLayout* NewJFrame::buildMiddleRow() {
    // Parented to the window, so it is deleted with it. These five strings are also the keys
    // ListRend uses to pick icons, so renaming one drops its icon.
    menuModel = new QStringListModel({QStringLiteral("Invoices"), QStringLiteral("Customers"),
                                      QStringLiteral("Products"), QStringLiteral("Tax"),
                                      QStringLiteral("Payment methods")},
                                     this);
    jScrollPane1 = new QScrollArea(pnl);
    jScrollPane1->setWidgetResizable(true);
    // Created without a parent; setWidget reparents it to the scroll area, which then owns it.
    menu = new QListView;
    menu->setModel(menuModel);
    menu->setSelectionMode(QAbstractItemView::SingleSelection);
    menu->setEditTriggers(QAbstractItemView::NoEditTriggers);
    jScrollPane1->setWidget(menu);
    jScrollPane1->setFixedWidth(187);
    jScrollPane1->setMinimumHeight(331);
    // This must come after setModel, because setModel replaces the selection model. A later
    // setModel would leave this connection on the old selection model.
    connect(menu->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { menuValueChanged(); });

    myComboBox1 = new MyComboBox(pnl);
    myComboBox1->setFixedWidth(198);

    jScrollPane2 = new QScrollArea(pnl);
    jScrollPane2->setWidgetResizable(true);
    jtGrid1 = new jtGrid;
    jtGrid1->set_ColorHeaderBottom(QColor(48, 60, 72));
    jtGrid1->set_ColorHeaderTop(QColor(78, 109, 140));
    jtGrid1->set_HeaderForeground(QColor(153, 255, 153));
    jtGrid1->set_RowBackColor(QColor(85, 111, 137));
    jtGrid1->set_RowBackColorAlternate(QColor(140, 163, 186));
    // Four empty rows of four columns let the grid show its header and alternating row colours
    // without data.
    auto* placeholder = new PlainTableModel({QStringLiteral("Title 1"), QStringLiteral("Title 2"),
                                             QStringLiteral("Title 3"), QStringLiteral("Title 4")},
                                            jtGrid1); // owned by the grid
    for (int i = 0; i < 4; ++i)
        placeholder->addRow(PlainTableModel::Row(4));
    jtGrid1->setModel(placeholder);
    jScrollPane2->setWidget(jtGrid1);
    jScrollPane2->setFixedSize(242, 156);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The spacings 18, 80, 100 and 51 set fixed offsets for the combo box and the grid. The
    // stretch after each row keeps them at the left.
    column->addSpacing(18);
    auto* comboRow = new QHBoxLayout;
    comboRow->addSpacing(80);
    comboRow->addWidget(myComboBox1);
    comboRow->addStretch(1);
    column->addLayout(comboRow);
    column->addSpacing(100);
    auto* gridRow = new QHBoxLayout;
    gridRow->addSpacing(51);
    gridRow->addWidget(jScrollPane2);
    gridRow->addStretch(1);
    column->addLayout(gridRow);
    column->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(jScrollPane1);
    middle->addLayout(column);
    // At least 215 pixels wide and expanding, so it takes extra width to the right of the column.
    middle->addSpacerItem(new QSpacerItem(215, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    return middle;
}

// The bottom band, and the bands and the middle row stacked in the content.
void NewJFrame::stackBody(QBoxLayout* middle) {
    colorPanel3 = new ColorPanel(pnl);
    stops(colorPanel3, QColor(0, 99, 199), QColor(0, 33, 194), QColor(0, 99, 199));
    colorPanel3->setFixedHeight(14);

    auto* layout = new QVBoxLayout(pnl);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(colorPanel2);
    layout->addWidget(colorPanel1);
    // Stretch factor 1 gives the middle row all extra height, while the bands keep their preferred
    // heights.
    layout->addLayout(middle, 1);
    layout->addSpacing(kSmallGap);
    layout->addWidget(colorPanel3);
}

// Menus whose items do nothing.
void NewJFrame::buildMenus() {
    // menuBar() creates the window's bar on first use, and the window owns it.
    jMenuBar1 = menuBar();
    jMenuBar1->setObjectName(QStringLiteral("jMenuBar1"));
    QPalette barColours = jMenuBar1->palette();
    barColours.setColor(QPalette::Window, QColor(153, 153, 153));
    jMenuBar1->setPalette(barColours);
    jMenuBar1->setAutoFillBackground(false);
    // The object names match the member names, so the menus and items can be found by name with
    // findChild.
    const auto menuNamed = [this](const char* name, const char* title) {
        QMenu* m = jMenuBar1->addMenu(QLatin1String(title));
        m->setObjectName(QLatin1String(name));
        return m;
    };
    const auto itemNamed = [](QMenu* m, const char* name, const char* text) {
        QAction* item = m->addAction(QLatin1String(text));
        item->setObjectName(QLatin1String(name));
        return item;
    };
    jMenu1 = menuNamed("jMenu1", "File");
    jMenuItem1 = itemNamed(jMenu1, "jMenuItem1", "Settings");
    jMenuItem2 = itemNamed(jMenu1, "jMenuItem2", "Exit");
    jMenu2 = menuNamed("jMenu2", "Data");
    jMenuItem3 = itemNamed(jMenu2, "jMenuItem3", "Export");
    jMenuItem4 = itemNamed(jMenu2, "jMenuItem4", "Import");
    jMenu4 = menuNamed("jMenu4", "Help");
    jMenuItem5 = itemNamed(jMenu4, "jMenuItem5", "Help");
    jMenuItem6 = itemNamed(jMenu4, "jMenuItem6", "About");
}

} // namespace brevoria
