#pragma once

#include "dialogs/EditorParameters.h"
#include "editors/MasterDataEditor.h"

#include <optional>

class QLabel;
class QPlainTextEdit;

namespace brevoria {

class MyDecimalField;
class jtButton;
class myTextBox;

// Product editor: one row of items. Code and name are required; the gross
// price follows the net price and the tax as the user changes them (typed,
// pasted, undone), the net price follows the gross price.
class frmAddItems : public MasterDataEditor, public EditorParameters<frmAddItems> {
    Q_OBJECT
public:
    frmAddItems(QWidget* owner, bool modal);

    // Price arithmetic on the field texts (read in the locale's format) to
    // the two-decimal locale text; nullopt when the result is not a finite
    // number (a tax of -100 from the gross price), so the target field is
    // left as it stands.
    static std::optional<QString> grossFromNet(const QString& netText, const QString& taxText);
    static std::optional<QString> netFromGross(const QString& grossText, const QString& taxText);

protected:
    void SetMyTheme() override;
    void LoadData() override;
    bool validate() override;
    QString readTable() const override;
    QString writeTable() const override;
    QList<Field> saveFields() const override;
    QList<Field> loadFields() const override;
    const QLoggingCategory& logCategory() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void btnOKActionPerformed();
    void btnCancelActionPerformed();

private:
    void initComponents();
    void buildBody();
    void buildRows();
    void placeRows();
    // The key-release handler of the price field, for a key or an edit
    // without one.
    void priceEdited(const QObject* field);
    void tbNetPriceKeyReleased();
    void tbTaxKeyReleased();
    void tbGrossPriceKeyReleased();

    QWidget* pnl = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* jLabel6 = nullptr;
    myTextBox* tbCode = nullptr;
    QLabel* jLabel7 = nullptr;
    myTextBox* tbName = nullptr;
    QLabel* jLabel8 = nullptr;
    MyDecimalField* tbNetPrice = nullptr;
    QLabel* jLabel9 = nullptr;
    MyDecimalField* tbTax = nullptr;
    QLabel* jLabel10 = nullptr;
    MyDecimalField* tbGrossPrice = nullptr;
    QLabel* jLabel11 = nullptr;
    myTextBox* tbCurrency = nullptr;
    QLabel* jLabel12 = nullptr;
    QLabel* jLabel5 = nullptr;
    QPlainTextEdit* tbDescription = nullptr;
    jtButton* btnOK = nullptr;
    jtButton* btnCancel = nullptr;
};

} // namespace brevoria
