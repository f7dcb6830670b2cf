/*
 * Declares the signature editor, a MasterDataEditor that overrides the theme, table, field-list
 * and logging hooks. The form's widgets are kept as raw pointers, which stay null until
 * initComponents creates them.
 */
#pragma once

#include "dialogs/EditorParameters.h"
#include "editors/MasterDataEditor.h"

class QLabel;
class QPlainTextEdit;

namespace brevoria {

class ColorPanel;
class jtButton;
class myTextBox;

// Signature editor: one row of Signatures (FName, LName, Signature).
class frmAddSignature : public MasterDataEditor, public EditorParameters<frmAddSignature> {
    Q_OBJECT
public:
    frmAddSignature(QWidget* owner, bool modal);

protected:
    void SetMyTheme() override;
    QString readTable() const override;
    QString writeTable() const override;
    QList<Field> saveFields() const override;
    const QLoggingCategory& logCategory() const override;

private slots:
    // Slots wired to the OK and Cancel buttons in initComponents.
    void btnOK1ActionPerformed();
    void btnCancelActionPerformed();

private:
    void initComponents();

    // Each widget is created with a parent, so Qt deletes it with the dialog; these pointers only
    // refer to the widgets.
    ColorPanel* pnl = nullptr;
    ColorPanel* pnlHeader = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* jLabel8 = nullptr;
    myTextBox* tbFName = nullptr;
    QLabel* jLabel7 = nullptr;
    myTextBox* tbLName = nullptr;
    QLabel* jLabel5 = nullptr;
    // A plain multi-line area: it scrolls itself (the scroll pane's bounds).
    QPlainTextEdit* tbSignature = nullptr;
    jtButton* btnOK1 = nullptr;
    jtButton* btnCancel = nullptr;
};

} // namespace brevoria
