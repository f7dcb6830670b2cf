/*
 * Builds the tax-rate editor's form and gives the base editor the Tax table and the widgets for
 * its Name and Value columns. The header band keeps a fixed amber colour, and the theme only
 * colours the title's text. The constructor creates the widgets before finishConstruction, and the
 * OK and Cancel buttons forward to the base class's save and cancel.
 */
#include "editors/frmAddTax.h"

#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/MyCoolorButton.h"
#include "controls/MyDecimalField.h"
#include "controls/jtButton.h"
#include "controls/myTextBox.h"
#include "dialogs/ThemeRule.h"

#include <QLabel>
#include <QLoggingCategory>

namespace brevoria {

namespace {
// The category is named frmAddTax; logCategory hands it to the base class.
Q_LOGGING_CATEGORY(lcFrmAddTax, "frmAddTax")
}

frmAddTax::frmAddTax(QWidget* owner, bool modal)
    : MasterDataEditor(owner, modal, {psActionSQL, piID, bOK}) {
    initComponents();
    finishConstruction();
}

void frmAddTax::initComponents() {
    pnl = place(new ColorPanel(this), "pnl", {0, 0, 485, 189});

    // The band keeps its own colour: the theme never reaches it.
    colorPanel2 = place(new ColorPanel(pnl), "colorPanel2", {0, 0, 488, 50});
    // The same amber goes into all three of the band's colour slots.
    const QColor amber(212, 148, 0);
    colorPanel2->setColor1(amber);
    colorPanel2->setColor2(amber);
    colorPanel2->setColor3(amber);

    lblHeader =
        place(new QLabel(QStringLiteral("Tax"), colorPanel2), "lblHeader", {10, 17, 468, 33});
    lblHeader->setFont(tahoma(18, true));
    lblHeader->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    jLabel8 = caption(pnl, "jLabel8", QStringLiteral("Tax name:"), {20, 70, 110, 20});
    tbName = place(new myTextBox(pnl), "tbName", {140, 70, 310, 24});
    jLabel7 = caption(pnl, "jLabel7", QStringLiteral("Value:"), {20, 100, 110, 20});
    // The decimal field is 100 points wide, narrower than the name box.
    tbValue = place(new MyDecimalField(pnl), "tbValue", {140, 100, 100, 22});

    // A leftover button of the form: it has no action.
    jtButton1 = place(new jtButton(pnl), "jtButton1", {50, 140, 110, 30});

    btnOK = place(new MyCoolorButton(QStringLiteral("OK"), pnl), "btnOK", {220, 150, 98, 22});
    // Each button is connected once, here, to a slot that calls the base class.
    connect(btnOK, &QPushButton::clicked, this, &frmAddTax::btnOKActionPerformed);
    btnClose =
        place(new MyCoolorButton(QStringLiteral("Cancel"), pnl), "btnClose", {330, 150, 100, 22});
    connect(btnClose, &QPushButton::clicked, this, &frmAddTax::btnCloseActionPerformed);

    // The dialog takes the panel's size, 485 by 189 points.
    resize(pnl->size());
}

void frmAddTax::SetMyTheme() {
    // No band passed: the title label takes the header colours, but it is
    // transparent, so only its text colour shows.
    ThemeRule::SetMyTheme(nullptr, lblHeader, pnl, QStringLiteral("PRODUCT"));
    // This must come after the theme call: whatever it set, autofill goes off again so the amber
    // band shows through the label.
    lblHeader->setAutoFillBackground(false);
}

QString frmAddTax::readTable() const {
    return QStringLiteral("Tax");
}

QString frmAddTax::writeTable() const {
    return QStringLiteral("Tax");
}

QList<MasterDataEditor::Field> frmAddTax::saveFields() const {
    // Only the Value entry sets the third Field member to true; Name leaves it at its default.
    return {{QStringLiteral("Name"), tbName}, {QStringLiteral("Value"), tbValue, true}};
}

const QLoggingCategory& frmAddTax::logCategory() const {
    return lcFrmAddTax();
}

void frmAddTax::btnOKActionPerformed() {
    save();
}

void frmAddTax::btnCloseActionPerformed() {
    cancel();
}

} // namespace brevoria
