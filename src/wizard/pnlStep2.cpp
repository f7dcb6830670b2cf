/*
 * Builds the theme page: a list of theme presets on the left and, on the right, a small preview
 * panel with a header, two captions, two fields and two demo buttons. The preview is first painted
 * from the current theme by SetMyTheme; selecting row 0 then runs the selection handler, which
 * repaints it from the first preset. Picking another preset recolours only the preview.
 * Saveparameters reads the seven colours back from the preview widgets, makes them the theme and
 * stores them. Slot bodies and the store run inside Guard::run with this page's logging category.
 */
#include "wizard/pnlStep2.h"

#include "base/Guard.h"
#include "config/Theme.h"
#include "controls/ButtonColors.h"
#include "controls/ColorPanel.h"
#include "controls/MyDecimalField.h"
#include "controls/PlatformColors.h"
#include "controls/UiFont.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "controls/myTextBox.h"
#include "dialogs/ThemeRule.h"
#include "wizard/ThemePreset.h"
#include "wizard/WizardColors.h"

#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <algorithm>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcpnlStep2, "pnlStep2")
} // namespace

pnlStep2::pnlStep2(QWidget* parent) : WizardPage(parent) {
    label(QStringLiteral("List of Themes:"), "jLabel2", {20, 20, 160, 15}, 12, false,
          Qt::AlignLeft | Qt::AlignVCenter);
    listTheme = new QListWidget(colorPanel1);
    listTheme->setObjectName(QStringLiteral("listTheme"));
    listTheme->setGeometry(20, 40, 160, 250);
    // Several rows may be selected; the handler uses only the topmost of them.
    listTheme->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const ThemePreset& preset : ThemePreset::all())
        listTheme->addItem(preset.name);

    pnl = new QWidget(colorPanel1);
    pnl->setObjectName(QStringLiteral("pnl"));
    pnl->setGeometry(200, 40, 390, 250);
    pnl->setAutoFillBackground(true);
    colorPanel2 = new ColorPanel(pnl);
    colorPanel2->setObjectName(QStringLiteral("colorPanel2"));
    colorPanel2->setGeometry(0, 0, 410, 50);
    colorPanel2->setColors(WizardColors::previewHeader);
    lblHeader = new QLabel(QStringLiteral("Preview caption"), colorPanel2);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setGeometry(10, 17, 390, 26);
    lblHeader->setFont(UiFont::make(QStringLiteral("Tahoma"), 18, true));
    lblHeader->setAlignment(Qt::AlignCenter);
    WidgetColor::set(lblHeader, QPalette::WindowText, PlatformColors::white);

    // Captions of the preview body: right-aligned, grey until a preset sets their colour.
    const auto bodyLabel = [this](const QString& text, const char* name, const QRect& bounds) {
        auto* l = new QLabel(text, pnl);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(bounds);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        WidgetColor::set(l, QPalette::WindowText, WizardColors::captionGrey);
        return l;
    };
    jLabel8 = bodyLabel(QStringLiteral("Product name:"), "jLabel8", {10, 70, 110, 20});
    tbName = new myTextBox(pnl);
    tbName->setObjectName(QStringLiteral("tbName"));
    tbName->setGeometry(130, 70, 250, 24);
    jLabel7 = bodyLabel(QStringLiteral("Value:"), "jLabel7", {10, 100, 110, 20});
    tbValue = new MyDecimalField(pnl);
    tbValue->setObjectName(QStringLiteral("tbValue"));
    tbValue->setGeometry(130, 100, 100, 22);
    jtButton2 = new jtButton(QStringLiteral("Demo 1"), pnl);
    jtButton2->setObjectName(QStringLiteral("jtButton2"));
    jtButton2->setGeometry(190, 210, 86, 23);
    // Neither demo button becomes the dialog's default, so Enter in a preview field presses
    // neither.
    jtButton2->setAutoDefault(false);
    jtButton1 = new jtButton(QStringLiteral("Demo 2"), pnl);
    jtButton1->setObjectName(QStringLiteral("jtButton1"));
    jtButton1->setGeometry(290, 210, 86, 23);
    jtButton1->setAutoDefault(false);

    // Connected before the first row is selected, so that selection already runs the handler.
    connect(listTheme, &QListWidget::itemSelectionChanged, this,
            [this] { Guard::run(lcpnlStep2(), [&] { listThemeValueChanged(); }); });

    // The current theme is painted first and then replaced by the first preset through the
    // selection below.
    SetMyTheme();
    listTheme->setCurrentRow(0);
}

void pnlStep2::SetMyTheme() {
    ThemeRule::SetMyTheme(colorPanel2, lblHeader, pnl, QStringLiteral("PRODUCT"));
    // The header label takes the theme's header background as its own background.
    WidgetColor::setBackground(lblHeader, Theme::pcHeaderBackground);
    update();
}

void pnlStep2::listThemeValueChanged() {
    QList<QListWidgetItem*> selected = listTheme->selectedItems();
    // An empty selection keeps what the preview shows.
    if (selected.isEmpty())
        return;
    // selectedItems() gives no row order, so the items are sorted by row; with rows 4 and 1
    // selected, the preset of row 1 is applied.
    std::sort(selected.begin(), selected.end(), [this](QListWidgetItem* a, QListWidgetItem* b) {
        return listTheme->row(a) < listTheme->row(b);
    });
    // A name with no matching preset leaves the preview as it is.
    if (const auto preset = ThemePreset::named(selected.first()->text()))
        apply(*preset);
}

void pnlStep2::apply(const ThemePreset& preset) {
    // The header colour goes both to the label and to the panel behind it, so the caption area
    // matches the strip.
    WidgetColor::setBackground(lblHeader, preset.headerBackground);
    colorPanel2->setColors(preset.headerBackground);
    WidgetColor::set(lblHeader, QPalette::WindowText, preset.headerForeground);
    WidgetColor::setBackground(pnl, preset.formBackground);
    WidgetColor::set(jLabel8, QPalette::WindowText, preset.formForeground);
    WidgetColor::set(jLabel7, QPalette::WindowText, preset.formForeground);
    // The roll-over runs the gradient reversed.
    const ButtonColors buttons = ButtonColors::reversedRollOver(
        preset.buttonTop, preset.buttonBottom, preset.buttonForeground);
    jtButton1->setColors(buttons);
    jtButton2->setColors(buttons);
    update();
}

// The header colour is read from colorPanel2's first colour, the form foreground from jLabel8
// alone, and the button colours from jtButton1, since apply gives both buttons the same colours.
QList<QColor> pnlStep2::previewColors() const {
    return {colorPanel2->getColor1(),
            lblHeader->palette().color(QPalette::WindowText),
            pnl->palette().color(QPalette::Window),
            jLabel8->palette().color(QPalette::WindowText),
            jtButton1->get_ColorTop(),
            jtButton1->get_ColorBottom(),
            jtButton1->foreground()};
}

void pnlStep2::Saveparameters() {
    // The colours are read once, so the theme in force and the stored row get the same list; they
    // are set before the guarded store, so a store that fails cannot undo them.
    const QList<QColor> colors = previewColors();
    Theme::setColors(colors);
    Guard::run(lcpnlStep2(), [&] { Theme::store(colors); });
}

} // namespace brevoria
