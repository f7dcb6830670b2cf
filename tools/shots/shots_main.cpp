#include "ShotRegistry.h"

#include "app/NewJFrame.h"
#include "app/View.h"
#include "app/frmData.h"
#include "app/start.h"
#include "controls/MyMenuButton.h"
#include "db/_sql.h"

#include <QApplication>
#include <QStringList>

using namespace brevoria;

namespace {

void insert(const QString& table, const QStringList& columns, const QStringList& values) {
    _sql().InesrtUpdateData(table, columns, values, QStringLiteral("INSERT"), QString());
}

// A few rows in every section.
void seed() {
    const QStringList customers[] = {
        {"C001", "Adriatic Trade d.o.o.", "Obala 12", "21000", "Split", "Croatia", "12345678901"},
        {"C002", "Northwind Supplies", "14 Harbour Rd", "02110", "Boston", "USA", "US-99812"},
        {"C003", "Lindqvist AB", "Storgatan 3", "11122", "Stockholm", "Sweden", "SE556677"},
    };
    for (const QStringList& c : customers)
        insert("Customers",
               {"Code", "Name", "Street", "Postcode", "City", "Country", "IDN", "Active"},
               c + QStringList{"1"});
    const QStringList items[] = {
        {"P-100", "Office chair", "120.00", "25", "150.00", "$", "Ergonomic, black"},
        {"P-200", "Desk lamp", "24.00", "25", "30.00", "$", "LED, warm white"},
        {"P-300", "Consulting hour", "80.00", "25", "100.00", "$", "On site"},
        {"P-400", "Paper A4 (500)", "4.40", "25", "5.50", "$", "80 g/m2"},
    };
    for (const QStringList& i : items)
        insert(
            "items",
            {"Code", "Name", "NetPrice", "Tax", "GrossPrice", "Currency", "Description", "Active"},
            i + QStringList{"1"});
    insert("Tax", {"Name", "Value", "Active"}, {"VAT 25%", "25", "1"});
    insert("Signatures", {"Signature", "FName", "LName", "Active"},
           {"Ana Horvat", "Ana", "Horvat", "1"});
    const QStringList documents[] = {
        {"1/2026", "12/1/2026", "12/15/2026", "1", "1", "1"},
        {"2/2026", "12/3/2026", "12/17/2026", "2", "2", "1"},
        {"3/2026", "12/9/2026", "12/23/2026", "3", "1", "1"},
        {"1/2026", "12/2/2026", "12/31/2026", "2", "3", "2"},
        {"2/2026", "12/10/2026", "1/9/2027", "1", "1", "2"},
    };
    int id = 0;
    for (const QStringList& d : documents) {
        insert("InvoicesZ",
               {"No", "Date", "Date2", "IDCustomer", "IDPMethod", "Dok", "Active", "IDSignature"},
               d + QStringList{"1", "1"});
        ++id;
        for (int line = 1; line <= 3; ++line)
            insert("InvoicesS", {"IDZ", "No", "Product", "Total", "Active"},
                   {QString::number(id), QString::number(line), "Item",
                    QString::number(id * 100 + line * 12.5, 'f', 2), "1"});
    }
}

void mainWindow(const QString& key, const QString& file) {
    seed();
    start window;
    if (!key.isEmpty()) {
        window.resize(1280, 800);
        (*View::find(key)->button)->click();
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
const shots::Registration prototype("prototype-newjframe", [] {
    NewJFrame frame;
    shots::save(&frame, "prototype-newjframe");
});

} // namespace
