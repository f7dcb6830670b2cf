// What the painted controls show fits where they show it: the combo box's
// text inside its rounded border, the table's thumb inside its bar, the
// row count inside its badge, a multi-line cell inside its row; and the
// combo box's page keys move on without changing the choice.
#include "base/PlainTableModel.h"
#include "controls/ColorTable.h"
#include "controls/MyComboBox.h"
#include "controls/MyMenuButton.h"
#include "controls/PlatformColors.h"
#include "controls/UiFont.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace brevoria;

namespace {

// Bounding box of the pixels in which two pictures of the same size differ.
QRect differing(const QImage& a, const QImage& b, const QRect& within = {}) {
    QRect box;
    const QRect area = within.isNull() ? a.rect() : within & a.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Rows holding pixels darker than the threshold, in the given columns.
QPair<int, int> inkRows(const QImage& image, int left, int right, int threshold = 110) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left; x <= right && x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < threshold) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

class tst_controlfits : public QObject {
    Q_OBJECT
private slots:
    void comboPageKeysOnlyMoveOn_data();
    void comboPageKeysOnlyMoveOn();
    void comboTextInsideBorder();
    void thumbPaintsFourteenByTwentyThree();
    void countInsideBadge_data();
    void countInsideBadge();
    void multiLineCellOnOneLine_data();
    void multiLineCellOnOneLine();
};

void tst_controlfits::comboPageKeysOnlyMoveOn_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("index");    // the choice after the key
    QTest::addColumn<bool>("movesOn"); // focus to the next field
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 1 << true;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 1 << true;
    QTest::newRow("Enter") << int(Qt::Key_Return) << 1 << true;
    QTest::newRow("Down stays with the list") << int(Qt::Key_Down) << 2 << false;
}

void tst_controlfits::comboPageKeysOnlyMoveOn() {
    QFETCH(int, key);
    QFETCH(int, index);
    QFETCH(bool, movesOn);
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    auto* before = new QLineEdit(&form);
    auto* combo = new MyComboBox(&form);
    auto* after = new QLineEdit(&form);
    layout->addWidget(before);
    layout->addWidget(combo);
    layout->addWidget(after);
    combo->addItems(
        {QStringLiteral("Cash"), QStringLiteral("Bank transfer"), QStringLiteral("Card")});
    combo->setCurrentIndex(1);
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    combo->setFocus();
    QVERIFY(combo->hasFocus());

    QTest::keyClick(combo, Qt::Key(key));
    QCOMPARE(combo->currentIndex(), index);
    QCOMPARE(after->hasFocus(), movesOn);
    QCOMPARE(combo->hasFocus(), !movesOn);
}

void tst_controlfits::comboTextInsideBorder() {
    QWidget holder;
    auto* combo = new MyComboBox(&holder);
    combo->addItem(QStringLiteral("Bank transfer"));
    combo->resize(qMax(combo->sizeHint().width(), 160), combo->sizeHint().height());
    holder.resize(combo->size() + QSize(20, 20));
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));

    // The text's ink, drawn alone with the same font, against the ink in
    // the box: the box's insets leave the whole text room (none is cut).
    const QFontMetrics metrics(combo->font());
    QImage alone(metrics.horizontalAdvance(combo->currentText()) + 10, metrics.height() + 10,
                 QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter painter(&alone);
        painter.setFont(combo->font());
        painter.setPen(Qt::black);
        painter.drawText(QPoint(5, 5 + metrics.ascent()), combo->currentText());
    }
    const auto [aloneTop, aloneBottom] = inkRows(alone, 0, alone.width() - 1);
    QVERIFY(aloneTop >= 0);

    const QImage shown = combo->grab().toImage();
    const QMargins insets = RoundedCornerBorder().getBorderInsets(combo);
    // The text's columns: inside the left inset, left of the arrow.
    const int left = insets.left() + 2;
    const int right = left + metrics.horizontalAdvance(QStringLiteral("Bank")) - 1;
    const auto [top, bottom] = inkRows(shown, left, right);
    QVERIFY(top >= insets.top());
    QVERIFY(bottom < shown.height() - insets.bottom());
    QCOMPARE(bottom - top, aloneBottom - aloneTop);
}

