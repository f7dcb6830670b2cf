/*
 * Builds the head and foot that every printed document is wrapped in, plus a sample invoice whose
 * number, dates and parties are fixed text and whose line table alone comes from the database. The
 * head is composed once from a fixed table style sheet and prc's font style, and it ends with an
 * opened body. The foot closes the body and the document, so callers must append head, content and
 * foot in that order. html(documentId) assembles the sample from prc's formatting helpers, and
 * PreviewInvoice1 passes the finished text to PR::open.
 */
#include "printing/Invoice1.h"

#include "db/conn.h"
#include "printing/PR.h"
#include "printing/prc.h"

#include <utility>

namespace brevoria {

// The table rules all hang off the CSSTableGenerator class, so they style only elements carrying
// that class. A table's first row gets the bold centred heading look, and the last row and last
// column drop their outer borders. Because the string is a function-local static, the returned
// reference stays valid for the rest of the program.
const QString& Invoice1::lsRacunStart3() {
    // Composed on first use from prc's style, never at namespace scope: the
    // order in which files initialise their statics is not defined.
    static const QString head =
        QStringLiteral("<!doctype html>\n<html lang=\"en\">\n  <head>\n    <meta "
                       "charset=\"UTF-8\">\n    <style>\n") +
        QStringLiteral(
            ".CSSTableGenerator {\n\tmargin:0px;padding:0px;\n\twidth:100%;\n       "
            "border-left:1px solid #A8A8A8;\n\tborder-top:1px solid #A8A8A8;\t\n"
            "\t-moz-border-radius-bottomleft:0px;\n\t-webkit-border-bottom-left-radius:0px;\n"
            "\tborder-bottom-left-radius:0px;\n\t\n\t-moz-border-radius-bottomright:0px;\n"
            "\t-webkit-border-bottom-right-radius:0px;\n\tborder-bottom-right-radius:0px;\n\t\n"
            "\t-moz-border-radius-topright:0px;\n\t-webkit-border-top-right-radius:0px;\n"
            "\tborder-top-right-radius:0px;\n\t\n\t-moz-border-radius-topleft:0px;\n"
            "\t-webkit-border-top-left-radius:0px;\n\tborder-top-left-radius:0px;\n}") +
        QStringLiteral(".CSSTableGenerator table{\n    border-collapse: collapse;\n        "
                       "border-spacing: 0;\n\twidth:100%;\n\theight:100%;\n\tmargin:0px;"
                       "padding:0px;\n}") +
        QStringLiteral(".CSSTableGenerator tr:last-child td:last-child {\n"
                       "\t-moz-border-radius-bottomright:0px;\n"
                       "\t-webkit-border-bottom-right-radius:0px;\n"
                       "\tborder-bottom-right-radius:0px;\n}\n") +
        QStringLiteral(".CSSTableGenerator tr:nth-child(even)    { background-color:#ffffff; }") +
        QStringLiteral(".CSSTableGenerator td{\n\tvertical-align:middle;\n\t\n\t\n\tborder:1px "
                       "solid #A8A8A8;\n\tborder-width:0px 1px 1px 0px;\n\ttext-align:left;\n"
                       "\tpadding:2px;\n\tfont-size:6px;\n\tfont-family:Arial;\n"
                       "\tfont-weight:normal;\n\tcolor:#000000;\n}") +
        QStringLiteral(".CSSTableGenerator tr:last-child td{\n\tborder-width:0px 1px 0px 0px;\n}") +
        QStringLiteral(".CSSTableGenerator tr td:last-child{\n\tborder-width:0px 0px 1px 0px;\n}") +
        QStringLiteral(".CSSTableGenerator tr:last-child td:last-child{\n\tborder-width:0px 0px "
                       "0px 0px;\n}\n") +
        QStringLiteral(
            ".CSSTableGenerator tr:first-child td{\n\t\tbackground:-o-linear-gradient(bottom, "
            "#cccccc 5%, #b2b2b2 100%);\tbackground:-webkit-gradient( linear, left top, left "
            "bottom, color-stop(0.05, #cccccc), color-stop(1, #b2b2b2) );\n"
            "\tbackground:-moz-linear-gradient( center top, #cccccc 5%, #b2b2b2 100% );\n"
            "\tfilter:progid:DXImageTransform.Microsoft.gradient(startColorstr=\"#cccccc\", "
            "endColorstr=\"#b2b2b2\");\tbackground: -o-linear-gradient(top,#cccccc,#b2b2b2);\n\n"
            "\tbackground-color:#cccccc;\n\tborder:0px solid #000000;\n\ttext-align:center;\n"
            "\tborder-width:0px 0px 1px 1px;\n\tfont-size:14px;\n\tfont-family:Arial;\n"
            "\tfont-weight:bold;\n\tcolor:#000000;\n}\n") +
        QStringLiteral(
            ".CSSTableGenerator tr:first-child td:first-child{\n\tborder-width:0px 0px 1px 0px;\n"
            "}\n") +
        QStringLiteral("      @import url(https://fonts.googleapis.com/css?family=Bree+Serif);\n") +
        QStringLiteral("      body, h1, h2, h3, h4, h5, h6{\n      font-family: 'Bree Serif', "
                       "serif;\n      }\n") +
        prc::psCSSFontStyle() + QStringLiteral("    </style>\n") + QStringLiteral("  </head>\n") +
        QStringLiteral("  \n") + QStringLiteral("  <body>\n");
    return head;
}

// Forwards to lsRacunStart3, so both names return the very same static string, and a change to one
// head shows up under both names.
const QString& Invoice1::lsRacunStart1() {
    return lsRacunStart3();
}

// The head leaves the body open, so every text started with it must end with this foot, or the
// body and the document stay unclosed.
const QString& Invoice1::lsRacunStart2() {
    static const QString foot = QStringLiteral("  </body>\n</html>");
    return foot;
}

// A second name for the same foot, returning the same static string.
const QString& Invoice1::lsRacunStop3() {
    return lsRacunStart2();
}

// The appends run in visual order: title, rule, dates, party table, due date, line table, foot.
// Every text except the rows is a literal, so two calls with different ids differ only in the line
// table.
QString Invoice1::html(int documentId) {
    QString html = lsRacunStart1();
    html += prc::Right(prc::FontH1Text(QStringLiteral("INVOICE No:01")));
    html += prc::Line();
    html += prc::Right(prc::FontH3Text(QStringLiteral("Invoice Date:01.01.2015")));
    html += prc::Right(prc::FontH3Text(QStringLiteral("Payment due:01.02.2015")));
    html += prc::NewLine();
    // Each party block is a bold label, a break, then H3 lines; the two blocks sit side by side in
    // one full-width two-column table.
    const QString from = prc::FontBold(QStringLiteral("From:")) + prc::NewLine() +
                         prc::FontH3Text(QStringLiteral("Name")) +
                         prc::FontH3Text(QStringLiteral("Address")) +
                         prc::FontH3Text(QStringLiteral("Phone: 123/123-4568"));
    const QString to = prc::FontBold(QStringLiteral("To:")) + prc::NewLine() +
                       prc::FontH3Text(QStringLiteral("Name")) +
                       prc::FontH3Text(QStringLiteral("Address"));
    html += prc::Tablica2Kolone(from, to, QStringLiteral("100%"));
    html += prc::Right(prc::FontH4Text(QStringLiteral("Payment due:01.02.2015")));
    QList<QVariantList> rows;
    // The id is bound as text through the placeholder. Only rows with Active = '1' belonging to
    // this document are read, in the column order that the six titles below follow.
    conn::PopulateTableVector(rows,
                              QStringLiteral("Select No, Product, Quantity, Price, DiscP, "
                                             "SubTotal from InvoicesS WHERE Active = '1' AND "
                                             "IDZ = ?"),
                              {QString::number(documentId)});
    QStringList titles;
    // Six bold titles, one per selected column, matching the six widths passed next.
    for (const char* title : {"No", "Product", "Quantity", "Price", "Discount", "Amount"})
        titles << prc::FontBold(QString::fromLatin1(title));
    // Record texts go through prc::escapeTexts before tabling, and the widths are given per column
    // in title order, with Product getting the largest.
    html += prc::TablicaPodaci(prc::escapeTexts(std::move(rows)), titles, QStringLiteral("#d6d6d6"),
                               {10, 42, 17, 17, 17, 17});
    html += lsRacunStart2();
    return html;
}

void Invoice1::PreviewInvoice1(int documentId) {
    // PR::open runs only after html returns, so a failed read throws to the caller and no preview
    // opens.
    PR::open(html(documentId));
}

} // namespace brevoria
