/*
 * Pixel tests cover the painted controls ColorPanel, jtButton, MyMenuButton and MyCoolorButton.
 * They check colour bands, corner styles, pressed and roll-over faces, text colours that follow
 * focus, the status badge, font handling, and that setters do not schedule a paint. Host puts each
 * control at (10,10) in a green window and reads pixels in the control's own coordinates from a
 * cached grab, so regrab() must be called after any change before reading pixels again. kept holds
 * a test::ClassWideValues from init() to cleanup(), so a new one lives through each test function.
 */
#include "ClassWideValues.h"
#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/MyCoolorButton.h"
#include "controls/MyMenuButton.h"
#include "controls/PlatformColors.h"
#include "controls/jtButton.h"

#include <QLineEdit>
#include <QtTest>
#include <memory>
#include <optional>

using namespace brevoria;

namespace {

// kHost is the window colour seen wherever a control paints nothing. kPressed is the face colour
// expected while a button is pressed.
const QColor kHost(0, 128, 0);
const QColor kPressed(208, 234, 228);

bool near(const QColor& a, const QColor& b, int tolerance = 8) {
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// The button edges run from (183,183,183) to (168,168,168).
bool isEdge(const QColor& c) {
    // Accepts near-grey pixels whose channels differ by at most 6 and whose red lies between 160
    // and 190.
    return qAbs(c.red() - c.green()) <= 6 && qAbs(c.green() - c.blue()) <= 6 && c.red() >= 160 &&
           c.red() <= 190;
}

// A shown window with a flat green background that hosts the control at (10, 10).
class Host {
public:
    Host() {
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, kHost);
        window.setPalette(p);
        window.resize(320, 120);
    }
    // The window takes ownership of the widget and places it at (10,10). The widget becomes
    // `control`, whose coordinates pixel() maps from.
    template <typename W> W* add(W* widget, QSize size) {
        widget->setParent(&window);
        widget->setGeometry(QRect(QPoint(10, 10), size));
        control = widget;
        return widget;
    }
    // Returns whether the window was exposed before the Qt Test wait ran out.
    bool show() {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    // Pixel of the control at its own coordinates, as the window shows it.
    QColor pixel(int x, int y) {
        // The first call grabs the window, and later calls reuse that image until regrab() clears
        // it. For example, control (0,0) is read at window (10,10).
        if (image.isNull())
            image = window.grab().toImage();
        return image.pixelColor(control->mapTo(&window, QPoint(x, y)));
    }
    void regrab() { image = QImage(); }

    QWidget window;
    QWidget* control = nullptr;
    QImage image;
};

// What the dialogs' theme rule gives every jtButton of a body.
void themeButtons(QWidget& body) {
    for (jtButton* button : body.findChildren<jtButton*>(Qt::FindDirectChildrenOnly))
        button->setColors({Theme::pcButtonTopColor, Theme::pcButtonBottomColor,
                           Theme::pcButtonTopColor, Theme::pcButtonTopColor,
                           Theme::pcButtonForeground});
}

} // namespace

class TestPainted : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void colorPanelFlatLeavesOddBottomRow();
    void colorPanelThreeStops();
    void jtButtonStyles_data();
    void jtButtonStyles();
    void pressedFaceWhateverTheTheme_data();
    void pressedFaceWhateverTheTheme();
    void rollOverOnlyWhileEnabled();
    void jtButtonFocusTextColours();
    void menuButtonBadgeOnlyWithStatusText();
    void menuButtonPressedIsFlatMiddleColour();
    void menuButtonPaintingOwnsItsFont();
    void menuButtonPaintingChangesNoFont();
    void settersDoNotRepaint_data();
    void settersDoNotRepaint();

private:
    std::optional<test::ClassWideValues> kept;
};

void TestPainted::colorPanelFlatLeavesOddBottomRow() {
    Host host;
    auto* panel = host.add(new ColorPanel, QSize(40, 21));
    const QColor flat(12, 34, 56);
    panel->setColor1(flat);
    panel->setColor2(flat);
    panel->setColor3(flat);
    // These points lie in both 10-row bands.
    for (const QPoint& p : {QPoint(0, 0), QPoint(39, 9), QPoint(20, 10), QPoint(5, 19)})
        QCOMPARE(host.pixel(p.x(), p.y()), flat);
    // Two bands of 10 rows: the 21st row shows the window behind.
    QCOMPARE(host.pixel(20, 20), kHost);
}

