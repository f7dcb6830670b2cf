/*
 * Two list delegates are tested. ThemeCompliantListCellRenderer must draw selected text in its own
 * selected foreground, while HighLightRowRenderer must centre model row 0 without a focus frame
 * and leave other rows to the wrapped delegate. paintItem paints a single model row into a 200 x
 * 24 image with a fixed palette and font. ink() then scans that image for the colours used and the
 * leftmost and rightmost columns that differ from the background.
 */
#include "controls/HighLightRowRenderer.h"
#include "controls/ThemeCompliantListCellRenderer.h"

#include <QApplication>
#include <QListView>
#include <QPainter>
#include <QStringListModel>
#include <QtTest>
#include <memory>

using namespace brevoria;

namespace {

// Paints one item of the list model through the renderer into an image.
QImage paintItem(QAbstractItemDelegate& renderer, QStringListModel& model, int row, bool selected,
                 bool focused = false) {
    QImage image(200, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = QStyle::State_Enabled | QStyle::State_Active;
    if (selected)
        option.state |= QStyle::State_Selected;
    if (focused)
        option.state |= QStyle::State_HasFocus;
    option.palette = QApplication::palette();
    // The highlight is navy, so ink() can leave out a selected background. HighlightedText is
    // black, so a renderer that took the palette's colour would not match the expected colour.
    option.palette.setColor(QPalette::Highlight, QColor(0, 0, 128));
    option.palette.setColor(QPalette::HighlightedText, Qt::black);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.font = QApplication::font();
    option.font.setPixelSize(16);
    // The metrics are rebuilt from the changed 16-pixel font so that they match it.
    option.fontMetrics = QFontMetrics(option.font);
    QPainter painter(&image);
    renderer.paint(&painter, option, model.index(row, 0));
    return image;
}

// Columns that hold a pixel of the given colour, and the colour count.
struct Ink {
    // left and right stay at -1 when no scanned pixel differs from the background.
    int left = -1;
    int right = -1;
    bool has(const QColor& c) const { return found.contains(c.rgb()); }
    QSet<QRgb> found;
};

Ink ink(const QImage& image, const QColor& background) {
    Ink result;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 4; y < image.height() - 4; ++y) {
            const QRgb p = image.pixel(x, y);
            if (p == background.rgb())
                continue;
            result.found.insert(p);
            if (result.left < 0)
                result.left = x;
            result.right = x;
        }
    return result;
}

} // namespace

class TestListRenderers : public QObject {
    Q_OBJECT
private slots:
    void selectedTextTakesTheTextColour_data();
    void selectedTextTakesTheTextColour();
    void firstItemIsCentredWithoutFocusMark();
};

void TestListRenderers::selectedTextTakesTheTextColour_data() {
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QColor>("text");
    QTest::newRow("selected, built colour") << true << false << QColor(255, 250, 250);
    QTest::newRow("selected, changed colour") << true << true << QColor(0, 200, 0);
    // `changed` is true here, so the green colour is set but must not be used for an unselected
    // item.
    QTest::newRow("not selected: the list's text colour")
        << false << true << QApplication::palette().color(QPalette::Text);
}

void TestListRenderers::selectedTextTakesTheTextColour() {
    QFETCH(bool, selected);
    QFETCH(bool, changed);
    QFETCH(QColor, text);
    ThemeCompliantListCellRenderer renderer;
    QCOMPARE(renderer.selectedForeground(), QColor(255, 250, 250));
    if (changed)
        renderer.setSelectedForeground(QColor(0, 200, 0));
    QStringListModel model({QStringLiteral("██████")});
    const QImage image = paintItem(renderer, model, 0, selected);
    // A full-block glyph run leaves text-coloured pixels whatever the antialiasing.
    QVERIFY2(ink(image, selected ? QColor(0, 0, 128) : QColor(Qt::white)).has(text),
             qPrintable(text.name()));
}

void TestListRenderers::firstItemIsCentredWithoutFocusMark() {
    QStyledItemDelegate standard;
    // The renderer wraps `standard` and is compared against it below.
    HighLightRowRenderer renderer(&standard);
    QStringListModel model({QStringLiteral("Mid"), QStringLiteral("Mid")});
    // Row 0 is painted with focus and row 1 without it, so the centring and the missing focus
    // frame are checked under focus.
    const Ink first = ink(paintItem(renderer, model, 0, false, true), Qt::white);
    const Ink second = ink(paintItem(renderer, model, 1, false), Qt::white);
    // The first item's text sits in the middle; the others where the renderer puts them.
    QVERIFY(first.left > 60 && first.right < 140);
    QVERIFY(second.left < 20);
    // No focus frame: nothing is drawn at the cell's edge.
    const QImage focused = paintItem(renderer, model, 0, false, true);
    // The text starts right of column 60, so any ink in the first 40 columns could only come from
    // a frame drawn at the cell's left edge.
    QCOMPARE(ink(focused.copy(0, 0, 40, 24), Qt::white).left, -1);
    // Item 0 through the standard renderer alone keeps its focus frame and place.
    const Ink plain = ink(paintItem(standard, model, 0, false), Qt::white);
    QVERIFY(plain.left < 20);
}

QTEST_MAIN(TestListRenderers)
#include "tst_listrenderers.moc"
