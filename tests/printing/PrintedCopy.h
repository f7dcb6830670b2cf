#pragma once

// The preview's printed pages as a user sees them: what each page draws,
// read through the printer's public interface only, whatever fits the copy
// to the page; and an invoice to print.

#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/PaintRecorder.h"
#include "base/_var.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/PageMargins.h"
#include "printing/Paper.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextDocument>

namespace brevoria::test {

// A text of the copy as it prints: the marks that let it break left out,
// a no-break space read as a blank.
inline QString printedText(QString text) {
    text.remove(QChar(0x200B));
    text.remove(QChar::LineSeparator);
    return text.replace(QChar::Nbsp, QLatin1Char(' '));
}

// A document with everything the invoice prints: a header text stored with
// the editor's wrapper, a customer with markup in its name and no street,
// lines at 25, 10 and 25 percent and one inactive line.
struct Invoice {
    TestDatabase db;
    int id = 0;
    Invoice() {
        db.exec("UPDATE Settings SET Value = 'C:\\img\\o''brien.png' WHERE Parameter = 'Logo'");
        db.exec("UPDATE Settings SET Value = '<html>  <head>      </head>  <body>    \n<b>ACME</b>"
                "\n  </body></html>' WHERE Parameter = 'InvoiceTo'");
        _var::psInvText = QStringLiteral("Invoice No. :");
        _var::psInvSufix = QStringLiteral("/26");
        _var::psOffText = QStringLiteral("Offer No. :");
        _var::psOffSufix = QString();
        _var::psCurrency = QStringLiteral("$");
        const int customer =
            db.insert("Customers", {"Code", "Name", "PostCode", "City", "IDN", "Active"},
                      {"C1", "Screws <5mm & \"Co\"", "10000", "Zagreb", "12345", "1"});
        const int method = db.insert("PaymentMethods", {"Name", "Active"}, {"Cash", "1"});
        const int signer = db.insert("Signatures", {"FName", "LName", "Signature", "Active"},
                                     {"John", "Doe", "____\nJohn  Doe", "1"});
        id = insertDocument(
            db, {.no = "7", .customer = customer, .paymentMethod = method, .signature = signer});
        line(1, "Screws <5mm", "2", "10", "0", "20", "5", "25", "1");
        line(2, "Nuts", "1", "1234", "10", "1110.6", "111.06", "10", "1");
        line(3, "Bolts", "4", "2.5", "0", "10", "2.5", "25", "1");
        line(4, "Gone", "1", "1", "0", "1", "1", "25", "0");
        db.exec("UPDATE InvoicesS SET Product = NULL WHERE Product = 'Bolts'");
    }
    void line(int no, const char* product, const char* quantity, const char* price,
              const char* discount, const char* subTotal, const char* tax, const char* rate,
              const char* active) {
        insertLine(db, id,
                   {.no = QString::number(no),
                    .product = product,
                    .quantity = quantity,
                    .price = price,
                    .discP = discount,
                    .subTotal = subTotal,
                    .tax = tax,
                    .active = active,
                    .taxP = rate});
    }
};

// One text item a page draws, on the sheet (one unit a point, the sheet's
// top left corner at the origin).
struct DrawnText {
    int page = 0; // from 0
    QString text; // as it reads
    // The size of its letters in points (a size given in pixels counts one
    // point a pixel, as the layout does).
    qreal points = 0;
    // Its advance by its ascent and descent, and the box of its glyphs.
    QRectF bounds;
    QRectF ink;
    // Its baseline's start.
    QPointF origin;
};

// A document as the preview lays it out: its copy at the printable width of
// the paper, by default the current format's with 30-point margins (the
// bottom one 25 points higher for the page numbers).
struct LaidOut {
    HtmlView view;
    PageMargins margins;
    EditorPanePrinter printer;
    explicit LaidOut(const QString& html,
                     const Paper& paper = Paper::forFormat(_var::psPaperFormat),
                     const PageMargins& given = {30, 30, 30, 30})
        : view(html), margins(given), printer(view, paper, margins) {}
    const QTextDocument& document() const { return *printer.document(); }
    qreal width() const { return printer.printableWidth(); }
    // The printable area on the sheet.
    QRectF printable() const {
        return QRectF(printer.getMargins().left, printer.getMargins().top, printer.printableWidth(),
                      printer.printableHeight());
    }
    // What a page draws, in order.
    QList<PaintRecorder::Operation> operationsOf(int page) {
        PaintRecorder recorder;
        QPainter painter(&recorder);
        printer.print(painter, page);
        painter.end();
        return recorder.operations();
    }
    // The text items the pages draw, page by page in the order they are
    // drawn; the page numbers below the printable area aside.
    QList<DrawnText> drawn() {
        static const QRegularExpression pageNumber(QStringLiteral(R"(^Page:\d+ of \d+\s*$)"));
        QList<DrawnText> texts;
        for (int i = 0; i < printer.getNumberOfPages(); ++i)
            for (const PaintRecorder::Operation& op : operationsOf(i)) {
                if (op.text.isEmpty() || pageNumber.match(op.text).hasMatch())
                    continue;
                const qreal points =
                    op.font.pointSizeF() > 0 ? op.font.pointSizeF() : op.font.pixelSize();
                QPainterPath outlines;
                outlines.addText(op.origin, op.font, op.text);
                texts << DrawnText{i,         printedText(op.text),    points,
                                   op.bounds, outlines.boundingRect(), op.origin};
            }
        return texts;
    }
    // The texts the pages draw, each text item once, as it reads.
    QStringList drawnTexts() {
        QStringList texts;
        for (const DrawnText& text : drawn())
            texts << text.text;
        return texts;
    }
    // Where each page prints a pure colour (red, green or blue), one pixel
    // a point: an invalid rectangle on a page without it.
    QList<QRect> inkOf(Qt::GlobalColor colour) {
        const QColor wanted(colour);
        const auto near = [](int a, int b) { return b > 127 ? a > 200 : a < 60; };
        QList<QRect> pages;
        for (int i = 0; i < printer.getNumberOfPages(); ++i) {
            QImage sheet(printer.getPageWidth(), printer.getPageHeight(), QImage::Format_RGB32);
            sheet.fill(Qt::white);
            QPainter painter(&sheet);
            printer.print(painter, i);
            painter.end();
            QRect ink;
            for (int y = 0; y < sheet.height(); ++y)
                for (int x = 0; x < sheet.width(); ++x)
                    if (const QColor c = sheet.pixelColor(x, y); near(c.red(), wanted.red()) &&
                                                                 near(c.green(), wanted.green()) &&
                                                                 near(c.blue(), wanted.blue()))
                        ink |= QRect(x, y, 1, 1);
            pages << ink;
        }
        return pages;
    }
    // What the pages draw past the printable width, whatever the pages'
    // clips would hide: text by its glyphs, any other drawing by its area,
    // the sheet's paper aside. One line for each.
    QStringList drawnPastTheEdges() {
        QStringList past;
        const qreal left = printer.getMargins().left;
        const qreal right = left + printer.printableWidth();
        const QRectF sheet(0, 0, printer.getPageWidth(), printer.getPageHeight());
        for (int i = 0; i < printer.getNumberOfPages(); ++i) {
            PaintRecorder recorder;
            QPainter painter(&recorder);
            printer.print(painter, i);
            painter.end();
            for (const PaintRecorder::Operation& drawn : recorder.operations()) {
                const QRectF area = drawn.text.isEmpty() ? drawn.bounds : recorder.ink(drawn);
                if (area.isEmpty() || area == sheet)
                    continue;
                if (area.left() < left - 0.5 || area.right() > right + 0.5)
                    past << QStringLiteral("page %1, '%2' from %3 to %4")
                                .arg(i + 1)
                                .arg(drawn.text.left(30))
                                .arg(area.left())
                                .arg(area.right());
            }
        }
        return past;
    }
};

} // namespace brevoria::test
