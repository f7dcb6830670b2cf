/*
 * Builds the signature editor's form from widgets at fixed positions and gives the base editor the
 * table name and the column-to-widget list it reads and writes. initComponents creates every
 * widget before finishConstruction runs, so each widget that saveFields hands out already exists
 * by then. The OK and Cancel buttons only forward to the base class's save and cancel.
 */
#include "editors/frmAddSignature.h"

#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "controls/myTextBox.h"
#include "dialogs/ThemeRule.h"

#include <QLabel>
#include <QLoggingCategory>
#include <QPlainTextEdit>

namespace brevoria {

namespace {
// The category is named frmAddSignature; logCategory hands it to the base class.
Q_LOGGING_CATEGORY(lcFrmAddSignature, "frmAddSignature")
}

frmAddSignature::frmAddSignature(QWidget* owner, bool modal)
    : MasterDataEditor(owner, modal, {psActionSQL, piID, bOK}) {
    initComponents();
    finishConstruction();
}

void frmAddSignature::initComponents() {
    // Every widget sits at absolute coordinates inside this panel, which sets the dialog's size at
    // the end.
    pnl = place(new ColorPanel(this), "pnl", {0, 0, 485, 275});
    pnlHeader = place(new ColorPanel(pnl), "pnlHeader", {0, 0, 488, 31});
    lblHeader =
        place(new QLabel(QStringLiteral("Signature"), pnlHeader), "lblHeader", {10, 0, 223, 31});
    lblHeader->setFont(tahoma(18, true));
    lblHeader->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    jLabel8 = caption(pnl, "jLabel8", QStringLiteral("First name:"), {20, 40, 110, 20});
    tbFName = place(new myTextBox(pnl), "tbFName", {140, 40, 310, 24});
    jLabel7 = caption(pnl, "jLabel7", QStringLiteral("Last name:"), {20, 70, 110, 20});
    tbLName = place(new myTextBox(pnl), "tbLName", {140, 70, 310, 24});
    jLabel5 = caption(pnl, "jLabel5", QStringLiteral("Signature:"), {20, 100, 110, 20});

    // Several lines, stored with their line breaks; Enter breaks the line.
    tbSignature = place(new QPlainTextEdit(pnl), "tbSignature", {140, 100, 310, 130});
    // Long lines scroll sideways instead of wrapping, so the only breaks in the stored text are
    // the ones the user typed.
    tbSignature->setLineWrapMode(QPlainTextEdit::NoWrap);
    WidgetColor::set(tbSignature, QPalette::Text, QColor(2, 87, 136));

    btnOK1 = place(new jtButton(QStringLiteral("OK"), pnl), "btnOK1", {270, 240, 86, 23});
    // Both buttons are wired here, after the widgets exist, and pass straight to the base class.
    connect(btnOK1, &QPushButton::clicked, this, &frmAddSignature::btnOK1ActionPerformed);
    btnCancel = place(new jtButton(QStringLiteral("CANCEL"), pnl), "btnCancel", {360, 240, 86, 23});
    connect(btnCancel, &QPushButton::clicked, this, &frmAddSignature::btnCancelActionPerformed);

    // The dialog takes the panel's 485 by 275 points; nothing else sizes it.
    resize(pnl->size());
}

void frmAddSignature::SetMyTheme() {
    // The header band, its title and the body panel take the colours of the "PRODUCT" theme.
    ThemeRule::SetMyTheme(pnlHeader, lblHeader, pnl, QStringLiteral("PRODUCT"));
}

// Reading and writing use the same table, so a saved row is the one that was loaded.
QString frmAddSignature::readTable() const {
    return QStringLiteral("Signatures");
}

QString frmAddSignature::writeTable() const {
    return QStringLiteral("Signatures");
}

// Each column name is paired with the widget holding its value; Signature takes the plain text
// with its line breaks.
QList<MasterDataEditor::Field> frmAddSignature::saveFields() const {
    return {{QStringLiteral("FName"), tbFName},
            {QStringLiteral("LName"), tbLName},
            {QStringLiteral("Signature"), tbSignature}};
}

const QLoggingCategory& frmAddSignature::logCategory() const {
    return lcFrmAddSignature();
}

void frmAddSignature::btnOK1ActionPerformed() {
    save();
}

void frmAddSignature::btnCancelActionPerformed() {
    cancel();
}

} // namespace brevoria
