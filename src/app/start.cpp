/*
 * Builds the main window and switches its content area between sections. The constructor loads
 * resources, builds every widget through initComponents, and shows the tips dialog when the tips
 * setting is "1". initComponents puts the build helpers' results into a three-row grid: the title
 * band and top band, then the left column and content area, then the bottom band. Each section
 * button calls LoadModeule with its view's key. LoadModeule empties the content area, resets every
 * section button, creates a frmData for the chosen view and shows the panel left in the shared
 * frmData::pnlData, which is cleared wherever that panel is destroyed.
 */
#include "app/start.h"

#include "app/View.h"
#include "app/frmData.h"
#include "base/Resources.h"
#include "base/_var.h"
#include "controls/ColorPanel.h"
#include "controls/IconTextLabel.h"
#include "controls/MyMenuButton.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/UiFont.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "dialogs/DialogBase.h"
#include "settings/frmTheme.h"
#include "wizard/frmTips.h"
#include "wizard/frmWizard.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QLabel>

namespace brevoria {

namespace {
// Fixed colours of the bands and the welcome box; the window never takes them from a theme.
const QColor kTitleBlue(41, 128, 185);
const QColor kBandEdge(8, 91, 145);
const QColor kContents(72, 90, 108);
const QColor kBottom(37, 46, 55);
const QColor kWelcome(51, 116, 140);

// Container margin and the gaps between related and unrelated controls.
constexpr int kMargin = 10;
constexpr int kSmallGap = 6;
constexpr int kLargeGap = 12;

// Gives a ColorPanel the same colour at all three of its stops.
void flat(ColorPanel* panel, const QColor& color) {
    panel->setColor1(color);
    panel->setColor2(color);
    panel->setColor3(color);
}

// A one-pixel line border around a panel: the panel sits inside a holder
// whose own colour shows around it.
QWidget* bordered(ColorPanel* panel, const QColor& edge, QWidget* parent) {
    // The holder belongs to parent and takes the panel as its child, so the caller adds and keeps
    // only the holder.
    auto* holder = new QWidget(parent);
    WidgetColor::setBackground(holder, edge);
    auto* layout = new QVBoxLayout(holder);
    // These one-pixel margins are the border's width; the holder's background shows only there.
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    panel->setParent(holder);
    layout->addWidget(panel);
    return holder;
}

// Sets a menu button's three colour stops; LoadModeule uses it to reset every button to slate and
// to highlight the chosen one.
void setStops(MyMenuButton* button, const QColor& c1, const QColor& c2, const QColor& c3) {
    button->setColor1(c1);
    button->setColor2(c2);
    button->setColor3(c3);
}
} // namespace

start::start() {
    // Resources are loaded before initComponents, which reads icons and pictures through
    // Resources.
    Resources::load();
    initComponents();
    setWindowIcon(Resources::icon(QStringLiteral("drawing.png")));
    menuTax->setVisible(false);
    // The tips dialog is shown only when the setting exists and equals "1"; it is a local, so it
    // lives only through execCentred.
    if (_var::psTips && *_var::psTips == QLatin1String("1")) {
        frmTips tips(this, true);
        DialogBase::execCentred(tips);
    }
}

// Clearing the shared pointer keeps any later reader of frmData::pnlData from reaching a widget
// destroyed with this window.
start::~start() {
    // The record list's panel lives in the content area and goes with it.
    frmData::pnlData = nullptr;
}

// The object name is "menu" followed by the key, so a key K gives "menuK". The button is fixed at
// 25 px high and may widen up to 315 px.
MyMenuButton* start::sectionButton(const QString& text, const QString& key, QWidget* parent) {
    auto* button = new MyMenuButton(text, parent);
    button->setObjectName(QStringLiteral("menu") + key);
    // Left-aligned text and no platform border over the painted face.
    button->setTextIndent(0);
    button->setMaximumSize(315, 25);
    button->setFixedHeight(25);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    button->setFocusPolicy(Qt::StrongFocus);
    // The key is captured by value, so each button loads its own section; the connection ends when
    // this window is destroyed.
    connect(button, &QPushButton::clicked, this, [this, key] { LoadModeule(key); });
    return button;
}

// The caption is a large right-aligned "B" followed, 12 px later, by a smaller "REVORIA ".
// colorPanel3 has no parent until bordered places it in a holder owned by this window.
QWidget* start::buildTitleBand() {
    colorPanel3 = new ColorPanel;
    colorPanel3->setObjectName(QStringLiteral("colorPanel3"));
    flat(colorPanel3, kTitleBlue);
    // The palette background is given the same blue as the stops, so the band shows one colour.
    WidgetColor::setBackground(colorPanel3, kTitleBlue);
    lblCaption = new QLabel(QStringLiteral("B"), colorPanel3);
    lblCaption->setFont(UiFont::make(QStringLiteral("Tahoma"), 24, true));
    WidgetColor::set(lblCaption, QPalette::WindowText, QColor(179, 231, 248));
    lblCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCaption->setMinimumHeight(30);
    lblCaption1 = new QLabel(QStringLiteral("REVORIA "), colorPanel3);
    lblCaption1->setFont(UiFont::make(QStringLiteral("Tahoma"), 14, true));
    WidgetColor::set(lblCaption1, QPalette::WindowText, QColor(204, 204, 204));
    lblCaption1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* row = new QHBoxLayout(colorPanel3);
    row->setContentsMargins(kMargin, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(lblCaption);
    row->addSpacing(kLargeGap);
    row->addWidget(lblCaption1);
    row->addStretch(1);
    return bordered(colorPanel3, kBandEdge, this);
}

QWidget* start::buildLeftColumn() {
    // colorPanel1 must exist before buildSectionButtons and buildButtonRow run, because both
    // parent their panels to it. It is stored in a static QPointer, so code outside this window
    // can reach it.
    colorPanel1 = new ColorPanel(this);
    colorPanel1->setObjectName(QStringLiteral("colorPanel1"));
    flat(colorPanel1, ProgramColors::slate);
    WidgetColor::setBackground(colorPanel1, ProgramColors::slate);

    // The icon sits before the text in one painted row.
    jLabel1 = new IconTextLabel(QStringLiteral("logo.png"), QSize(32, 32), QStringLiteral("Menu"),
                                colorPanel1);
    jLabel1->setObjectName(QStringLiteral("jLabel1"));
    jLabel1->setFont(UiFont::make(QStringLiteral("Tahoma"), 18, true));
    WidgetColor::set(jLabel1, QPalette::WindowText, Qt::white);
    jLabel1->setFixedWidth(186);

    jPanel1 = new QWidget(colorPanel1);
    WidgetColor::setBackground(jPanel1, Qt::white);
    jPanel1->setFixedSize(173, 2);

    buildSectionButtons();
    buildButtonRow();

    auto* column = new QVBoxLayout(colorPanel1);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    // The label's left edge ends up 20 px from the column's edge: the 10 px margin plus the
    // remaining 10 px of spacing.
    header->addSpacing(20 - kMargin);
    header->addWidget(jLabel1);
    header->addStretch(1);
    column->addLayout(header);
    column->addSpacing(kSmallGap);
    column->addWidget(jPanel1, 0, Qt::AlignLeft);
    column->addSpacing(kLargeGap);
    column->addWidget(jPanel3, 0, Qt::AlignLeft);
    // The spacer is at least 126 px tall and takes all spare height, which keeps the button row at
    // the bottom of the column.
    column->addSpacerItem(new QSpacerItem(0, 126, QSizePolicy::Minimum, QSizePolicy::Expanding));
    column->addWidget(jPanel2);
    return colorPanel1;
}

// Makes one button for each entry of View::views(), in that order, and hands each back through
// view.setButton so that LoadModeule can reach it with view.button(). Only a view that has a
// colour sets the button's palette and font. The closing stretch keeps the buttons at the top of
// the fixed 188 x 204 panel.
void start::buildSectionButtons() {
    jPanel3 = new QWidget(colorPanel1);
    jPanel3->setObjectName(QStringLiteral("jPanel3"));
    WidgetColor::setBackground(jPanel3, ProgramColors::slate);
    jPanel3->setFixedSize(188, 204);
    auto* buttons = new QVBoxLayout(jPanel3);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    const QFont sectionFont = UiFont::make(QStringLiteral("SansSerif"), 12, false);
    for (const View& view : View::views()) {
        MyMenuButton* button = sectionButton(view.text, view.key, jPanel3);
        view.setButton(button);
        if (view.color) {
            WidgetColor::set(button, QPalette::Button, *view.color);
            button->setFont(sectionFont);
        }
        buttons->addWidget(button);
    }
    buttons->addStretch(1);
}

// Lays the Theme and Wizard buttons side by side with stretch 1 each, so they share the row's
// width equally.
void start::buildButtonRow() {
    jPanel2 = new QWidget(colorPanel1);
    jPanel2->setObjectName(QStringLiteral("jPanel2"));
    auto* row = new QHBoxLayout(jPanel2);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Captures row and jPanel2 by reference, so it is valid only while this function runs.
    const auto rowButton = [&](const QString& text, const QString& style) {
        auto* b = new jtButton(text, jPanel2);
        b->setColors(ButtonColors::reversedRollOver(ProgramColors::slateLight, ProgramColors::slate,
                                                    PlatformColors::white));
        b->set_Style(style);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(b, 1);
        return b;
    };
    btnTheme = rowButton(QStringLiteral("Theme"), QStringLiteral("2"));
    btnTheme->setObjectName(QStringLiteral("btnTheme"));
    btnOptions = rowButton(QStringLiteral("Wizard"), QStringLiteral("3"));
    btnOptions->setObjectName(QStringLiteral("btnOptions"));
    btnOptions->set_RoundIndex(5);
    connect(btnTheme, &QPushButton::clicked, this, [this] { btnThemeActionPerformed(); });
    connect(btnOptions, &QPushButton::clicked, this, [this] { btnOptionsActionPerformed(); });
}

// colorPanel6 is a fixed 395 x 235 box, centred in colorPanel5 by a one-cell grid. Its two labels
// are placed by absolute geometry, not by a layout. colorPanel5 has no parent until initComponents
// adds it to the content layout.
QWidget* start::buildWelcomeBox() {
    colorPanel5 = new ColorPanel;
    colorPanel5->setObjectName(QStringLiteral("colorPanel5"));
    flat(colorPanel5, kWelcome);
    colorPanel6 = new ColorPanel(colorPanel5);
    colorPanel6->setObjectName(QStringLiteral("colorPanel6"));
    flat(colorPanel6, kWelcome);
    colorPanel6->setFixedSize(395, 235);

    jLabel3 = new QLabel(colorPanel6);
    jLabel3->setObjectName(QStringLiteral("jLabel3"));
    jLabel3->setPixmap(Resources::pixmap(QStringLiteral("text3395.png")));
    jLabel3->setAlignment(Qt::AlignCenter);
    // The 210 px picture starts at the top, and the version label starts at y 210 with a height of
    // 25, so together they fill the box's 235 px height.
    jLabel3->setGeometry(89, 0, 210, 210);

    jLabel2 = new QLabel(QStringLiteral("Brevoria v1.21"), colorPanel6);
    jLabel2->setObjectName(QStringLiteral("jLabel2"));
    jLabel2->setFont(UiFont::make(QStringLiteral("Tahoma"), 18, false));
    WidgetColor::set(jLabel2, QPalette::WindowText, Qt::white);
    jLabel2->setAlignment(Qt::AlignCenter);
    jLabel2->setGeometry(37, 210, 305, 25);

    auto* centre = new QGridLayout(colorPanel5);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addWidget(colorPanel6, 0, 0, Qt::AlignCenter);
    return colorPanel5;
}

// Row 0 holds the title band and the top band, row 1 the left column and the content area, and row
// 2 the bottom band across both columns. Only row 1 and column 1 stretch, and column 1 is at least
// 617 px wide. The window then starts at its layout's preferred size.
void start::initComponents() {
    setObjectName(QStringLiteral("start"));
    WidgetColor::setBackground(this, kContents);

    QWidget* titleBand = buildTitleBand();

    colorPanel4 = new ColorPanel;
    colorPanel4->setObjectName(QStringLiteral("colorPanel4"));
    flat(colorPanel4, kTitleBlue);
    WidgetColor::setBackground(colorPanel4, QColor(47, 56, 65));
    QWidget* topBand = bordered(colorPanel4, kBandEdge, this);

    QWidget* leftColumn = buildLeftColumn();

    pnlContents = new QWidget(this);
    pnlContents->setObjectName(QStringLiteral("pnlContents"));
    // The window's own background (the same colour) shows through: a fill of
    // its own would paint the largest area of the window twice.
    pnlContents->setMinimumSize(0, 0);
    auto* contentsLayout = new QVBoxLayout(pnlContents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setSpacing(0);
    // The welcome box is the content area's only item; the first section chosen deletes it along
    // with anything else in that layout.
    contentsLayout->addWidget(buildWelcomeBox());

    colorPanel2 = new ColorPanel(this);
    colorPanel2->setObjectName(QStringLiteral("colorPanel2"));
    flat(colorPanel2, kBottom);
    colorPanel2->setFixedHeight(21);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(titleBand, 0, 0);
    grid->addWidget(topBand, 0, 1);
    grid->addWidget(leftColumn, 1, 0);
    grid->addWidget(pnlContents, 1, 1);
    grid->addWidget(colorPanel2, 2, 0, 1, 2);
    grid->setRowStretch(1, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 617);
    resize(sizeHint());
}

// Runs in two phases. First it clears every button's status text, deletes everything in the
// content layout, clears frmData::pnlData and resets every button's colours. Only then does it
// look up the key. An unknown key therefore leaves the content area empty and no button
// highlighted.
void start::LoadModeule(const QString& key) {
    // Empties the row counts that the record lists write into their section buttons.
    for (const View& view : View::views())
        view.button()->setStatusText(QString());

    // The previous list (and its panel) is dropped with the content, at
    // once: a large grid's rows are freed before the new list reads its own.
    // Nothing of the old panel is on the call stack here (the section
    // buttons live in the left column).
    QLayout* layout = pnlContents->layout();
    // takeAt(0) returns null once the layout is empty. Deleting item->widget() is a no-op for a
    // spacer item, whose widget is null.
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The panel this pointed to was just deleted with the content.
    frmData::pnlData = nullptr;
    pnlContents->update();
    layout->activate();

    for (const View& view : View::views()) {
        MyMenuButton* b = view.button();
        b->setForeground(PlatformColors::sectionButtonText);
        setStops(b, ProgramColors::slate, ProgramColors::slate, ProgramColors::slate);
        b->update();
    }

    const View* view = View::find(key);
    if (!view)
        return;
    MyMenuButton* chosen = view->button();

    // The section's key and type are placed in frmData's statics before the new frmData is
    // constructed.
    frmData::psModul = key;
    frmData::psModulType = QStringLiteral("DataView");
    // A master-data section leaves the document kind as it was.
    if (view->dok != 0)
        frmData::iDok = view->dok;
    // The list object lives as long as its panel, which the content area owns.
    new frmData(pnlContents);

    chosen->setForeground(QColor(179, 231, 248));
    // The date picker's day blues, with a middle stop of its own.
    setStops(chosen, ProgramColors::dayTop, QColor(7, 138, 205), ProgramColors::dayBottom);
    chosen->update();

    // The code requires that constructing frmData has set frmData::pnlData to the new list's
    // panel.
    QWidget* panel = frmData::pnlData;
    // The panel starts at the content area's size. Activating the layouts applies the new geometry
    // immediately, not on a later event pass.
    panel->resize(pnlContents->size());
    layout->addWidget(panel);
    panel->show();
    pnlContents->update();
    layout->activate();
    if (panel->layout())
        panel->layout()->activate();
}

void start::closeEvent(QCloseEvent* event) {
    // The base handler accepts the event before the application is told to quit.
    QWidget::closeEvent(event);
    // Print previews are windows of their own and would keep the program
    // running; closing the main window ends it whatever else is open.
    QCoreApplication::quit();
}

// The theme dialog is modal and local; this window keeps its own colours whatever is chosen.
void start::btnThemeActionPerformed() {
    frmTheme dialog(this, true);
    DialogBase::execCentred(dialog);
}

void start::btnOptionsActionPerformed() {
    frmWizard::openWizard();
}

} // namespace brevoria
