/*
 * Renders a second sample invoice. Its number and dates come from the InvoicesZ header row, the
 * receiving party from the Customers row that header references, and the lines from InvoicesS,
 * while the sending party is fixed text. Every single-field read goes through field(), which
 * selects one column of the row with the given ID. The text is wrapped in Invoice1's head and
 * foot, and PreviewInvoice2 hands it to PR::open.
 */
#include "printing/Invoice2.h"

#include "base/DatabaseError.h"
#include "base/func.h"
#include "db/conn.h"
#include "printing/Invoice1.h"
#include "printing/Invoice3.h"
#include "printing/PR.h"
#include "printing/prc.h"

#include <QLocale>
#include <utility>

namespace brevoria {

namespace {
// The row's ID is bound as a parameter, never pasted into the filter text. An empty result is what
// the customer check below treats as NULL.
std::optional<QString> field(const QString& table, const QString& column, const QString& id) {
    return conn::VratiPoljeBaza(table, column, QStringLiteral(" WHERE ID = ?"), {id});
}
} // namespace

QString Invoice2::html(int documentId) {
    const QString id = QString::number(documentId);
    const QString header = QStringLiteral("InvoicesZ");
    QString html = Invoice1::lsRacunStart1();
    html += prc::Center(prc::FontH1Text(QStringLiteral("Invoice No. :") +
                                        prc::escape(field(header, QStringLiteral("No"), id))));
    html += prc::NewLine();
    html += prc::Right(prc::FontH3Text(QStringLiteral("Date: ") +
                                       prc::escape(field(header, QStringLiteral("Date"), id))));
    html += prc::Right(prc::FontH3Text(QStringLiteral("Due Date: ") +
                                       prc::escape(field(header, QStringLiteral("Date2"), id))));
    html += prc::NewLine();
    // The customer ID must be present before any Customers lookup. An empty one stops the render
    // with DatabaseError rather than querying with no key.
    const std::optional<QString> customer = field(header, QStringLiteral("IDCustomer"), id);
    if (!customer)
        throw DatabaseError(QStringLiteral("InvoicesZ IDCustomer is NULL"));
    const QString customers = QStringLiteral("Customers");
    // Captures customer by reference, and each call is a separate one-column query on the same
    // customer row, with its result escaped.
    const auto customerField = [&](const char* column) {
        return prc::escape(field(customers, QString::fromLatin1(column), *customer));
    };
    const QString name = customerField("Name");
    const QString street = customerField("Street");
    const QString postCode = customerField("PostCode");
    const QString city = customerField("City");
    const QString idn = customerField("IDN");
    const QString from = prc::Left(prc::FontH2Text(QStringLiteral("From:"))) +
                         prc::Left(prc::FontS3Text(QStringLiteral("Name"))) +
                         prc::Left(prc::FontH3Text(QStringLiteral("Address"))) +
                         prc::Left(prc::FontH3Text(QStringLiteral("Phone: 123/123-4568")));
    const QString to = prc::Left(prc::FontH2Text(QStringLiteral("To:"))) +
                       prc::Left(prc::FontH3Text(name)) + prc::Left(prc::FontH3Text(street)) +
                       prc::Left(prc::FontH3Text(postCode + QStringLiteral(", ") + city)) +
                       prc::Left(prc::FontH3Text(QStringLiteral("ID Code:") + idn));
    const QString yellow = QStringLiteral("#FFF8C6");
    // Both party panels get the same fill and share one full-width two-column table, sender on the
    // left.
    html += prc::Tablica2Kolone(prc::ColorPanel(from, yellow), prc::ColorPanel(to, yellow),
                                QStringLiteral("100%"));
    html += prc::NewLine() + prc::NewLine();
    // The totals are statics that outlive a call, so each render starts them from zero.
    ldSubTotalReport = 0.0;
    ldTaxReport = 0.0;
    QList<QVariantList> rows;
    conn::PopulateTableVector(rows,
                              QStringLiteral("Select No, Product, Quantity, Price, DiscP, "
                                             "SubTotal, Tax from InvoicesS WHERE Active = '1' "
                                             "AND IDZ = ?"),
                              {id});
    // The rows are moved into Invoice3's line table, which supplies the same six titles and widths
    // as the real invoice and uses this sample's header colour.
    html += Invoice3::lineTable(std::move(rows), QStringLiteral("#ccffba"));
    const QLocale locale;
    // Amounts are formatted to two decimals in the default QLocale; TOTAL is the sum of the two
    // statics.
    html += prc::Right(prc::FontH2Text(QStringLiteral("SUB TOTAL:&nbsp;&nbsp;&nbsp; ") +
                                       func::twoDecimals(ldSubTotalReport, locale)));
    html += prc::Right(prc::FontH2Text(QStringLiteral("TAX(25%):&nbsp;&nbsp;&nbsp;&nbsp;&nbsp; ") +
                                       func::twoDecimals(ldTaxReport, locale)));
    html += prc::Right(prc::FontH2Text(QStringLiteral("TOTAL: &nbsp;&nbsp;  ") +
                                       func::twoDecimals(ldSubTotalReport + ldTaxReport, locale)));
    html += prc::NewLine();
    // The closing row puts prc::Line in each of two full-width columns.
    html += prc::Tablica2Kolone(prc::Line(), prc::Line(), QStringLiteral("100%"));
    html += Invoice1::lsRacunStart2();
    return html;
}

void Invoice2::PreviewInvoice2(int documentId) {
    PR::open(html(documentId));
}

} // namespace brevoria
