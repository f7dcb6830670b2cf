/*
 * Checks that widgets which paint their own text give the same pixels as the styled or rich-text
 * widgets they replace. A MyMenuButton with text indent 0 is compared against the same button
 * styled by a stylesheet, and an IconTextLabel is compared against a rich-text QLabel with an
 * inline image. Each test builds both widgets on one host, shows it, waits until it is exposed,
 * and compares grabbed images pixel for pixel. A third test compares the label's first 32 x 32
 * pixels with a picture drawn by hand, or with plain background when the name reads nothing.
 */
#include "base/Resources.h"
#include "controls/IconTextLabel.h"
#include "controls/MyMenuButton.h"
#include "controls/UiFont.h"
#include "controls/WidgetColor.h"

#include <QPainter>
#include <QtTest>

using namespace brevoria;

// Text the widgets paint themselves must land on the same pixels as the
// styled or rich-text widgets they stand in for.
class tst_paintedtext : public QObject {
    Q_OBJECT
private slots:
    void sectionLabelAsStyled_data();
    void sectionLabelAsStyled();
    void iconRowAsRichText_data();
    void iconRowAsRichText();
    void pictureShowsFromItsName_data();
    void pictureShowsFromItsName();
};

namespace {
// The button state one row of sectionLabelAsStyled applies to both buttons. It is carried through
// the data as an int because the state column is declared int.
enum State { Rest, Down, Disabled, Badge, Hover };
} // namespace

void tst_paintedtext::sectionLabelAsStyled_data() {
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    // pixels is the font size passed to UiFont::make. The rows mix 12 and 13 so that both sizes
    // are covered.
    QTest::newRow("at rest") << int(Rest) << QStringLiteral("Offers") << 13;
    QTest::newRow("at rest, small font") << int(Rest) << QStringLiteral("Payment methods") << 12;
    QTest::newRow("pressed") << int(Down) << QStringLiteral("Customers") << 12;
    QTest::newRow("disabled") << int(Disabled) << QStringLiteral("Invoices") << 12;
    QTest::newRow("with a count") << int(Badge) << QStringLiteral("Products") << 12;
    QTest::newRow("under the mouse") << int(Hover) << QStringLiteral("Signatures") << 13;
}

void tst_paintedtext::sectionLabelAsStyled() {
    QFETCH(int, state);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QWidget host;
    host.resize(400, 30);
    // Both calls get the same text, colours, font, size and state, so only the
    // styled-versus-painted path can differ between the grabs. With a width of 188, x of 0 and 200
    // keep the buttons apart in the 400-wide host: 0..187 and 200..387.
    const auto make = [&](bool styled, int x) {
        auto* b = new MyMenuButton(text, &host);
        // The reference button gets its look from a left-aligned, borderless stylesheet. The other
        // paints its own text with no indent.
        if (styled)
            b->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; }"));
        else
            b->setTextIndent(0);
        b->setColor1(QColor(10, 200, 30));
        b->setColor2(QColor(200, 20, 30));
        b->setColor3(QColor(20, 20, 230));
        WidgetColor::set(b, QPalette::Button, QColor(51, 61, 71));
        b->setFont(UiFont::make(QStringLiteral("SansSerif"), pixels));
        b->setGeometry(x, 0, 188, 25);
        switch (state) {
        case Down:
            b->setDown(true);
            break;
        case Disabled:
            b->setEnabled(false);
            break;
        case Badge:
            b->setStatusText(QStringLiteral("12"));
            break;
        case Hover:
            // The attribute is set directly, so the hover look applies without a real cursor over
            // the widget.
            b->setAttribute(Qt::WA_UnderMouse, true);
            b->setForeground(Qt::red);
            break;
        default:
            break;
        }
        return b;
    };
    MyMenuButton* styled = make(true, 0);
    MyMenuButton* painted = make(false, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Each button is grabbed on its own, so the comparison does not depend on where the button
    // sits in the host.
    QCOMPARE(painted->grab().toImage(), styled->grab().toImage());
}

void tst_paintedtext::iconRowAsRichText_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // -1: the label's own height.
    QTest::newRow("own height") << -1 << 18 << true;
    // 20 is below the 32-pixel picture, 33 leaves one pixel over it, and 41 leaves 9, an odd
    // number that must be split the same way by both labels.
    QTest::newRow("lower than the picture") << 20 << 18 << true;
    QTest::newRow("one spare pixel") << 33 << 18 << true;
    QTest::newRow("odd spare pixels") << 41 << 12 << false;
    // At 24 pixels the text may outgrow the picture, so the text rather than the picture can set
    // the height.
    QTest::newRow("text taller than the picture") << -1 << 24 << true;
    QTest::newRow("text taller, spare pixels") << 40 << 24 << false;
}

