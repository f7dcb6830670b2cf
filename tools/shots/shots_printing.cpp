/*
 * Takes shots of the print previews and the printing demo. seedInvoice writes logo.png, loads
 * parameters and seeds a customer, a signature and an invoice of generated lines. preview() wraps
 * a report's HTML in an HtmlView, hands it to a PR window and saves it at 1000 by 900.
 * preview-list builds its grid by hand for rpt::html. printapp saves the demo window on both tabs,
 * and printapp-preview shows its PreviewDialog.
 */
#include "ShotRegistry.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"

#include "base/_var.h"
#include "base/func.h"
#include "controls/ColorTable.h"
#include "db/conn.h"
#include "printing/HtmlView.h"
#include "printing/Invoice3.h"
#include "printing/PR.h"
#include "printing/PreviewDialog.h"
#include "printing/PrintApp.h"
#include "printing/rpt.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTabWidget>

using namespace brevoria;

namespace {

// The logo the default settings point at: a small drawn mark.
void drawLogo() {
    // A 100-by-80 transparent image with a circle and a rectangle, saved as logo.png in the
    // current working directory.
    QImage logo(100, 80, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(13, 158, 231));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(10, 5, 70, 70));
    painter.setBrush(QColor(52, 73, 94));
    painter.drawRect(QRectF(40, 20, 50, 40));
    painter.end();
    logo.save(QDir::current().filePath(QStringLiteral("logo.png")));
}

int seedInvoice(int lines) {
    drawLogo();
    _var::UcitajParametre();
    test::TestDatabase& db = shots::database();
    db.insert("Customers", {"Code", "Name", "Street", "PostCode", "City", "IDN", "Active"},
              {"C001", "Adriatic Trade d.o.o.", "Obala 12", "21000", "Split", "12345678901", "1"});
    db.insert("Signatures", {"Signature", "FName", "LName", "Active"},
              {"____________________\nAna Horvat, director", "Ana", "Horvat", "1"});
    const QStringList products = {"Office chair", "Desk lamp", "Consulting hour", "Paper A4 (500)",
                                  "Screws <5mm"};
    QList<test::DocumentLineValues> rows;
    for (int i = 1; i <= lines; ++i) {
        const double price = 10.0 + (i % 7) * 12.5;
        const int rate = i % 3 == 0 ? 10 : 25;
        const double subTotal = price * (1 + i % 4);
        rows.append({.no = QString::number(i),
                     .product = products[i % products.size()],
                     .quantity = QString::number(1 + i % 4),
                     .price = QString::number(price),
                     .discP = "0",
                     .subTotal = QString::number(subTotal),
                     .tax = QString::number(subTotal * rate / 100.0),
                     .total = QString::number(subTotal * (1 + rate / 100.0)),
                     .taxP = QString::number(rate)});
    }
    // Only the number and signature 2 are given; the other header fields keep DocumentHeader's
    // defaults.
    return test::insertDocument(db, {.no = "1/2026", .signature = 2}, rows);
}

void preview(const QString& html, const QString& name) {
    const HtmlView view(html);
    PR window;
    window.AddText(view);
    shots::save(&window, name, QSize(1000, 900));
}

const shots::Registration invoice("preview-invoice", [] {
    const int id = seedInvoice(40);
    preview(Invoice3::html(id, 1), "preview-invoice");
});

const shots::Registration list("preview-list", [] {
    drawLogo();
    ColorTable grid;
    // The ID column gets a zero share, and rows are added one by one through DodajRedUTablicu.
    conn::TablicaStupci(&grid, QStringLiteral("ID;Code;Name;Net price;Tax(%);Description"));
    conn::setWidthAsPercentages(&grid, {0, 0.15, 0.35, 0.15, 0.1, 0.25});
    const QStringList rows[] = {{"1", "P-100", "Office chair", "120.00", "25", "Black"},
                                {"2", "P-200", "Desk lamp", "24.00", "25", "LED"},
                                {"3", "P-300", "Consulting hour", "80.00", "25", "On site"}};
    for (const QStringList& r : rows)
        func::DodajRedUTablicu(&grid, {r[0], r[1], r[2], r[3], r[4], r[5]});
    preview(rpt::html(&grid, QStringLiteral("List of Products")), "preview-list");
});

// The printing demo: its window on the sample page and on the page's source,
// and its preview window.
const shots::Registration printApp("printapp", [] {
    PrintApp window;
    shots::save(&window, "printapp");
    // The same window is saved twice, once before and once after switching to tab 1.
    window.tab->setCurrentIndex(1);
    shots::save(&window, "printapp-source");
});

const shots::Registration printAppPreview("printapp-preview", [] {
    const HtmlView page(PrintApp::samplePage());
    PreviewDialog window(nullptr, page);
    // The dialog lives on the stack, so it must not delete itself when closed.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    shots::save(&window, "printapp-preview");
});

} // namespace