void TestPainted::colorPanelThreeStops() {
    Host host;
    auto* panel = host.add(new ColorPanel, QSize(40, 100));
    QCOMPARE(panel->getColor1(), QColor(0, 154, 205));
    QCOMPARE(host.pixel(20, 50), QColor(0, 154, 205));
    // The cached grab is dropped so that the next pixel() shows the new colours.
    host.regrab();
    panel->setColor1(QColor(255, 0, 0));
    panel->setColor2(QColor(0, 0, 255));
    panel->setColor3(QColor(0, 255, 0));
    // A tolerance of 12 leaves room for the gradient: red near the top, blue in the middle and
    // green at the bottom.
    QVERIFY(near(host.pixel(20, 0), QColor(255, 0, 0), 12));
    QVERIFY(near(host.pixel(20, 50), QColor(0, 0, 255), 12));
    QVERIFY(near(host.pixel(20, 99), QColor(0, 255, 0), 12));
}

void TestPainted::jtButtonStyles_data() {
    // What shows at the left and right middle and next to the two top corners of a
    // 100 x 30 button: F face, E edge, B the window behind.
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("leftMid");
    QTest::addColumn<QString>("rightMid");
    QTest::addColumn<QString>("topLeft");
    QTest::addColumn<QString>("topRight");
    QTest::addColumn<QString>("centre");
    QTest::newRow("1 all corners") << "1"
                                   << "E"
                                   << "E"
                                   << "B"
                                   << "B"
                                   << "F";
    QTest::newRow("2 left end") << "2"
                                << "E"
                                << "F"
                                << "B"
                                << "E"
                                << "F";
    QTest::newRow("3 middle") << "3"
                              << "E"
                              << "F"
                              << "E"
                              << "E"
                              << "F";
    QTest::newRow("4 right end") << "4"
                                 << "E"
                                 << "E"
                                 << "E"
                                 << "B"
                                 << "F";
    // An empty style and an unknown style ("5") paint neither face nor edge, so all five spots
    // show the window.
    QTest::newRow("empty: text only") << ""
                                      << "B"
                                      << "B"
                                      << "B"
                                      << "B"
                                      << "B";
    QTest::newRow("unknown: text only") << "5"
                                        << "B"
                                        << "B"
                                        << "B"
                                        << "B"
                                        << "B";
}

void TestPainted::jtButtonStyles() {
    QFETCH(QString, style);
    Host host;
    // The text is empty so the centre pixel shows the bare face.
    auto* button = host.add(new jtButton(QString()), QSize(100, 30));
    const QColor face(200, 40, 40);
    button->set_ColorTop(face);
    button->set_ColorBottom(face);
    button->set_Style(style);
    QCOMPARE(button->get_Style(), style);

    // Returns F within 8 of the face, E for an edge grey and B for the window. Any other colour
    // returns its name, which shows up in the failure message.
    auto kind = [&](int x, int y) {
        const QColor c = host.pixel(x, y);
        if (near(c, face))
            return QStringLiteral("F");
        if (isEdge(c))
            return QStringLiteral("E");
        if (near(c, kHost))
            return QStringLiteral("B");
        return c.name();
    };
    QTEST(kind(0, 15), "leftMid");
    QTEST(kind(99, 15), "rightMid");
    // The points (1,0) and (98,0) sit just inside the top corners. The window shows there only
    // where that corner is rounded.
    QTEST(kind(1, 0), "topLeft");
    QTEST(kind(98, 0), "topRight");
    QTEST(kind(50, 15), "centre");
}

void TestPainted::pressedFaceWhateverTheTheme_data() {
    QTest::addColumn<bool>("glossy");
    QTest::newRow("jtButton") << false;
    QTest::newRow("MyCoolorButton") << true;
}

void TestPainted::pressedFaceWhateverTheTheme() {
    QFETCH(bool, glossy);
    Host host;
    QAbstractButton* button = nullptr;
    if (glossy)
        button = host.add(new MyCoolorButton(QStringLiteral("OK")), QSize(100, 30));
    else
        button = host.add(new jtButton(QStringLiteral("OK")), QSize(100, 30));
    themeButtons(host.window);
    QVERIFY(host.show());
    const QColor normal = host.pixel(12, 15);
    // This guard ensures the normal face differs from kPressed, otherwise the pressed check would
    // prove nothing.
    QVERIFY(!near(normal, kPressed));

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(50, 15));
    host.regrab();
    // While pressed, both a point near the left edge and one near the top right show exactly
    // kPressed.
    QCOMPARE(host.pixel(12, 15), kPressed);
    QCOMPARE(host.pixel(90, 5), kPressed);

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(50, 15));
    host.regrab();
    QCOMPARE(host.pixel(12, 15), normal);
}

