/*
 * Takes pictures of the main window: one on the welcome screen and one per record section, plus a
 * separate NewJFrame. Before building start, each main-window shot seeds three customers, four
 * products, a tax, a signature and five documents of three lines each. For a section it then
 * clicks that section's button, found through View::find. Every main window is saved at 1280 by
 * 800.
 */
#include "ShotRegistry.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"

#include "app/NewJFrame.h"
#include "app/View.h"
#include "app/frmData.h"
#include "app/start.h"
#include "controls/MyMenuButton.h"

#include <QApplication>
#include <QStringList>

using namespace brevoria;

namespace {

// A few rows in every section.
void seed() {
    test::TestDatabase& db = shots::database();
    const QStringList customers[] = {
        {"C001", "Adriatic Trade d.o.o.", "Obala 12", "21000", "Split", "Croatia", "12345678901"},
        {"C002", "Northwind Supplies", "14 Harbour Rd", "02110", "Boston", "USA", "US-99812"},
        {"C003", "Lindqvist AB", "Storgatan 3", "11122", "Stockholm", "Sweden", "SE556677"},
    };
    for (const QStringList& c : customers)
        db.insert("Customers",
                  {"Code", "Name", "Street", "Postcode", "City", "Country", "IDN", "Active"},
                  c + QStringList{"1"});
    // Each product row is completed with "1" for Active.
    const QStringList items[] = {
        {"P-100", "Office chair", "120.00", "25", "150.00", "$", "Ergonomic, black"},
        {"P-200", "Desk lamp", "24.00", "25", "30.00", "$", "LED, warm white"},
        {"P-300", "Consulting hour", "80.00", "25", "100.00", "$", "On site"},
        {"P-400", "Paper A4 (500)", "4.40", "25", "5.50", "$", "80 g/m2"},
    };
    for (const QStringList& i : items)
        db.insert(
            "items",
            {"Code", "Name", "NetPrice", "Tax", "GrossPrice", "Currency", "Description", "Active"},
            i + QStringList{"1"});
    db.insert("Tax", {"Name", "Value", "Active"}, {"VAT 25%", "25", "1"});
    db.insert("Signatures", {"Signature", "FName", "LName", "Active"},
              {"Ana Horvat", "Ana", "Horvat", "1"});
    // Three headers have kind 1 and two have kind 2. The number "1/2026" is reused across the
    // kinds. Customers and payment methods are referred to by the numbers 1 to 3.
    const test::DocumentHeader documents[] = {
        {.no = "1/2026",
         .date = "12/1/2026",
         .due = "12/15/2026",
         .customer = 1,
         .paymentMethod = 1,
         .kind = 1},
        {.no = "2/2026",
         .date = "12/3/2026",
         .due = "12/17/2026",
         .customer = 2,
         .paymentMethod = 2,
         .kind = 1},
        {.no = "3/2026",
         .date = "12/9/2026",
         .due = "12/23/2026",
         .customer = 3,
         .paymentMethod = 1,
         .kind = 1},
        {.no = "1/2026",
         .date = "12/2/2026",
         .due = "12/31/2026",
         .customer = 2,
         .paymentMethod = 3,
         .kind = 2},
        {.no = "2/2026",
         .date = "12/10/2026",
         .due = "1/9/2027",
         .customer = 1,
         .paymentMethod = 1,
         .kind = 2},
    };
    for (const test::DocumentHeader& d : documents) {
        const int id = test::insertDocument(db, d);
        for (int line = 1; line <= 3; ++line)
            test::insertLine(db, id,
                             {.no = QString::number(line),
                              .product = "Item",
                              .total = QString::number(id * 100 + line * 12.5, 'f', 2)});
    }
}

// With a key, the window is resized first so the section lays out at the saved size. The click's
// events are then processed before saving. With an empty key, the welcome screen is saved straight
// away.
void mainWindow(const QString& key, const QString& file) {
    seed();
    start window;
    if (!key.isEmpty()) {
        window.resize(1280, 800);
        View::find(key)->button()->click();
        QApplication::processEvents();
    }
    shots::save(&window, file, QSize(1280, 800));
}

const shots::Registration welcome("main-welcome", [] { mainWindow(QString(), "main-welcome"); });
const shots::Registration offers("main-offers", [] { mainWindow("Offers", "main-offers"); });
const shots::Registration invoices("main-invoices",
                                   [] { mainWindow("Invoices", "main-invoices"); });
const shots::Registration products("main-products",
                                   [] { mainWindow("Products", "main-products"); });
const shots::Registration customers("main-customers",
                                    [] { mainWindow("Customers", "main-customers"); });
const shots::Registration payment("main-paymentmethods",
                                  [] { mainWindow("PaymentMethods", "main-paymentmethods"); });
const shots::Registration signatures("main-signatures",
                                     [] { mainWindow("Signatures", "main-signatures"); });
const shots::Registration tax("main-tax", [] { mainWindow("Tax", "main-tax"); });
// NewJFrame is saved at its own size, without any seeding.
const shots::Registration prototype("prototype-newjframe", [] {
    NewJFrame frame;
    shots::save(&frame, "prototype-newjframe");
});

} // namespace