void tst_controlfits::thumbPaintsFourteenByTwentyThree() {
    QScrollArea pane;
    pane.setWidgetResizable(true);
    auto* table = new ColorTable;
    pane.setWidget(table);
    auto* model = new PlainTableModel({QStringLiteral("A"), QStringLiteral("B")}, table);
    for (int i = 0; i < 200; ++i)
        model->addRow({i, QStringLiteral("row %1").arg(i)});
    table->setModel(model);
    pane.resize(300, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QScrollBar* bar = table->verticalScrollBar();
    QVERIFY(bar->isVisible());

    // The thumb at the top against the thumb at the bottom: where the two
    // pictures differ in the upper half is the upper thumb.
    bar->setValue(bar->minimum());
    const QImage atTop = bar->grab().toImage();
    bar->setValue(bar->maximum());
    const QImage atBottom = bar->grab().toImage();
    const QRect thumb = differing(atTop, atBottom, QRect(0, 0, atTop.width(), atTop.height() / 2));
    QCOMPARE(thumb.size(), QSize(14, 23));
}

void tst_controlfits::countInsideBadge_data() {
    QTest::addColumn<QString>("count");
    QTest::newRow("one digit") << QStringLiteral("  7");
    QTest::newRow("three digits") << QStringLiteral("123");
    QTest::newRow("four digits") << QStringLiteral("1000");
    QTest::newRow("five digits") << QStringLiteral("12345");
}

void tst_controlfits::countInsideBadge() {
    QFETCH(QString, count);
    QWidget column;
    auto* button = new MyMenuButton(QStringLiteral("Customers"), &column);
    button->setFont(UiFont::make(QStringLiteral("SansSerif"), 12));
    button->setGeometry(0, 0, 188, 25);
    column.resize(188, 25);
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));
    const int w = button->width();

    // A blank count draws the outline alone; the difference is the count.
    button->setStatusText(QStringLiteral(" "));
    const QImage outline = button->grab().toImage();
    button->setStatusText(count);
    const QImage withCount = button->grab().toImage();
    const QRect ink = differing(outline, withCount);
    QVERIFY(!ink.isEmpty());
    // Between the outline's left and right edges (x = w - 32 and w - 6).
    QVERIFY2(ink.left() > w - 32 && ink.right() < w - 6,
             qPrintable(QStringLiteral("count drawn from %1 to %2 of %3")
                            .arg(ink.left())
                            .arg(ink.right())
                            .arg(w)));
    QVERIFY(ink.top() > 3 && ink.bottom() < 3 + 16);
}

void tst_controlfits::multiLineCellOnOneLine_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("line feed") << QStringLiteral("Ana Horvat\nDirector");
    QTest::newRow("carriage return and line feed") << QStringLiteral("Ana Horvat\r\nDirector");
    QTest::newRow("line separator")
        << QStringLiteral("Ana Horvat") + QChar(QChar::LineSeparator) + QStringLiteral("Director");
}

void tst_controlfits::multiLineCellOnOneLine() {
    QFETCH(QString, text);
    QScrollArea pane;
    pane.setWidgetResizable(true);
    auto* table = new ColorTable;
    pane.setWidget(table);
    auto* model = new PlainTableModel({QStringLiteral("ID"), QStringLiteral("Signature")}, table);
    model->addRow({1, text});
    model->addRow({2, QStringLiteral("Ana Horvat Director")});
    model->addRow({3, QString()});
    model->addRow({4, QString()});
    table->setModel(model);
    pane.resize(400, 200);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    table->selectRow(3); // the compared rows are both unselected
    table->setColumnWidth(1, 250);
    QCOMPARE(table->rowHeight(0), 23);

    // Two rows of the same (white) background: the multi-line text reads
    // as the same text on one line.
    const QImage image = table->viewport()->grab().toImage();
    const QRect first = table->visualRect(model->index(0, 1));
    const QRect second = table->visualRect(model->index(1, 1));
    QCOMPARE(image.copy(first), image.copy(second));
}

QTEST_MAIN(tst_controlfits)
#include "tst_controlfits.moc"