void TestPainted::rollOverOnlyWhileEnabled() {
    Host host;
    auto* button = host.add(new jtButton(QString()), QSize(100, 30));
    const QColor face(200, 40, 40);
    const QColor over(40, 40, 200);
    button->set_ColorTop(face);
    button->set_ColorBottom(face);
    button->set_RollOverColorTop(over);
    button->set_RollOverColorBottom(over);
    QCOMPARE(button->get_RollOverColorTop(), over);
    // The state Qt keeps while the pointer is over a widget.
    button->setAttribute(Qt::WA_UnderMouse, true);
    QVERIFY(near(host.pixel(50, 15), over));
    // WA_UnderMouse stays set, so the face comes back only because the button is now disabled.
    button->setEnabled(false);
    host.regrab();
    QVERIFY(near(host.pixel(50, 15), face));
}

void TestPainted::jtButtonFocusTextColours() {
    Host host;
    auto* button = host.add(new jtButton(QStringLiteral("OK")), QSize(100, 30));
    QCOMPARE(button->foreground(), PlatformColors::initialButtonText);
    auto* other = new QLineEdit(&host.window);
    other->setGeometry(150, 10, 100, 24);
    const QColor keep = Theme::pcButtonForeground;
    Theme::pcButtonForeground = QColor(1, 2, 3);
    themeButtons(host.window);
    // themeButtons has already read the changed value, so the button keeps (1,2,3), and restoring
    // the theme value spares later tests.
    Theme::pcButtonForeground = keep;
    QCOMPARE(button->foreground(), QColor(1, 2, 3));

    QVERIFY(host.show());
    // Focus only moves inside an active window, so the test waits for activation.
    host.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&host.window));
    button->setFocus();
    QTRY_VERIFY(button->hasFocus());
    QCOMPARE(button->foreground(), PlatformColors::buttonFocusText);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    // After losing focus the button shows sectionButtonText, not the theme's (1,2,3).
    QCOMPARE(button->foreground(), PlatformColors::sectionButtonText);
}

void TestPainted::menuButtonBadgeOnlyWithStatusText() {
    Host host;
    auto* button = host.add(new MyMenuButton(QString()), QSize(200, 40));
    QCOMPARE(button->foreground(), PlatformColors::sectionButtonText);
    const QColor face(52, 73, 94);
    QCOMPARE(button->getColor2(), face);

    // Counts pixels in columns 171 to 191 and rows 5 to 16 that differ from the face by more than
    // 20 in some channel.
    auto textPixels = [&] {
        int n = 0;
        for (int x = 200 - 29; x < 200 - 8; ++x)
            for (int y = 5; y < 17; ++y)
                n += !near(host.pixel(x, y), face, 20);
        return n;
    };
    // Column 168 lies left of that area and is plain face before any status text is set.
    QCOMPARE(host.pixel(200 - 32, 11), face);
    QCOMPARE(textPixels(), 0);

    button->setStatusText(QStringLiteral("7"));
    QCOMPARE(button->getStatusText(), QStringLiteral("7"));
    host.regrab();
    // With status text set, that spot is an edge grey or a light pixel.
    QVERIFY(isEdge(host.pixel(200 - 32, 14)) || host.pixel(200 - 32, 14).lightness() > 180);
    QVERIFY(textPixels() > 0);

    button->setStatusText(QString());
    host.regrab();
    QCOMPARE(textPixels(), 0);
}

void TestPainted::menuButtonPressedIsFlatMiddleColour() {
    Host host;
    auto* button = host.add(new MyMenuButton(QString()), QSize(200, 40));
    button->setColor1(QColor(255, 0, 0));
    button->setColor2(QColor(0, 0, 255));
    button->setColor3(QColor(0, 255, 0));
    QVERIFY(host.show());
    // A tolerance of 40 allows for rows 1 and 38 being near, but not exactly at, the gradient's
    // end colours.
    QVERIFY(near(host.pixel(10, 1), QColor(255, 0, 0), 40));
    QVERIFY(near(host.pixel(10, 38), QColor(0, 255, 0), 40));

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(100, 20));
    host.regrab();
    // While pressed, every row shows exactly color2, with no gradient.
    for (int y : {1, 20, 38})
        QCOMPARE(host.pixel(10, y), QColor(0, 0, 255));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(100, 20));
}

