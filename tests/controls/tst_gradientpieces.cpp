/*
 * Three painted pieces are tested. For ColorMenuButton the tests check its built text and colours
 * and the colour bands it paints when normal, under the pointer and pressed. GradientLabel must
 * keep its colours yet paint like a plain QLabel. KamabokoBorder must fill only the two top
 * corners with the parent's window colour. Widgets are rendered off screen through grabbed(), or
 * the border is painted straight into a QImage, and single pixels are then sampled.
 */
#include "controls/ColorMenuButton.h"
#include "controls/GradientLabel.h"
#include "controls/KamabokoBorder.h"
#include "controls/PlatformColors.h"

#include <QPainter>
#include <QtTest>
#include <memory>

using namespace brevoria;

namespace {

// With WA_DontShowOnScreen set, show() lays out and polishes the widget without a visible window,
// so grab() renders it as it would look.
QImage grabbed(QWidget& widget) {
    widget.setAttribute(Qt::WA_DontShowOnScreen, true);
    widget.show();
    return widget.grab().toImage();
}

} // namespace

class TestGradientPieces : public QObject {
    Q_OBJECT
private slots:
    void colorMenuButtonBuilt();
    void colorMenuButtonBands_data();
    void colorMenuButtonBands();
    void gradientLabelKeepsColoursPaintsNone();
    void kamabokoRoundsTheTopCornersOnly();
};

void TestGradientPieces::colorMenuButtonBuilt() {
    ColorMenuButton button;
    QCOMPARE(button.text(), QStringLiteral("Gradient Button"));
    QCOMPARE(button.getColor1(), QColor(61, 136, 218));
    QCOMPARE(button.getColor2(), QColor(214, 230, 50));
    QCOMPARE(button.getColor3(), QColor(100, 100, 148));
}

void TestGradientPieces::colorMenuButtonBands_data() {
    QTest::addColumn<int>("state"); // 0 normal, 1 under the pointer, 2 pressed
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("middle");
    QTest::addColumn<QColor>("bottom");
    // The normal row expects the three built colours from colorMenuButtonBuilt, from top to
    // bottom.
    QTest::newRow("normal") << 0 << QColor(61, 136, 218) << QColor(214, 230, 50)
                            << QColor(100, 100, 148);
    QTest::newRow("pointer over it")
        << 1 << QColor(100, 100, 148) << QColor(100, 100, 148) << QColor(35, 160, 200);
    QTest::newRow("pressed") << 2 << QColor(214, 230, 50) << QColor(214, 230, 50)
                             << QColor(214, 230, 50);
}

void TestGradientPieces::colorMenuButtonBands() {
    QFETCH(int, state);
    QFETCH(QColor, top);
    QFETCH(QColor, middle);
    QFETCH(QColor, bottom);
    ColorMenuButton button;
    // An empty text keeps label glyphs away from the pixels sampled at x = 100.
    button.setText(QString()); // nothing over the face
    button.resize(200, 100);
    // WA_UnderMouse gives the hover state and setDown gives the pressed state, so no real pointer
    // or click is needed.
    if (state == 1)
        button.setAttribute(Qt::WA_UnderMouse, true);
    if (state == 2)
        button.setDown(true);
    const QImage image = grabbed(button);
    // Each channel may differ by at most 8. For example, (61,136,218) against (66,130,220) passes,
    // and a difference of 9 in any one channel fails.
    const auto near = [](const QColor& a, const QColor& b) {
        return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
               qAbs(a.blue() - b.blue()) <= 8;
    };
    // Next to the platform's frame at the edges; gradients are a few steps on there.
    const QColor atTop = image.pixelColor(100, 1);
    const QColor atMiddle = image.pixelColor(100, 50);
    const QColor atBottom = image.pixelColor(100, 98);
    QVERIFY2(near(atTop, top), qPrintable(atTop.name()));
    QVERIFY2(near(atMiddle, middle), qPrintable(atMiddle.name()));
    QVERIFY2(near(atBottom, bottom), qPrintable(atBottom.name()));
}

void TestGradientPieces::gradientLabelKeepsColoursPaintsNone() {
    GradientLabel plain;
    QCOMPARE(plain.getStart(), PlatformColors::gradientLabelStart);
    QCOMPARE(plain.getEnd(), PlatformColors::gradientLabelEnd);
    GradientLabel given(QStringLiteral("Total"), Qt::red, Qt::blue);
    QCOMPARE(given.text(), QStringLiteral("Total"));
    QCOMPARE(given.getStart(), QColor(Qt::red));
    QCOMPARE(given.getEnd(), QColor(Qt::blue));

    // It paints exactly as a plain label.
    QLabel label(QStringLiteral("Total"));
    label.resize(120, 30);
    given.resize(120, 30);
    // If any gradient were painted behind the text, the two grabbed images would differ.
    QCOMPARE(grabbed(given), grabbed(label));
}

void TestGradientPieces::kamabokoRoundsTheTopCornersOnly() {
    QWidget parent;
    // The parent's Window colour is green, and the corners cut away must show this colour.
    QPalette p = parent.palette();
    p.setColor(QPalette::Window, QColor(0, 128, 0));
    parent.setPalette(p);
    QWidget child(&parent);
    // The child fills the whole 60 x 30 image from (0,0), so image pixels line up with the
    // border's own coordinates.
    child.setGeometry(0, 0, 60, 30);

    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        KamabokoBorder().paintBorder(&child, painter, 0, 0, 60, 30);
    }
    const QColor parentColour(0, 128, 0);
    // Top corners cut away in the parent's colour; bottom corners square on the outline.
    QCOMPARE(image.pixelColor(0, 0), parentColour);
    QCOMPARE(image.pixelColor(59, 0), parentColour);
    QCOMPARE(image.pixelColor(2, 29), PlatformColors::kamabokoOutline);
    QCOMPARE(image.pixelColor(0, 20), PlatformColors::kamabokoOutline);
    QCOMPARE(image.pixelColor(59, 20), PlatformColors::kamabokoOutline);
    for (const QPoint corner : {QPoint(0, 29), QPoint(59, 29)}) {
        // The outline's corner pixel, at most an antialiasing touch of the parent in it.
        const QColor c = image.pixelColor(corner);
        // This accepts a greyish outline pixel with a little green blended in. For example,
        // (150,170,150) passes, while the parent's pure (0,128,0) fails because its red is 0.
        QVERIFY2(qAbs(c.red() - c.green()) < 32 && c.red() > 96, qPrintable(c.name()));
    }
    QCOMPARE(image.pixelColor(30, 0), PlatformColors::kamabokoOutline);
    QCOMPARE(image.pixelColor(30, 15), QColor(Qt::white)); // the inside is left alone

    // Without a container nothing is filled outside the outline.
    QWidget alone;
    QImage bare(60, 30, QImage::Format_RGB32);
    bare.fill(Qt::white);
    {
        QPainter painter(&bare);
        KamabokoBorder().paintBorder(&alone, painter, 0, 0, 60, 30);
    }
    QCOMPARE(bare.pixelColor(0, 0), QColor(Qt::white));
}

QTEST_MAIN(TestGradientPieces)
#include "tst_gradientpieces.moc"
