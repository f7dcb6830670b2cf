#pragma once

#include "dialogs/DialogBase.h"
#include "dialogs/EditorParameters.h"
#include "documents/DocumentLine.h"

#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace brevoria {

class ColorPanel;
class ColorTable;
class MyCoolorButton;
class MyDateField;
class MyDecimalField;
class PlainTableModel;
class jtButton;
class myTextBox;

// The invoice and offer editor: a header (number, two dates, customer,
// payment method, signature), a line editor above the grid of the
// document's lines, the edited line's amounts and the document's totals.
// OK saves header and lines in one transaction.
//
// The opener sets psActionSQL ("INSERT" or "UPDATE"), piID (UPDATE) and
// iDok (1 invoice, 2 offer), builds the dialog (which loads), runs it and
// reads bOK. Closing (OK, CANCEL, Escape, the close control) ends exec();
// the opener owns the dialog.
class frmAddInvoice : public DialogBase, public EditorParameters<frmAddInvoice> {
    Q_OBJECT
public:
    // Document kind: 1 invoice, 2 offer.
    static inline int iDok = 0;

    frmAddInvoice(QWidget* owner, bool modal);

    // The line editor's amounts from its fields, shown in the seven labels.
    void Preracun();
    // The document's sums from the grid's SubTotal, Tax and Total cells.
    void PreracunSum();
    // Resets the line editor for a new line.
    void ClearBoxs();
    // Puts product id into the line editor (id < 1: no product).
    void LoadProductLabels(int id);

    // Line editor mode: "add" or "update" (a grid line is being edited).
    QString lineMode() const;

    // OK: checks, then header and lines in one transaction; closes with
    // bOK true, or stays open with everything as entered.
    void btnOKActionPerformed();
    void btnCancelActionPerformed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void initComponents();
    void buildBody();
    void buildLineEditor();
    void buildDocumentTotals();
    void buildLineTotals();
    void buildBodyButtons();
    // The coloured title band across the top of a totals panel.
    static QLabel* totalsBand(QWidget* parent, const char* name, const QString& text);
    void SetMyTheme();
    void LoadData();
    void loadChoices();
    void loadStoredHeader();
    void initCloseListener();
    void closeAction();

    void btnDateActionPerformed();
    void btnDateExActionPerformed();
    void pickDate(MyDateField* field);
    void btnRasiriActionPerformed();
    void btnSkupiActionPerformed();
    void cbCustomerKeyPressed();
    void cbPMethodKeyPressed();
    void cbSignatureKeyPressed();

    void tbNoSFocusGained();
    void tbProductCodeKeyPressed();
    void tbProductCodeFocusLost();
    void cbProductsActionPerformed();
    void cbProductsKeyPressed();
    void btnAddSActionPerformed();
    void btnCancelSActionPerformed();
    void btnCancelS1ActionPerformed();
    void tblMouseClicked(int clickCount);

    // Selects a product entry and runs the choice handler, also when that
    // entry is already the selected one.
    void selectProduct(int index);
    // Product id's code, price, tax percent and choice, as LoadProductLabels
    // puts them, leaving focus and quantity alone; false for no product.
    bool showProduct(int id);
    // One column of the product's row as the database gives it ("" for no
    // row; the product's Active is not looked at).
    static QString productField(const QString& id, const QString& column);
    // The product's stored net price and tax percent into the line editor.
    void showPriceAndTax(const QString& id);
    static int productOfCode(const QString& code);
    // The line editor's amounts from its fields.
    DocumentLine::Amounts lineAmounts() const;
    void setLineMode(const QString& mode);
    bool InsertZ();
    PlainTableModel* lines() const;
    int lineCount() const;
    void selectLine(int row);
    // Selects the entry whose ID is id; a record that has no entry (made
    // inactive since) is added as one. An ID without a row (none, empty)
    // leaves no entry chosen and throws DatabaseError.
    void selectStored(QComboBox* list, const QString& table, const QString& nameExpression,
                      const QString& id);
    static QString choiceId(const QComboBox* list);

    ColorPanel* pnl = nullptr;
    ColorPanel* pnlHeader = nullptr;
    QLabel* lblHeader = nullptr;
    myTextBox* tbNo = nullptr;
    MyDateField* tbDate = nullptr;
    MyCoolorButton* btnDate = nullptr;
    MyDateField* tbDate2 = nullptr;
    MyCoolorButton* btnDateEx = nullptr;
    QComboBox* cbCustomer = nullptr;
    QComboBox* cbPMethod = nullptr;
    QComboBox* cbSignature = nullptr;
    ColorPanel* colorPanel3 = nullptr;
    QPushButton* btnRasiri = nullptr;
    QPushButton* btnSkupi = nullptr;
    jtButton* btnOK = nullptr;
    jtButton* btnCancel = nullptr;

    myTextBox* tbNoS = nullptr;
    QLineEdit* tbProductCode = nullptr;
    QComboBox* cbProducts = nullptr;
    QLabel* lblID = nullptr;
    MyCoolorButton* btnAddS = nullptr;
    MyCoolorButton* btnCancelS = nullptr;
    MyDecimalField* tbQuant = nullptr;
    MyDecimalField* tbNetPrice = nullptr;
    QLabel* lblAMount = nullptr;
    MyDecimalField* tbDiscP = nullptr;
    QLabel* lblDisc = nullptr;
    QLabel* lblTax = nullptr;
    QScrollArea* jScrollPane1 = nullptr;
    ColorTable* tbl = nullptr;
    MyCoolorButton* btnCancelS1 = nullptr;
    QFrame* pnlInfo1 = nullptr;
    QFrame* pnlInfo2 = nullptr;

    QLabel* lblNetTotal = nullptr;
    QLabel* lblDiscTotal = nullptr;
    QLabel* lblNetSubTotal = nullptr;
    QLabel* lblTaxTotal = nullptr;
    QLabel* lblSubTotal = nullptr;
    QLabel* lblSUMNet = nullptr;
    QLabel* lblSUMTax = nullptr;
    QLabel* lblSumTotal = nullptr;
};

} // namespace brevoria
