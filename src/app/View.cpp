/*
 * Holds the main window's table of sections and the helpers its rows point at. views() builds
 * every row once, in a function-local static, so each View lives for the whole program and find()
 * can hand out pointers into it. Each row's editor is either openDocument or an instance of
 * openEditor, which sets the dialog's class-wide parameters before constructing it. setButton
 * records a built button in the row and, when the row names one, in the main window's class-wide
 * pointer too.
 */
#include "app/View.h"

#include "app/frmData.h"
#include "app/start.h"
#include "controls/MyMenuButton.h"
#include "dialogs/DialogBase.h"
#include "documents/frmAddInvoice.h"
#include "editors/frmAddCustomer.h"
#include "editors/frmAddItems.h"
#include "editors/frmAddPaymentMethod.h"
#include "editors/frmAddSignature.h"
#include "editors/frmAddTax.h"

namespace brevoria {

namespace {

// Opens a master-data editor the way every editor expects: its class-wide
// parameters first, then construction (which loads), centred, modal.
template <class Dialog>
bool openEditor(QWidget* owner, const QString& action, std::optional<int> id) {
    // The dialog reads these statics while it is being constructed, so they must be set first; for
    // INSERT no id is passed and piID keeps whatever it held.
    Dialog::psActionSQL = action;
    if (id)
        Dialog::piID = *id;
    Dialog dialog(owner, true); // sizes itself while it is built
    DialogBase::execCentred(dialog);
    // The class-wide flag is read only after the modal run has ended, so it is the value the
    // closed dialog left.
    return Dialog::bOK;
}

// The document editor takes the list's own kind as well.
bool openDocument(QWidget* owner, const QString& action, std::optional<int> id) {
    // The invoice dialog learns from the list currently shown whether it edits an invoice (1) or
    // an offer (2).
    frmAddInvoice::iDok = frmData::iDok;
    return openEditor<frmAddInvoice>(owner, action, id);
}

// Background of the master-data sections' buttons; Offers keeps the button default and Invoices is
// light green.
const QColor kSectionDark(51, 61, 71);

} // namespace

// Because built is a QPointer, this is nullptr before the main window sets it and again once that
// button is destroyed.
MyMenuButton* View::button() const {
    return built;
}

// The method is const because rows are reached through the static const list, which is why built
// is mutable; the class-wide pointer is written only when the row has one.
void View::setButton(MyMenuButton* button) const {
    built = button;
    if (classWide)
        *classWide = button;
}

// Statement shared by the two document lists: one row per active header with its customer and
// payment method names and the sum of its active items' totals, 0.00 for a header without items.
// The kind is spliced in as adjacent string literals, so it must itself be a quoted literal such
// as "1".
#define BREVORIA_DOCUMENTS(kind)                                                                   \
    "Select R.ID, R.No, R.Date, R.Date2, S.Name AS SName, P.Name AS PName, "                       \
    "ifnull(SUM(I.Total),0.00) AS Total FROM InvoicesZ R LEFT JOIN InvoicesS I ON I.IDZ = R.ID "   \
    "AND I.Active = '1' JOIN Customers S ON S.ID = R. IDCustomer JOIN PaymentMethods P ON "        \
    "P.ID = R.IDPMethod WHERE R.Active = '1' AND R.Dok = '" kind "' GROUP BY R.ID, R.No, "         \
    "R.Date, R.Date2, S.Name , P.Name"

const QList<View>& View::views() {
    // In every row the titles and the fractions have the same count, and the first column is the
    // ID with fraction 0. Document rows carry kind 1 or 2 in dok and no print title; master-data
    // rows carry dok 0 and a print title.
    static const QList<View> all = {
        {QLatin1StringView("Offers"),
         &start::menuOffers,
         QLatin1StringView("Offers"),
         std::nullopt,
         QLatin1StringView("ID;No;Date;Date ex;Customer;Payment method;TOTAL"),
         QLatin1StringView(BREVORIA_DOCUMENTS("2")),
         {0, 0.1, 0.15, 0.15, 0.3, 0.15, 0.15},
         QLatin1StringView("InvoicesZ"),
         &openDocument,
         QLatin1StringView(),
         2},
        {QLatin1StringView("Invoices"),
         &start::menuInvoices,
         QLatin1StringView("Invoices"),
         QColor(153, 255, 153),
         QLatin1StringView("ID;No;Date;Date ex;Customer;Payment method;TOTAL"),
         QLatin1StringView(BREVORIA_DOCUMENTS("1")),
         {0, 0.1, 0.15, 0.15, 0.3, 0.15, 0.15},
         QLatin1StringView("InvoicesZ"),
         &openDocument,
         QLatin1StringView(),
         1},
        {QLatin1StringView("Products"),
         &start::menuProducts,
         QLatin1StringView("Products"),
         kSectionDark,
         QLatin1StringView("ID;Code;Name;Net price;Tax(%);Gross price;Currency;Description"),
         QLatin1StringView("Select ID, Code,Name,NetPrice,Tax AS 'TAX(%)', "
                           "GrossPrice,Currency,Description from items WHERE Active = '1'"),
         {0, 0.1, 0.2, 0.1, 0.1, 0.1, 0.1, 0.3},
         QLatin1StringView("items"),
         &openEditor<frmAddItems>,
         QLatin1StringView("List of Products"),
         0},
        {QLatin1StringView("Customers"),
         &start::menuCustomers,
         QLatin1StringView("Customers"),
         kSectionDark,
         QLatin1StringView("ID;Code;Name;Street;Postcode;City;Country;IDN"),
         QLatin1StringView("Select ID,Code,Name,Street,Postcode,City,Country,IDN from Customers "
                           "WHERE Active = '1'"),
         {0, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1},
         QLatin1StringView("Customers"),
         &openEditor<frmAddCustomer>,
         QLatin1StringView("List of Customers"),
         0},
        {QLatin1StringView("PaymentMethods"),
         &start::menuPayMethod,
         QLatin1StringView("Payment methods"),
         kSectionDark,
         QLatin1StringView("ID;Name"),
         QLatin1StringView("Select ID,Name from PaymentMethods WHERE Active = '1'"),
         {0, 0.1},
         QLatin1StringView("PaymentMethods"),
         &openEditor<frmAddPaymentMethod>,
         QLatin1StringView("List of Payment Methods"),
         0},
        {QLatin1StringView("Tax"),
         &start::menuTax,
         QLatin1StringView("Tax"),
         kSectionDark,
         QLatin1StringView("ID;Name;Value"),
         QLatin1StringView("Select ID,Name, Value from Tax WHERE Active = '1'"),
         {0, 0.7, 0.3},
         QLatin1StringView("Tax"),
         &openEditor<frmAddTax>,
         QLatin1StringView("List of Laxes"),
         0},
        {QLatin1StringView("Signatures"),
         &start::menuSignatures,
         QLatin1StringView("Signatures"),
         kSectionDark,
         QLatin1StringView("ID;First name;Last name;Signature"),
         QLatin1StringView("Select ID, FName,LName,Signature from Signatures WHERE Active = '1'"),
         {0, 0.3, 0.3, 0.4},
         QLatin1StringView("Signatures"),
         &openEditor<frmAddSignature>,
         QLatin1StringView("List of Signatures"),
         0},
    };
    return all;
}
#undef BREVORIA_DOCUMENTS

// The keys are distinct, so the first exact match is the only one.
const View* View::find(const QString& key) {
    for (const View& view : views())
        if (key == view.key)
            return &view;
    // Callers treat nullptr as no section: the list actions return early and viewStatement gives
    // an empty string.
    return nullptr;
}

} // namespace brevoria
