/*
 * Tests ThemeRule::SetMyTheme. It takes an optional header band, a title label, a body widget and
 * a name, and colours the band, the title, the body's background, and the labels and jtButtons
 * placed directly on the body. init emplaces ClassWideValues and then calls setMarkers. Every
 * expected colour is written as marker(n), so each check names the slot it expects instead of a
 * literal colour.
 */
#include "ClassWideValues.h"
#include "ThemeMarkers.h"
#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/PlatformColors.h"
#include "controls/jtButton.h"
#include "dialogs/ThemeRule.h"

#include <QLabel>
#include <QtTest>
#include <optional>

using namespace brevoria;

namespace {

using test::marker;
using test::setMarkers;

// Reads one palette role of a widget, which is the form every colour check here takes.
QColor textColour(QWidget* w, QPalette::ColorRole role) {
    return w->palette().color(role);
}

} // namespace

class TestThemeRule : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { kept.reset(); }
    void init() {
        kept.emplace();
        setMarkers();
    }
    void ruleColoursBodyLabelsAndButtons_data();
    void ruleColoursBodyLabelsAndButtons();
    void ruleHeaderWithoutBand();
    void ruleKeepsExceptedLabelAndNestedChildren();

private:
    std::optional<test::ClassWideValues> kept;
};

// The rule has to handle two kinds of body: a ColorPanel, which carries three gradient colours,
// and a plain QWidget, which shows its colour by filling its own background.
void TestThemeRule::ruleColoursBodyLabelsAndButtons_data() {
    QTest::addColumn<bool>("gradientBody");
    QTest::newRow("ColorPanel body") << true;
    QTest::newRow("plain body") << false;
}

void TestThemeRule::ruleColoursBodyLabelsAndButtons() {
    QFETCH(bool, gradientBody);
    QWidget window;
    auto* header = new ColorPanel(&window);
    auto* title = new QLabel(QStringLiteral("CUSTOMER"), header);
    QWidget* body = gradientBody ? new ColorPanel(&window) : new QWidget(&window);
    auto* name = new QLabel(QStringLiteral("Name"), body);
    auto* ok = new jtButton(QStringLiteral("OK"), body);

    ThemeRule::SetMyTheme(header, title, body, QStringLiteral("Customer"));

    // Equal first, second and third colours give a flat band. The title on it fills no background
    // of its own, so the band shows through behind its text.
    QCOMPARE(header->getColor1(), marker(0));
    QCOMPARE(header->getColor2(), marker(0));
    QCOMPARE(header->getColor3(), marker(0));
    QCOMPARE(textColour(title, QPalette::WindowText), marker(1));
    QVERIFY(!title->autoFillBackground());
    if (gradientBody) {
        auto* panel = static_cast<ColorPanel*>(body);
        QCOMPARE(panel->getColor1(), marker(2));
        QCOMPARE(panel->getColor2(), marker(2));
        QCOMPARE(panel->getColor3(), marker(2));
    } else {
        QVERIFY(body->autoFillBackground());
        QCOMPARE(textColour(body, QPalette::Window), marker(2));
    }
    // Only the label and the button on the body take marker(3) to marker(6). The button's two
    // rollover colours both repeat its top colour, marker(4).
    QCOMPARE(textColour(name, QPalette::WindowText), marker(3));
    QCOMPARE(ok->get_ColorTop(), marker(4));
    QCOMPARE(ok->get_ColorBottom(), marker(5));
    QCOMPARE(ok->get_RollOverColorTop(), marker(4));
    QCOMPARE(ok->get_RollOverColorBottom(), marker(4));
    QCOMPARE(ok->foreground(), marker(6));
}

// Without a band, the title fills its own background with the band colour marker(0) and takes
// marker(1) as its text colour.
void TestThemeRule::ruleHeaderWithoutBand() {
    QWidget body;
    QLabel title(QStringLiteral("TAX"));
    ThemeRule::SetMyTheme(nullptr, &title, &body, QStringLiteral("PRODUCT"));
    QVERIFY(title.autoFillBackground());
    QCOMPARE(textColour(&title, QPalette::Window), marker(0));
    QCOMPARE(textColour(&title, QPalette::WindowText), marker(1));
}

void TestThemeRule::ruleKeepsExceptedLabelAndNestedChildren() {
    // The product editor's title label sits on the body itself.
    ColorPanel body;
    // The title is a child of the body, yet it takes the band colours rather than the body's label
    // colour marker(3) that its sibling code gets.
    auto* title = new QLabel(QStringLiteral("PRODUCT"), &body);
    auto* code = new QLabel(QStringLiteral("Code"), &body);
    auto* nested = new QWidget(&body);
    auto* nestedLabel = new QLabel(QStringLiteral("Code"), nested);
    auto* nestedButton = new jtButton(nested);
    const QColor labelBefore = textColour(nestedLabel, QPalette::WindowText);
    const QColor codeBefore = textColour(code, QPalette::WindowText);
    // Guards the later check: if code already had marker(3), its QCOMPARE would pass without the
    // rule doing anything.
    QVERIFY(codeBefore != marker(3));

    ThemeRule::SetMyTheme(nullptr, title, &body, QStringLiteral("PRODUCT"));

    QCOMPARE(textColour(title, QPalette::Window), marker(0));
    QCOMPARE(textColour(title, QPalette::WindowText), marker(1));
    QCOMPARE(textColour(code, QPalette::WindowText), marker(3));
    // Widgets inside a nested container keep what they had. The label keeps its earlier colour,
    // and the button keeps the values a new jtButton is compared against here.
    QCOMPARE(textColour(nestedLabel, QPalette::WindowText), labelBefore);
    QCOMPARE(nestedButton->get_ColorTop(), QColor(252, 252, 252));
    QCOMPARE(nestedButton->get_ColorBottom(), QColor(217, 217, 217));
    QCOMPARE(nestedButton->foreground(), PlatformColors::initialButtonText);
}

QTEST_MAIN(TestThemeRule)
#include "tst_themerule.moc"
