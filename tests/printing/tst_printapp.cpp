#include "printing/EditorPanePrinter.h"
#include "printing/PreviewDialog.h"
#include "printing/PrintApp.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

using namespace brevoria;

namespace {
QList<PreviewDialog*> previews() {
    QList<PreviewDialog*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<PreviewDialog*>(w); p && !p->isHidden())
            found << p;
    return found;
}
} // namespace

class tst_printapp : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { qDeleteAll(previews()); }
    void previewByButtonAndF2_data();
    void previewByButtonAndF2();
    void sourcesApplyOnlyOnRequest();
};

void tst_printapp::previewByButtonAndF2_data() {
    QTest::addColumn<bool>("key");
    QTest::newRow("button") << false;
    QTest::newRow("F2") << true;
}

void tst_printapp::previewByButtonAndF2() {
    QFETCH(bool, key);
    PrintApp window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Printer example"));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (key)
        QTest::keyClick(window.editor, Qt::Key_F2);
    else
        QTest::mouseClick(window.btnPreview, Qt::LeftButton);
    const QList<PreviewDialog*> open = previews();
    QCOMPARE(open.size(), 1);
    PreviewDialog* preview = open.first();
    QCOMPARE(preview->windowTitle(), QStringLiteral("Preview"));
    QCOMPARE(preview->pnlPreview->getPageWidth(), 612);
    QCOMPARE(preview->pnlPreview->getMargins().bottom, 43);
    QVERIFY(preview->pnlPreview->document()->toPlainText().contains(
        QStringLiteral("Press F2 to see Print Preview")));
}

void tst_printapp::sourcesApplyOnlyOnRequest() {
    PrintApp window;
    window.show();
    window.tab->setCurrentIndex(1);
    window.editorSource->setPlainText(QStringLiteral("<p>Changed page</p>"));
    QVERIFY(!window.editor->toPlainText().contains(QStringLiteral("Changed page")));
    QTest::mouseClick(window.btnApply, Qt::LeftButton);
    QCOMPARE(window.editor->toPlainText(), QStringLiteral("Changed page"));
    QCOMPARE(window.tab->currentIndex(), 0);
    PrintApp::htmlString = PrintApp::samplePage();
}

QTEST_MAIN(tst_printapp)
#include "tst_printapp.moc"
