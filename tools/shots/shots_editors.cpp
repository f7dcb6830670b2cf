// Pictures of the five master-data editors: each in mode "UPDATE" on a
// seeded row, in the new database's theme and in a second stored theme.
#include "ShotRegistry.h"
#include "TestDatabase.h"

#include "base/_var.h"
#include "config/Theme.h"
#include "db/SqlConnection.h"
#include "db/_sql.h"
#include "editors/frmAddCustomer.h"
#include "editors/frmAddItems.h"
#include "editors/frmAddPaymentMethod.h"
#include "editors/frmAddSignature.h"
#include "editors/frmAddTax.h"

#include <QStringList>

using namespace brevoria;

namespace {

// A light theme stored in row 1, unlike the new database's dark one.
void storeLightTheme() {
    // Seven colours in the same order as the seven column names below. Each is turned into text by
    // Theme::colorText.
    const QList<QColor> colours = {{0, 120, 90},   {255, 255, 255}, {240, 246, 244}, {30, 70, 60},
                                   {40, 150, 115}, {0, 100, 75},    {255, 255, 255}};
    QStringList values;
    for (const QColor& c : colours)
        values << Theme::colorText(c);
    // Overwrites row 1 of tblTheme in place, with "UPDATE" limited by WHERE ID = 1.
    _sql().InesrtUpdateData(QStringLiteral("tblTheme"),
                            {"pcHeaderBackground", "pcHeaderForeground", "pcFormBackground",
                             "pcFormForeground", "pcButtonTopColor", "pcButtonBottomColor",
                             "pcButtonForeground"},
                            values, QStringLiteral("UPDATE"), QStringLiteral("WHERE ID = 1"));
}

// The light theme is stored before UcitajTheme runs, so that load reads it. The editor opens in
// "UPDATE" mode on the seeded ID, and "-light" is added to the file name.
template <class Editor> void shoot(const QString& file, int id, bool light) {
    if (light)
        storeLightTheme();
    Theme().UcitajTheme();
    _var::UcitajParametre();
    Editor::psActionSQL = QStringLiteral("UPDATE");
    Editor::piID = id;
    Editor dialog(nullptr, true);
    shots::save(&dialog, file + (light ? QStringLiteral("-light") : QString()));
}

// The registrations are static locals, so each Editor instantiation registers its pair once. Name
// and seed are captured by value because both() returns long before the shots run. seed() is
// called inside each shot, on that shot's own database.
template <class Editor> void both(const QString& name, const std::function<int()>& seed) {
    static shots::Registration dark(name, [name, seed] { shoot<Editor>(name, seed(), false); });
    static shots::Registration light(name + QStringLiteral("-light"),
                                     [name, seed] { shoot<Editor>(name, seed(), true); });
}

int seedTax() {
    // The ID that insert returns becomes the editor's piID in shoot.
    return shots::database().insert("Tax", {"Name", "Value", "Active"},
                                    {"VAT reduced", "13.5", "1"});
}
int seedSignature() {
    return shots::database().insert(
        "Signatures", {"FName", "LName", "Signature", "Active"},
        {"Ana", "Horvat", "________________________\n        Ana Horvat\n   Sales manager", "1"});
}
int seedPaymentMethod() {
    return shots::database().insert("PaymentMethods", {"Name", "Active"},
                                    {"Bank transfer 30 days", "1"});
}
int seedCustomer() {
    return shots::database().insert(
        "Customers", {"Code", "Name", "Street", "Postcode", "City", "Country", "IDN", "Active"},
        {"C001", "Adriatic Trade d.o.o.", "Obala 12", "21000", "Split", "Croatia", "HR12345678901",
         "1"});
}
int seedItem() {
    return shots::database().insert(
        "items",
        {"Code", "Name", "NetPrice", "Tax", "GrossPrice", "Currency", "Description", "Active"},
        {"P-100", "Office chair", "120.00", "25.00", "150.00", "$", "Ergonomic, black\nGas lift",
         "1"});
}

// Runs during static initialisation and registers ten shots: a dark and a light one for each of
// five editors.
const bool registered = [] {
    both<frmAddTax>(QStringLiteral("editor-tax"), seedTax);
    both<frmAddSignature>(QStringLiteral("editor-signature"), seedSignature);
    both<frmAddPaymentMethod>(QStringLiteral("editor-paymentmethod"), seedPaymentMethod);
    both<frmAddCustomer>(QStringLiteral("editor-customer"), seedCustomer);
    both<frmAddItems>(QStringLiteral("editor-product"), seedItem);
    return true;
}();

} // namespace
