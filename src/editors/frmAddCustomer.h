/*
 * Declares the customer editor. It joins MasterDataEditor's load and save flow with
 * EditorParameters<frmAddCustomer>, which holds its mode, row id and saved flag, and it keeps
 * plain pointers to the widgets that initComponents builds.
 */
#pragma once

#include "dialogs/EditorParameters.h"
#include "editors/MasterDataEditor.h"

class QLabel;

namespace brevoria {

class ColorPanel;
class jtButton;
class myTextBox;

// Customer editor: one row of customers; code and name are required.
class frmAddCustomer : public MasterDataEditor, public EditorParameters<frmAddCustomer> {
    Q_OBJECT
public:
    frmAddCustomer(QWidget* owner, bool modal);

protected:
    void SetMyTheme() override;
    bool validate() override;
    QString readTable() const override;
    QString writeTable() const override;
    QList<Field> saveFields() const override;
    const QLoggingCategory& logCategory() const override;
    // Keeps the body panel's width fixed and stretches its height to the dialog.
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void btnOKActionPerformed();
    void btnCancelActionPerformed();

private:
    void initComponents();

    // Every widget pointer is null until initComponents runs. The widgets have Qt parents (pnl or
    // the dialog), so they are deleted with the dialog.
    ColorPanel* pnl = nullptr;
    ColorPanel* pnlHeader = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* jLabel6 = nullptr;
    myTextBox* tbCode = nullptr;
    QLabel* jLabel7 = nullptr;
    myTextBox* tbName = nullptr;
    QLabel* jLabel9 = nullptr;
    myTextBox* tbStreet = nullptr;
    QLabel* jLabel10 = nullptr;
    myTextBox* tbPostcode = nullptr;
    QLabel* jLabel11 = nullptr;
    myTextBox* tbCity = nullptr;
    QLabel* jLabel12 = nullptr;
    myTextBox* tbCountry = nullptr;
    QLabel* jLabel13 = nullptr;
    myTextBox* tbID = nullptr;
    jtButton* btnOK = nullptr;
    jtButton* btnCancel = nullptr;
};

} // namespace brevoria
