/*
 * Declares the payment-method editor. MasterDataEditor supplies the load and save flow,
 * EditorParameters<frmAddPaymentMethod> supplies the mode, row id and saved flag, and the pointers
 * name the widgets that initComponents creates.
 */
#pragma once

#include "dialogs/EditorParameters.h"
#include "editors/MasterDataEditor.h"

class QLabel;

namespace brevoria {

class ColorPanel;
class jtButton;
class myTextBox;

// Payment-method editor: one row of PaymentMethods (Name).
class frmAddPaymentMethod : public MasterDataEditor, public EditorParameters<frmAddPaymentMethod> {
    Q_OBJECT
public:
    frmAddPaymentMethod(QWidget* owner, bool modal);

protected:
    void SetMyTheme() override;
    QString readTable() const override;
    QString writeTable() const override;
    QList<Field> saveFields() const override;
    const QLoggingCategory& logCategory() const override;

private slots:
    void btnOKActionPerformed();
    void btnCancelActionPerformed();

private:
    void initComponents();

    // Each pointer is null until initComponents runs, and the widgets' Qt parents delete them with
    // the dialog.
    ColorPanel* pnl = nullptr;
    ColorPanel* pnlHeader = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* jLabel7 = nullptr;
    myTextBox* tbName = nullptr;
    jtButton* btnOK = nullptr;
    jtButton* btnCancel = nullptr;
};

} // namespace brevoria
