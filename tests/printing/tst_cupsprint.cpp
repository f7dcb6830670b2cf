#include "RunEventLoop.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/_var.h"
#include "controls/jtButton.h"
#include "printing/EditorPanePrinter.h"
#include "printing/Invoice3.h"
#include "printing/PR.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QtTest>

using namespace brevoria;

// Printing through a real printer: the test script sets up a private
// scheduler with a cups-pdf printer for this test alone, made its default,
// which writes into a folder of the printer's name under the one it names.
class tst_cupsprint : public QObject {
    Q_OBJECT
private slots:
    void previewPrintsOnTheDefaultPrinter();
};

void tst_cupsprint::previewPrintsOnTheDefaultPrinter() {
    const QString printers = qEnvironmentVariable("BREVORIA_CUPS_PDF_DIR");
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printers.isEmpty() || printer.isNull())
        QSKIP("no cups-pdf default printer set up (scripts/test sets one up)");
    // Only this test's printer writes here: no other test's file is read.
    const QString out = QDir(printers).filePath(printer.printerName());
    QVERIFY2(QDir(out).exists(), qPrintable(QStringLiteral("no folder %1").arg(out)));
    test::TestDatabase db;
    _var::UcitajParametre();
    db.insert("Customers", {"Code", "Name", "Active"}, {"C1", "Printed customer", "1"});
    QList<test::DocumentLineValues> lines;
    for (int i = 1; i <= 120; ++i)
        lines.append({.no = QString::number(i),
                      .product = QStringLiteral("Product %1").arg(i),
                      .quantity = "1",
                      .price = "10",
                      .discP = "0",
                      .subTotal = "10",
                      .tax = "2.5",
                      .taxP = "25"});
    test::insertDocument(db, {.no = "P-1"}, lines);
    const QStringList before = QDir(out).entryList({"*.pdf"}, QDir::Files);
    PR* window = PR::open(Invoice3::html(1, 1));
    // The pages follow the window through the event loop.
    QVERIFY(test::runEventLoopUntil([window] { return window->pnlPreview != nullptr; }));
    const int pages = window->pnlPreview->getNumberOfPages();
    QVERIFY(pages >= 2);
    QTest::mouseClick(window->btnPrint, Qt::LeftButton);
    window->close();
    // cups-pdf writes the file once the job has gone through the filters.
    QString written;
    QElapsedTimer clock;
    clock.start();
    while (written.isEmpty() && clock.elapsed() < 90000) {
        QTest::qWait(250);
        for (const QString& name : QDir(out).entryList({"*.pdf"}, QDir::Files))
            if (!before.contains(name))
                written = QDir(out).filePath(name);
    }
    QVERIFY2(!written.isEmpty(), "no PDF from the printer within 90 seconds");
    // The file appears before cups-pdf has finished writing it.
    QByteArray data;
    while (clock.elapsed() < 100000) {
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        data = file.readAll();
        if (data.trimmed().endsWith("%%EOF"))
            break;
        QTest::qWait(250);
    }
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page\\b"));
    QCOMPARE(int(QString::fromLatin1(data).count(page)), pages);
}

QTEST_MAIN(tst_cupsprint)
#include "tst_cupsprint.moc"
