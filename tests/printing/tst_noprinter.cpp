/*
 * Checks that pressing print in the preview window, on a machine with no default printer, writes
 * exactly one line to the printer's error stream, opens no modal dialog and leaves the window
 * shown; main hides every printer before the application starts.
 */
#include "TestDatabase.h"
#include "controls/jtButton.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/PR.h"

#include <QApplication>
#include <QDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <sstream>

using namespace brevoria;

// Print on a machine without a default printer.
class tst_noprinter : public QObject {
    Q_OBJECT
private slots:
    void writesOneLineAndOpensNoDialog();
};

void tst_noprinter::writesOneLineAndOpensNoDialog() {
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    test::TestDatabase db;
    std::ostringstream errors;
    // Redirected before the click so the error line is captured, and reset to nullptr after the
    // wait, before errors is destroyed.
    EditorPanePrinter::errorStream = &errors;
    PR window;
    window.AddText(HtmlView(QStringLiteral("<p>One page</p>")));
    window.show();
    int dialogs = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            ++dialogs;
    });
    // Polls every 5 ms through the 50 ms wait, so a dialog that stays open counts on each poll;
    // any dialog makes the count nonzero.
    watch.start(5);
    QTest::mouseClick(window.btnPrint, Qt::LeftButton);
    QTest::qWait(50);
    EditorPanePrinter::errorStream = nullptr;
    const std::string text = errors.str();
    QCOMPARE(std::count(text.begin(), text.end(), '\n'), 1);
    QCOMPARE(dialogs, 0);
    QVERIFY(window.isVisible());
}

int main(int argc, char** argv) {
    // A scheduler that is not there: no destination, whatever the machine has.
    QTemporaryDir dir;
    qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("none.sock")).toLocal8Bit());
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    QApplication app(argc, argv);
    tst_noprinter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_noprinter.moc"