void TestPainted::menuButtonPaintingOwnsItsFont() {
    Host host;
    auto* button = host.add(new MyMenuButton(QStringLiteral("Offers")), QSize(200, 40));
    const QFont standard = button->font();
    QCOMPARE(standard.pixelSize(), 13);
    QFont big = standard;
    big.setPixelSize(20);
    big.setBold(true);
    button->setFont(big);
    // This forces a grab, and so a paint, while the window is not shown. Afterwards the font is
    // back to the standard 13 pixels.
    host.pixel(0, 0);
    QCOMPARE(button->font(), standard);
}

void TestPainted::menuButtonPaintingChangesNoFont() {
    Host host;
    auto* button = host.add(new MyMenuButton(QStringLiteral("Offers")), QSize(200, 40));
    QVERIFY(host.show());
    const QFont standard = button->font();
    QFont big = standard;
    big.setPixelSize(20);
    button->setFont(big);
    // Replaced before any painting, so nothing waits for the next one.
    QCOMPARE(button->font(), standard);

    // A font set while painting would ask for another layout and paint.
    struct FontChanges : QObject {
        int seen = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            seen += event->type() == QEvent::FontChange;
            return false;
        }
    } changes;
    // repaint() paints at once, so each move, press and release is painted while the filter counts
    // FontChange events.
    button->installEventFilter(&changes);
    QTest::mouseMove(button, QPoint(100, 20));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(100, 20));
    button->repaint();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(100, 20));
    button->repaint();
    // (300,100) in the window lies outside the button's area, which spans x 10 to 210 and y 10 to
    // 50.
    QTest::mouseMove(&host.window, QPoint(300, 100));
    button->repaint();
    QCOMPARE(changes.seen, 0);
    QCOMPARE(button->font(), standard);
}

void TestPainted::settersDoNotRepaint_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("ColorPanel") << 0;
    QTest::newRow("jtButton") << 1;
    QTest::newRow("MyMenuButton") << 2;
    QTest::newRow("MyCoolorButton") << 3;
}

namespace {
// Counts Paint events reaching the widget and never stops them.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};
} // namespace

void TestPainted::settersDoNotRepaint() {
    QFETCH(int, kind);
    Host host;
    QWidget* widget = nullptr;
    std::function<void()> set;
    const QColor c(9, 9, 9);
    if (kind == 0) {
        auto* w = host.add(new ColorPanel, QSize(60, 30));
        set = [w, c] {
            w->setColor1(c);
            w->setColor2(c);
            w->setColor3(c);
        };
        widget = w;
    } else if (kind == 1) {
        auto* w = host.add(new jtButton, QSize(60, 30));
        set = [w, c] {
            w->set_ColorTop(c);
            w->set_ColorBottom(c);
            w->set_RollOverColorTop(c);
            w->set_RollOverColorBottom(c);
            w->set_RoundIndex(4);
            w->set_Style(QStringLiteral("3"));
        };
        widget = w;
    } else if (kind == 2) {
        auto* w = host.add(new MyMenuButton, QSize(60, 30));
        set = [w, c] {
            w->setColor1(c);
            w->setColor2(c);
            w->setColor3(c);
            w->setStatusText("3");
        };
        widget = w;
    } else {
        auto* w = host.add(new MyCoolorButton, QSize(60, 30));
        set = [w, c] {
            w->setStartColor(c);
            w->setEndColor(c);
        };
        widget = w;
    }
    QVERIFY(host.show());
    // Waiting 20 ms lets the paints caused by showing finish before counting starts.
    QTest::qWait(20);
    PaintCounter counter;
    widget->installEventFilter(&counter);
    set();
    QTest::qWait(20);
    // No Paint arrived within 20 ms of the setters.
    QCOMPARE(counter.paints, 0);
    // The stored values show at the next painting the caller asks for.
    widget->update();
    // QTRY_VERIFY retries until the default Qt Test timeout.
    QTRY_VERIFY(counter.paints > 0);
}

QTEST_MAIN(TestPainted)
#include "tst_painted.moc"
