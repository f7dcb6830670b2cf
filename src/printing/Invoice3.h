#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace brevoria {

// The invoice and offer rendering: header block, customer, lines, tax
// groups, totals and signature of one document.
class Invoice3 {
public:
    Invoice3() = delete;

    // Tax groups of the last rendered document, lowest rate first: the rate's
    // stored text and its summed tax (two decimals, no currency).
    static inline QStringList lsTaxesNames;
    static inline QStringList lsTaxesValues;

    // The document's HTML text. kind 1 is an invoice, 2 an offer; any other
    // kind gets no title. Throws DatabaseError when a read finds no row or
    // fails (a NULL customer, payment method or signature included).
    static QString html(int documentId, int kind);
    // Renders the document, then opens it in a new maximised preview; on an
    // error nothing opens and the error goes to the caller.
    static void PreviewInvoice3(int documentId, int kind);
    // Fills the two tax lists for the document. Throws DatabaseError.
    static void GetTaxes(int documentId);
    // The line table of a document's rows (No, Product, Quantity, Price,
    // Discount, Amount) with the record texts escaped.
    static QString lineTable(QList<QVariantList> rows, const QString& headerColor);
    // The signature as printed: line breaks become "<br>", blanks "&nbsp;".
    static QString signatureHtml(const QString& escapedSignature);
};

} // namespace brevoria
