// Pictures of the invoice and offer editor: a new invoice, a stored offer
// with its lines, a line being edited, and the widened grid.
#include "ShotRegistry.h"

#include "base/_var.h"
#include "config/Theme.h"
#include "controls/ColorTable.h"
#include "documents/frmAddInvoice.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>

using namespace brevoria;

namespace {

using shots::insert;

// Customers, products and an offer of three lines; returns the offer's ID.
int seed() {
    insert("Customers", {"Code", "Name", "City", "Active"},
           {"C001", "Adriatic Trade d.o.o.", "Split", "1"});
    insert("Customers", {"Code", "Name", "City", "Active"}, {"C002", "Baltic Supply", "Riga", "1"});
    const QList<QStringList> products = {{"P-100", "Office chair", "120", "25"},
                                         {"P-200", "Standing desk", "480.5", "25"},
                                         {"S-10", "Assembly service", "35", "13"}};
    for (const QStringList& p : products)
        insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"}, p + QStringList{"1"});
    const int offer =
        insert("InvoicesZ",
               {"No", "Date", "Date2", "IDCustomer", "IDPMethod", "Active", "IDSignature", "Dok"},
               {"17", "12/01/2026", "12/31/2026", "1", "1", "1", "1", "2"});
    const QList<QStringList> lines = {
        {"1", "1", "Office chair", "4", "120", "480", "10", "48", "432", "108", "540", "25"},
        {"2", "2", "Standing desk", "2", "480.5", "961", "0", "0", "961", "240.25", "1201.25",
         "25"},
        {"3", "3", "Assembly service", "3", "35", "105", "0", "0", "105", "13.65", "118.65", "13"}};
    for (const QStringList& l : lines)
        insert("InvoicesS",
               {"IDZ", "No", "IDProduct", "Product", "Quantity", "Price", "Amount", "DiscP", "Disc",
                "SubTotal", "Tax", "Total", "TaxP", "Active"},
               QStringList{QString::number(offer)} + l + QStringList{"1"});
    return offer;
}

void shoot(const QString& name, const QString& action, int id,
           const std::function<void(frmAddInvoice&)>& act = {}) {
    Theme().UcitajTheme();
    _var::UcitajParametre();
    frmAddInvoice::psActionSQL = action;
    frmAddInvoice::piID = id;
    frmAddInvoice::iDok = action == QLatin1String("UPDATE") ? 2 : 1;
    frmAddInvoice dialog(nullptr, true);
    dialog.setAttribute(Qt::WA_DontShowOnScreen, true);
    dialog.show();
    QApplication::processEvents();
    if (act)
        act(dialog);
    shots::save(&dialog, name);
}

const shots::Registration empty(QStringLiteral("frmAddInvoice-empty"), [] {
    seed();
    shoot(QStringLiteral("frmAddInvoice-empty"), QStringLiteral("INSERT"), 0);
});

const shots::Registration lines(QStringLiteral("frmAddInvoice-lines"), [] {
    shoot(QStringLiteral("frmAddInvoice-lines"), QStringLiteral("UPDATE"), seed());
});

const shots::Registration editing(QStringLiteral("frmAddInvoice-editing"), [] {
    shoot(QStringLiteral("frmAddInvoice-editing"), QStringLiteral("UPDATE"), seed(),
          [](frmAddInvoice& d) {
              auto* grid = d.findChild<ColorTable*>(QStringLiteral("tbl"));
              QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                                 grid->visualRect(grid->model()->index(1, 1)).center());
              auto* quantity = d.findChild<QLineEdit*>(QStringLiteral("tbQuant"));
              QTest::keyClick(quantity, Qt::Key_A, Qt::ControlModifier);
              QTest::keyClicks(quantity, QStringLiteral("3"));
          });
});

const shots::Registration wide(QStringLiteral("frmAddInvoice-wide"), [] {
    shoot(
        QStringLiteral("frmAddInvoice-wide"), QStringLiteral("UPDATE"), seed(),
        [](frmAddInvoice& d) { d.findChild<QPushButton*>(QStringLiteral("btnRasiri"))->click(); });
});

} // namespace
