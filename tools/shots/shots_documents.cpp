// Pictures of the invoice and offer editor: a new invoice, a stored offer
// with its lines, a line being edited, and the widened grid.
#include "ShotRegistry.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"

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

// Customers, products and an offer of three lines; returns the offer's ID.
int seed() {
    // The line values below refer to products as 1, 2 and 3, in the order they are inserted here.
    test::TestDatabase& db = shots::database();
    db.insert("Customers", {"Code", "Name", "City", "Active"},
              {"C001", "Adriatic Trade d.o.o.", "Split", "1"});
    db.insert("Customers", {"Code", "Name", "City", "Active"},
              {"C002", "Baltic Supply", "Riga", "1"});
    // Each product lists Code, Name, NetPrice and Tax, and "1" is appended for Active.
    const QList<QStringList> products = {{"P-100", "Office chair", "120", "25"},
                                         {"P-200", "Standing desk", "480.5", "25"},
                                         {"S-10", "Assembly service", "35", "13"}};
    for (const QStringList& p : products)
        db.insert("items", {"Code", "Name", "NetPrice", "Tax", "Active"}, p + QStringList{"1"});
    return test::insertDocument(db,
                                {.no = "17", .date = "12/01/2026", .due = "12/31/2026", .kind = 2},
                                {{.no = "1",
                                  .idProduct = "1",
                                  .product = "Office chair",
                                  .quantity = "4",
                                  .price = "120",
                                  .amount = "480",
                                  .discP = "10",
                                  .disc = "48",
                                  .subTotal = "432",
                                  .tax = "108",
                                  .total = "540",
                                  .taxP = "25"},
                                 {.no = "2",
                                  .idProduct = "2",
                                  .product = "Standing desk",
                                  .quantity = "2",
                                  .price = "480.5",
                                  .amount = "961",
                                  .discP = "0",
                                  .disc = "0",
                                  .subTotal = "961",
                                  .tax = "240.25",
                                  .total = "1201.25",
                                  .taxP = "25"},
                                 {.no = "3",
                                  .idProduct = "3",
                                  .product = "Assembly service",
                                  .quantity = "3",
                                  .price = "35",
                                  .amount = "105",
                                  .discP = "0",
                                  .disc = "0",
                                  .subTotal = "105",
                                  .tax = "13.65",
                                  .total = "118.65",
                                  .taxP = "13"}});
}

// Loads the theme and parameters, then sets the dialog's static action, ID and iDok (2 for
// "UPDATE", 1 otherwise) before constructing it. The dialog is shown with WA_DontShowOnScreen and
// events are processed, so layout settles before act touches its widgets.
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

// Seeds the data but throws away the offer ID, and opens the dialog in "INSERT" mode with ID 0.
const shots::Registration empty(QStringLiteral("frmAddInvoice-empty"), [] {
    seed();
    shoot(QStringLiteral("frmAddInvoice-empty"), QStringLiteral("INSERT"), 0);
});

const shots::Registration lines(QStringLiteral("frmAddInvoice-lines"), [] {
    shoot(QStringLiteral("frmAddInvoice-lines"), QStringLiteral("UPDATE"), seed());
});

// Double-clicks the cell at row 1, column 1 of the grid named tbl. It then presses Ctrl+A in the
// field tbQuant and types "3", so the field's text is replaced while the picture is taken.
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

// Clicks the button named btnRasiri before the dialog is saved.
const shots::Registration wide(QStringLiteral("frmAddInvoice-wide"), [] {
    shoot(
        QStringLiteral("frmAddInvoice-wide"), QStringLiteral("UPDATE"), seed(),
        [](frmAddInvoice& d) { d.findChild<QPushButton*>(QStringLiteral("btnRasiri"))->click(); });
});

} // namespace
