/*
 * Builds the customer editor's widgets in fixed rectangles and supplies MasterDataEditor with its
 * tables, its seven columns and the code-and-name check. The constructor must run initComponents
 * before finishConstruction, because the base's theming, load and save all go through the widgets
 * created here. No field is marked as a number, so every column saves its text as typed. OK and
 * Cancel forward to the base's save and cancel.
 */
#include "editors/frmAddCustomer.h"

#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "controls/myTextBox.h"
#include "dialogs/ThemeRule.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QResizeEvent>

namespace brevoria {

namespace {
// Log reports from this editor go out under this category name. The anonymous namespace keeps it
// private to this source.
Q_LOGGING_CATEGORY(lcFrmAddCustomer, "frmAddCustomer")
}

frmAddCustomer::frmAddCustomer(QWidget* owner, bool modal)
    : MasterDataEditor(owner, modal, {psActionSQL, piID, bOK}) {
    initComponents();
    finishConstruction();
}

void frmAddCustomer::initComponents() {
    pnl = place(new ColorPanel(this), "pnl", {0, 0, 437, 301});
    pnlHeader = place(new ColorPanel(pnl), "pnlHeader", {0, 0, 437, 30});
    lblHeader =
        place(new QLabel(QStringLiteral("Cutomer"), pnlHeader), "lblHeader", {10, 0, 420, 30});
    lblHeader->setFont(tahoma(14, true));
    lblHeader->setAlignment(Qt::AlignCenter);

    // Each text box is created on pnl at its given bounds with the same text colour.
    const auto field = [this](const char* name, const QRect& bounds) {
        auto* box = place(new myTextBox(pnl), name, bounds);
        WidgetColor::set(box, QPalette::Text, QColor(0, 78, 145));
        return box;
    };
    jLabel6 = caption(pnl, "jLabel6", QStringLiteral("Customer code:"), {10, 40, 90, 20});
    tbCode = field("tbCode", {110, 40, 60, 24});
    jLabel7 = caption(pnl, "jLabel7", QStringLiteral("Customer name:"), {10, 70, 90, 20});
    tbName = field("tbName", {110, 70, 290, 24});
    jLabel9 = caption(pnl, "jLabel9", QStringLiteral("Street:"), {10, 100, 90, 20});
    tbStreet = field("tbStreet", {110, 100, 290, 24});
    jLabel10 = caption(pnl, "jLabel10", QStringLiteral("Postcode:"), {10, 130, 90, 20});
    tbPostcode = field("tbPostcode", {110, 130, 50, 24});
    jLabel11 = caption(pnl, "jLabel11", QStringLiteral("City:"), {10, 160, 90, 20});
    tbCity = field("tbCity", {110, 160, 180, 24});
    jLabel12 = caption(pnl, "jLabel12", QStringLiteral("Country:"), {10, 190, 90, 20});
    tbCountry = field("tbCountry", {110, 190, 180, 24});
    // This caption is wider, so its row starts at x 20 and its box at x 170 instead of 110.
    jLabel13 =
        caption(pnl, "jLabel13", QStringLiteral("Tax Identification Number:"), {20, 220, 140, 20});
    tbID = field("tbID", {170, 220, 220, 24});

    btnOK = place(new jtButton(QStringLiteral("OK"), pnl), "btnOK", {220, 260, 86, 23});
    connect(btnOK, &QPushButton::clicked, this, &frmAddCustomer::btnOKActionPerformed);
    btnCancel = place(new jtButton(QStringLiteral("CANCEL"), pnl), "btnCancel", {330, 260, 86, 23});
    connect(btnCancel, &QPushButton::clicked, this, &frmAddCustomer::btnCancelActionPerformed);

    // The dialog takes on the panel's 437 by 301 size set above.
    resize(pnl->size());
}

void frmAddCustomer::resizeEvent(QResizeEvent* event) {
    // The body keeps its width and follows the dialog's height.
    if (pnl)
        pnl->resize(pnl->width(), event->size().height());
    MasterDataEditor::resizeEvent(event);
}

void frmAddCustomer::SetMyTheme() {
    ThemeRule::SetMyTheme(pnlHeader, lblHeader, pnl, QStringLiteral("Customer"));
}

bool frmAddCustomer::validate() {
    // Code is checked before name, and the first empty one keeps the dialog open.
    return codeAndNameGiven(tbCode, tbName);
}

QString frmAddCustomer::readTable() const {
    return QStringLiteral("Customers");
}

QString frmAddCustomer::writeTable() const {
    return QStringLiteral("CUstomers");
}

QList<MasterDataEditor::Field> frmAddCustomer::saveFields() const {
    // The column order is also the load order, because loadFields is not overridden here.
    return {{QStringLiteral("Code"), tbCode},     {QStringLiteral("Name"), tbName},
            {QStringLiteral("Street"), tbStreet}, {QStringLiteral("Postcode"), tbPostcode},
            {QStringLiteral("City"), tbCity},     {QStringLiteral("Country"), tbCountry},
            {QStringLiteral("IDN"), tbID}};
}

const QLoggingCategory& frmAddCustomer::logCategory() const {
    return lcFrmAddCustomer();
}

void frmAddCustomer::btnOKActionPerformed() {
    save();
}

void frmAddCustomer::btnCancelActionPerformed() {
    cancel();
}

} // namespace brevoria
