/*
 * Builds the payment-method editor: a header, one name field and OK and Cancel, placed in fixed
 * rectangles on a 372 by 116 panel. It gives MasterDataEditor the PaymentMethods table and its
 * Name column. It does not override validate, so OK writes even an empty name. The one field is
 * not a number, so its text is saved as typed.
 */
#include "editors/frmAddPaymentMethod.h"

#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/jtButton.h"
#include "controls/myTextBox.h"
#include "dialogs/ThemeRule.h"

#include <QLabel>
#include <QLoggingCategory>

namespace brevoria {

namespace {
// Log reports from this editor appear under this category.
Q_LOGGING_CATEGORY(lcFrmAddPaymentMethod, "frmAddPaymentMethod")
}

frmAddPaymentMethod::frmAddPaymentMethod(QWidget* owner, bool modal)
    : MasterDataEditor(owner, modal, {psActionSQL, piID, bOK}) {
    initComponents();
    // This must come after initComponents, since loading and theming use tbName and the panels.
    finishConstruction();
}

void frmAddPaymentMethod::initComponents() {
    pnl = place(new ColorPanel(this), "pnl", {0, 0, 372, 116});
    pnlHeader = place(new ColorPanel(pnl), "pnlHeader", {0, 0, 372, 31});
    lblHeader = place(new QLabel(QStringLiteral("Payment method"), pnlHeader), "lblHeader",
                      {0, 0, 372, 31});
    lblHeader->setFont(tahoma(14, true));
    lblHeader->setAlignment(Qt::AlignCenter);

    jLabel7 = caption(pnl, "jLabel7", QStringLiteral("Payment method:"), {10, 40, 100, 20});
    tbName = place(new myTextBox(pnl), "tbName", {120, 40, 210, 24});

    btnOK = place(new jtButton(QStringLiteral("OK"), pnl), "btnOK", {150, 80, 86, 23});
    connect(btnOK, &QPushButton::clicked, this, &frmAddPaymentMethod::btnOKActionPerformed);
    btnCancel = place(new jtButton(QStringLiteral("CANCEL"), pnl), "btnCancel", {250, 80, 86, 23});
    connect(btnCancel, &QPushButton::clicked, this, &frmAddPaymentMethod::btnCancelActionPerformed);

    // The dialog takes on the panel's 372 by 116 size.
    resize(pnl->size());
}

void frmAddPaymentMethod::SetMyTheme() {
    ThemeRule::SetMyTheme(pnlHeader, lblHeader, pnl, QStringLiteral("Customer"));
}

QString frmAddPaymentMethod::readTable() const {
    return QStringLiteral("PaymentMethods");
}

QString frmAddPaymentMethod::writeTable() const {
    return QStringLiteral("PaymentMethods");
}

QList<MasterDataEditor::Field> frmAddPaymentMethod::saveFields() const {
    // With the default loadFields, this single column is both loaded and saved.
    return {{QStringLiteral("Name"), tbName}};
}

const QLoggingCategory& frmAddPaymentMethod::logCategory() const {
    return lcFrmAddPaymentMethod();
}

void frmAddPaymentMethod::btnOKActionPerformed() {
    save();
}

void frmAddPaymentMethod::btnCancelActionPerformed() {
    cancel();
}

} // namespace brevoria
