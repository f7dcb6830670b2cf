/*
 * Renders an invoice or offer from one InvoicesZ header row: title, dates, payment method,
 * customer, active InvoicesS lines, tax groups by rate, totals and signer. Single columns are read
 * through field(). A reference that must lead to another row goes through reference(), which
 * throws when it is NULL. html() clears the static tax lists and GetTaxes refills them, so they
 * describe only the latest render. The result is wrapped in Invoice1's head and foot, and
 * PreviewInvoice3 opens it.
 */
#include "printing/Invoice3.h"

#include "base/DatabaseError.h"
#include "base/_var.h"
#include "base/func.h"
#include "db/SqlConnection.h"
#include "db/SqlStatement.h"
#include "db/conn.h"
#include "printing/HeaderBlock.h"
#include "printing/Invoice1.h"
#include "printing/PR.h"
#include "printing/prc.h"

#include <QLocale>
#include <utility>

namespace brevoria {

namespace {
// The filter shared by every one-column lookup here, binding the row's ID as a parameter.
const QString kById = QStringLiteral(" WHERE ID = ?");

std::optional<QString> field(const QString& table, const QString& column, const QString& id) {
    return conn::VratiPoljeBaza(table, column, kById, {id});
}

// A reference that must name a row: a NULL one has nothing to read.
QString reference(const QString& column, const QString& documentId) {
    const std::optional<QString> id = field(QStringLiteral("InvoicesZ"), column, documentId);
    if (!id)
        throw DatabaseError(QStringLiteral("InvoicesZ ") + column + QStringLiteral(" is NULL"));
    return *id;
}

// The value in two decimals in the default locale, then a blank, then the configured currency text
// as prc::orNull gives it.
QString amount(double value) {
    return func::twoDecimals(value, QLocale()) + QLatin1Char(' ') + prc::orNull(_var::psCurrency);
}
} // namespace

QString Invoice3::lineTable(QList<QVariantList> rows, const QString& headerColor) {
    QStringList titles;
    for (const char* t : {"No", "Product", "Quantity", "Price", "Discount", "Amount"})
        titles << prc::FontBold(QString::fromLatin1(t));
    // The widths are per column in title order, with Product taking by far the largest.
    return prc::TablicaPodaci(prc::escapeTexts(std::move(rows)), titles, headerColor,
                              {5, 67, 12, 12, 12, 12});
}

// The input must already be escaped, since the tags added here stay live markup. Newlines are
// replaced before blanks, and the added "<br>\n" holds no blank, so the second pass leaves it
// alone. For example, "A B\nC" becomes "A&nbsp;B<br>\nC".
QString Invoice3::signatureHtml(const QString& escapedSignature) {
    QString text = escapedSignature;
    text.replace(QLatin1String("\n"), QLatin1String("<br>\n"));
    text.replace(QLatin1String(" "), QLatin1String("&nbsp;"));
    return text;
}

QString Invoice3::html(int documentId, int kind) {
    // The lists are cleared first because GetTaxes only appends, and both lists are static across
    // renders.
    lsTaxesNames.clear();
    lsTaxesValues.clear();
    const QString id = QString::number(documentId);
    const QString header = QStringLiteral("InvoicesZ");

    QString title;
    // Only kinds 1 and 2 read the number, so any other kind leaves the title empty and the right
    // column starts with the break.
    if (kind == 1 || kind == 2) {
        const QString no = prc::escape(field(header, QStringLiteral("No"), id));
        // The numbering texts are the user's own HTML, pasted as they are.
        title = kind == 1 ? prc::orNull(_var::psInvText) + no + prc::orNull(_var::psInvSufix)
                          : prc::orNull(_var::psOffText) + no + prc::orNull(_var::psOffSufix);
        title = prc::Left(prc::FontH1Text(title));
    }
    const QString date = prc::escape(field(header, QStringLiteral("Date"), id));
    const QString date2 = prc::escape(field(header, QStringLiteral("Date2"), id));
    // A NULL IDPMethod throws here, before any HTML is composed, so nothing partial is returned.
    const QString method =
        prc::escape(field(QStringLiteral("PaymentMethods"), QStringLiteral("Name"),
                          reference(QStringLiteral("IDPMethod"), id)));
    const QString right = title + QStringLiteral("<br>\n") +
                          prc::Left(prc::FontH3Text(QStringLiteral("Date: ") + date)) +
                          prc::Left(prc::FontH3Text(QStringLiteral("Due Date: ") + date2)) +
                          prc::Left(prc::FontH3Text(QStringLiteral("Payment method: ") + method)) +
                          QStringLiteral("<br>\n");

    // The left column is the header block, the right column holds the title, dates and payment
    // method, and a rule follows.
    QString html = Invoice1::lsRacunStart3() +
                   prc::Tablica2Kolone(HeaderBlock::read(), right, QStringLiteral("100%")) +
                   QStringLiteral("<hr>\n");

    const QString customer = reference(QStringLiteral("IDCustomer"), id);
    const QString customers = QStringLiteral("Customers");
    const auto customerField = [&](const char* column) {
        return prc::escape(field(customers, QString::fromLatin1(column), customer));
    };
    const QString name = customerField("Name");
    const QString street = customerField("Street");
    const QString postCode = customerField("PostCode");
    const QString city = customerField("City");
    const QString idn = customerField("IDN");
    html += prc::FontBold(prc::Left(prc::FontH2Text(QStringLiteral("To:")))) +
            prc::Left(prc::FontH3Text(name)) + prc::Left(prc::FontH3Text(street)) +
            prc::Left(prc::FontH3Text(postCode + QStringLiteral(", ") + city)) +
            prc::Left(prc::FontH3Text(QStringLiteral("ID Code:") + idn));
    html += QStringLiteral("<br>\n");

    QList<QVariantList> rows;
    conn::PopulateTableVector(rows,
                              QStringLiteral("Select No, Product, Quantity, Price, DiscP, "
                                             "SubTotal, Tax, TaxP from InvoicesS WHERE Active = "
                                             "'1' AND IDZ = ?"),
                              {id});
    // The totals are taken from conn's report fields right after the rows are read and before the
    // rows are moved into the table.
    const double subTotal = conn::ldSubTotalReport;
    const double tax = conn::ldTaxReport;
    html += lineTable(std::move(rows), QStringLiteral("#f2f2f2"));

    // GetTaxes refills the lists, and the loop pairs them by index. With lines at rates 5 and 25,
    // two rows, "Tax (5%):" and "Tax (25%):", sit between SUB TOTAL and TOTAL TAX. value(i) gives
    // an empty text if the values list is shorter.
    GetTaxes(documentId);
    // One row per total: a label in a cell of its own beside its amount's
    // would slip a line against it as soon as an amount wrapped.
    QStringList labels{prc::Right(prc::FontH3Text(QStringLiteral("SUB TOTAL:")))};
    QStringList amounts{prc::Right(prc::FontH3Text(amount(subTotal)))};
    for (qsizetype i = 0; i < lsTaxesNames.size(); ++i) {
        labels << prc::Right(
            prc::FontH3Text(QStringLiteral("Tax (") + lsTaxesNames[i] + QStringLiteral("%):")));
        amounts << prc::Right(prc::FontH3Text(lsTaxesValues.value(i) + QLatin1Char(' ') +
                                              prc::orNull(_var::psCurrency)));
    }
    labels << prc::Right(prc::FontH3Text(QStringLiteral("TOTAL TAX:")));
    amounts << prc::Right(prc::FontH3Text(amount(tax)));
    labels << prc::Right(prc::FontH2Text(QStringLiteral("TOTAL:")));
    amounts << prc::Right(prc::FontH2Text(amount(subTotal + tax)));
    const QString shade = QStringLiteral("#f2f2f2");
    // The labels and amounts become rows of a 40%-wide two-column table, each column half of it,
    // set against the right edge.
    html += prc::Right(prc::Tablica2KoloneRedovi(labels, amounts, QStringLiteral("40%"), shade,
                                                 QStringLiteral("50%"), QStringLiteral("50%")));
    html += QStringLiteral("<br>\n");

    // A NULL IDSignature throws, so a document without a signer cannot be rendered.
    const QString signature = reference(QStringLiteral("IDSignature"), id);
    const QString signatures = QStringLiteral("Signatures");
    // The column argument is an SQL expression joining last and first name with a blank, and
    // field() uses it as the selected column.
    const QString signer =
        prc::escape(field(signatures, QStringLiteral("LName || ' ' || FName"), signature));
    const QString text =
        signatureHtml(prc::escape(field(signatures, QStringLiteral("Signature"), signature)));
    html += prc::Left(prc::FontH3Text(signer)) + QStringLiteral("<br>\n") +
            prc::Left(prc::FontH3Text(text));
    html += Invoice1::lsRacunStart2();
    return html;
}

void Invoice3::PreviewInvoice3(int documentId, int kind) {
    PR::open(html(documentId, kind));
}

void Invoice3::GetTaxes(int documentId) {
    // The statement appends one name and value pair per TaxP group, in ascending rate order.
    // MIN(TaxP) is simply the group's rate, column 1, and SUM(Tax) is column 0. Called alone, it
    // adds to whatever the lists already hold.
    SqlConnection db(conn::database());
    SqlStatement statement(db, QStringLiteral("Select SUM(Tax), MIN(TaxP)  from InvoicesS WHERE "
                                              "Active = '1' AND IDZ = ? GROUP BY TaxP ORDER BY "
                                              "TaxP"));
    statement.bindTexts({QString::number(documentId)});
    const QLocale locale;
    while (statement.next()) {
        lsTaxesNames.append(statement.text(1));
        // A NULL sum (no stored tax) counts as zero.
        lsTaxesValues.append(func::twoDecimals(statement.value(0).toDouble(), locale));
    }
}

} // namespace brevoria
