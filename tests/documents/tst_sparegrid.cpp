/*
 * Checks a grid toolkit, one slot per feature, each building its own model and widgets. MyRenderer
 * picks a cell background from row parity alone, and its text() turns a null value into an empty
 * string. DecimalFormatRenderer always prints two fraction digits, no grouping and no leading
 * zero. MyCellEditorDecimal, installed as the view's delegate, opens a MyDecimalField with its
 * whole text selected. NewDialog in its demo mode builds a 4x4 table.
 */
#include "base/PlainTableModel.h"
#include "controls/ColorTable.h"
#include "controls/MyDecimalField.h"
#include "documents/DecimalFormatRenderer.h"
#include "documents/MyCellEditorDecimal.h"
#include "documents/MyRenderer.h"
#include "documents/NewDialog.h"

#include <QPainter>
#include <QTableView>
#include <QtTest>

using namespace brevoria;

class tst_sparegrid : public QObject {
    Q_OBJECT
private slots:
    void rendererAlternatesByRowOnly();
    void decimalFormat_data();
    void decimalFormat();
    void decimalEditorSelectsAll();
    void demoDialog();
};

// Row 0 holds a null QVariant and row 1 a string. Each row is painted both plain and selected with
// focus, and in every case the background must match the row, so selection never changes it.
void tst_sparegrid::rendererAlternatesByRowOnly() {
    PlainTableModel model({"A"});
    model.addRow({QVariant()});
    model.addRow({"text"});
    MyRenderer renderer;
    QCOMPARE(MyRenderer::text(model.index(0, 0).data()), QString());
    QCOMPARE(MyRenderer::text(model.index(1, 0).data()), QStringLiteral("text"));
    for (int row = 0; row < 2; ++row) {
        for (bool selected : {false, true}) {
            QImage image(40, 20, QImage::Format_ARGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            // Only rect and state are set. Everything else stays at QStyleOptionViewItem's
            // defaults, so the paint depends only on the index and the selection flags.
            QStyleOptionViewItem option;
            option.rect = image.rect();
            if (selected)
                option.state |= QStyle::State_Selected | QStyle::State_HasFocus;
            renderer.paint(&painter, option, model.index(row, 0));
            painter.end();
            // Pixel (38, 1) lies near the top-right corner of the 40x20 image. Row 0 counts as
            // even, so it expects evenRows, and row 1 expects oddRows.
            QCOMPARE(QColor(image.pixel(38, 1)),
                     row == 1 ? MyRenderer::oddRows : MyRenderer::evenRows);
        }
    }
}

// Both locales use the locale's decimal sign with two fraction digits and no group separator. A
// zero before the sign is dropped: 0.5 gives ".50", -0.5 gives "-.50", and an integer 0 gives
// ".00".
void tst_sparegrid::decimalFormat_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("half") << en << QVariant(0.5) << ".50";
    QTest::newRow("no grouping") << en << QVariant(1234.5) << "1234.50";
    QTest::newRow("negative half") << en << QVariant(-0.5) << "-.50";
    QTest::newRow("zero") << en << QVariant(0) << ".00";
    QTest::newRow("de half") << de << QVariant(0.5) << ",50";
    QTest::newRow("de no grouping") << de << QVariant(1234.5) << "1234,50";
}

void tst_sparegrid::decimalFormat() {
    QFETCH(QLocale, locale);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    DecimalFormatRenderer renderer;
    // The locale is passed in, so the expected text does not depend on the process's default
    // locale.
    QCOMPARE(renderer.displayText(value, locale), shown);
}

// Because the editor opens with all text selected, the first typed key replaces it. "12.5" plus
// the key "7" and Return commits "7", not "12.57".
void tst_sparegrid::decimalEditorSelectsAll() {
    PlainTableModel model({"A"});
    model.setColumnEditable(0, true);
    model.addRow({"12.5"});
    QTableView view;
    MyCellEditorDecimal editor;
    // The delegate is expected to report that it is not key-triggered before it is used.
    QVERIFY(!editor.isKeyTriggered());
    view.setItemDelegate(&editor);
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.edit(model.index(0, 0));
    // The editor widget is created as a child of the view, so it is found there once edit() has
    // opened it.
    auto* field = view.findChild<MyDecimalField*>();
    QVERIFY(field);
    QCOMPARE(field->text(), QStringLiteral("12.5"));
    QCOMPARE(field->selectedText(), QStringLiteral("12.5"));
    QTest::keyClicks(field, "7");
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(model.valueAt(0, 0).toString(), QStringLiteral("7"));
    // The delegate is a local declared after the view, so it is destroyed first. Clearing it here
    // keeps the view from holding it while the locals unwind.
    view.setItemDelegate(nullptr);
}

// With true as its second argument, NewDialog builds a 4x4 demo model. Header titles count from 1,
// so column 3 is "Title 4", and cell (2, 2) holds no text.
void tst_sparegrid::demoDialog() {
    NewDialog dialog(nullptr, true);
    QAbstractItemModel* model = dialog.table()->model();
    QCOMPARE(model->columnCount(), 4);
    QCOMPARE(model->rowCount(), 4);
    QCOMPARE(model->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Title 4"));
    QCOMPARE(model->index(2, 2).data().toString(), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.close();
    QVERIFY(!dialog.isVisible());
    // The dialog was closed without being accepted, so its result stays Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(tst_sparegrid)
#include "tst_sparegrid.moc"