void tst_paintedtext::iconRowAsRichText() {
    QFETCH(int, height);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    // Loaded before either label is made, because both labels reach logo.png through Resources.
    Resources::load();
    QWidget host;
    WidgetColor::setBackground(&host, QColor(52, 73, 94));
    host.resize(400, 80);
    const QFont font = UiFont::make(QStringLiteral("Tahoma"), pixels, bold);
    auto* rich = new QLabel(&host);
    rich->setFont(font);
    WidgetColor::set(rich, QPalette::WindowText, Qt::white);
    rich->setTextFormat(Qt::RichText);
    rich->setText(QStringLiteral("<img src=\"%1\" width=\"32\" height=\"32\" "
                                 "style=\"vertical-align: middle\"> Menu")
                      .arg(Resources::path(QStringLiteral("logo.png"))));
    rich->setFixedWidth(186);
    auto* painted =
        new IconTextLabel(QStringLiteral("logo.png"), QSize(32, 32), QStringLiteral("Menu"), &host);
    painted->setFont(font);
    WidgetColor::set(painted, QPalette::WindowText, Qt::white);
    painted->setFixedWidth(186);
    // The size hints must agree first, so that a layout gives both labels the same height before
    // any pixel is checked.
    QCOMPARE(painted->sizeHint().height(), rich->sizeHint().height());
    QCOMPARE(painted->minimumSizeHint().height(), rich->minimumSizeHint().height());

    // -1 takes the rich label's own preferred height; any other row forces the given height on
    // both labels.
    const int h = height < 0 ? rich->sizeHint().height() : height;
    rich->setGeometry(0, 0, 186, h);
    painted->setGeometry(200, 0, 186, h);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // The whole host is grabbed once. The 190 x 80 strips at x 0 and x 200 each cover the 186-wide
    // label plus 4 background pixels and the full host height, so a stray mark outside a label
    // would also differ.
    const QImage all = host.grab().toImage();
    QCOMPARE(all.copy(200, 0, 190, 80), all.copy(0, 0, 190, 80));
}

void tst_paintedtext::pictureShowsFromItsName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("shown");
    QTest::newRow("program picture") << QStringLiteral("logo.png") << true;
    QTest::newRow("no such picture") << QStringLiteral("no-such-picture.png") << false;
}

// The picture named when the label is made fills the row's first 32 x 32
// pixels at every painting; a name that reads nothing leaves them plain.
void tst_paintedtext::pictureShowsFromItsName() {
    QFETCH(QString, name);
    QFETCH(bool, shown);
    const QColor background(52, 73, 94);
    QWidget host;
    WidgetColor::setBackground(&host, background);
    // Text lower than the picture: the picture alone sets the row's height.
    auto* label = new IconTextLabel(name, QSize(32, 32), QStringLiteral("Menu"), &host);
    label->setFont(UiFont::make(QStringLiteral("Tahoma"), 12));
    // The label is exactly as tall as the 32-pixel picture.
    label->setGeometry(0, 0, 186, 32);
    host.resize(200, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The expected image is the host background, with the picture file scaled onto the 32 x 32
    // square when the row expects the picture to be shown.
    QImage expected(32, 32, QImage::Format_RGB32);
    expected.fill(background);
    if (shown) {
        const QPixmap picture(Resources::path(name));
        // Guards the test itself: if the resource did not load, the expected image would be plain
        // background and the check would prove nothing.
        QVERIFY(!picture.isNull());
        QPainter painter(&expected);
        painter.drawPixmap(QRectF(0, 0, 32, 32), picture, QRectF(picture.rect()));
    }
    // Two grabs, so the picture must still be there on a repeated paint and not only on the first
    // one.
    for (int paint = 0; paint < 2; ++paint) {
        const QImage area = label->grab().toImage().copy(0, 0, 32, 32);
        // The grab is converted to RGB32 because its format need not match that of the expected
        // image.
        QCOMPARE(area.convertToFormat(QImage::Format_RGB32), expected);
    }
}

QTEST_MAIN(tst_paintedtext)
#include "tst_paintedtext.moc"
