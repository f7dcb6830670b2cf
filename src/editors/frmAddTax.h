/*
 * Declares the tax-rate editor, a MasterDataEditor that overrides the theme, table, field-list and
 * logging hooks. Its widgets are raw pointers, null until initComponents creates them with parents
 * that own them.
 */
#pragma once

#include "dialogs/EditorParameters.h"
#include "editors/MasterDataEditor.h"

class QLabel;

namespace brevoria {

class ColorPanel;
class MyCoolorButton;
class MyDecimalField;
class jtButton;
class myTextBox;

// Tax-rate editor: one row of Tax (Name, Value).
class frmAddTax : public MasterDataEditor, public EditorParameters<frmAddTax> {
    Q_OBJECT
public:
    frmAddTax(QWidget* owner, bool modal);

protected:
    void SetMyTheme() override;
    QString readTable() const override;
    QString writeTable() const override;
    QList<Field> saveFields() const override;
    const QLoggingCategory& logCategory() const override;

private slots:
    // Slots wired to the OK and Cancel buttons in initComponents.
    void btnOKActionPerformed();
    void btnCloseActionPerformed();

private:
    void initComponents();

    ColorPanel* pnl = nullptr;
    // The amber band that holds the title; SetMyTheme does not pass it to the theme.
    ColorPanel* colorPanel2 = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* jLabel8 = nullptr;
    myTextBox* tbName = nullptr;
    QLabel* jLabel7 = nullptr;
    MyDecimalField* tbValue = nullptr;
    // Created and placed, but not connected to any slot.
    jtButton* jtButton1 = nullptr;
    MyCoolorButton* btnOK = nullptr;
    MyCoolorButton* btnClose = nullptr;
};

} // namespace brevoria
