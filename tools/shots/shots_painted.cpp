/*
 * Takes shots of the message box in three forms and of the hand-painted buttons and panels.
 * LoadedTheme wraps each message box: it loads the fixture's theme and on scope exit writes the
 * seven Theme colours back, so later shots in the same process start from the earlier colours.
 * painted-buttons puts every piece on one three-colour ColorPanel and calls ThemeRule partway
 * through building it.
 */
#include "ShotRegistry.h"

#include "config/Theme.h"
#include "controls/ColorPanel.h"
#include "controls/MyCoolorButton.h"
#include "controls/MyMenuButton.h"
#include "controls/jtButton.h"
#include "dialogs/ThemeRule.h"
#include "dialogs/msgbox.h"

#include <QLabel>
#include <array>

using namespace brevoria;

namespace {

// Loads the fixture's theme for one shot and puts the previous colours back.
class LoadedTheme {
public:
    // By the time this body runs, the members have already copied the current colours into kept,
    // so the destructor restores the colours from before UcitajTheme.
    LoadedTheme() {
        try {
            Theme().UcitajTheme();
        } catch (const std::exception&) {
            // The built-in colours are a fine picture too.
        }
    }
    // Writes each kept colour back through its pointer, including when the load failed.
    ~LoadedTheme() {
        for (std::size_t i = 0; i < kept.size(); ++i)
            *colours[i] = kept[i];
    }

private:
    // Pointers to the seven static theme colours. They are declared before kept because kept's
    // initialiser dereferences them, and members are initialised in declaration order.
    std::array<QColor*, 7> colours{&Theme::pcHeaderBackground, &Theme::pcHeaderForeground,
                                   &Theme::pcFormBackground,   &Theme::pcFormForeground,
                                   &Theme::pcButtonTopColor,   &Theme::pcButtonBottomColor,
                                   &Theme::pcButtonForeground};
    std::array<QColor, 7> kept{*colours[0], *colours[1], *colours[2], *colours[3],
                               *colours[4], *colours[5], *colours[6]};
};

QLabel* caption(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, 160, 22);
    return label;
}

const shots::Registration yesNo("msgbox-yes-no", [] {
    LoadedTheme theme;
    // Differs from msgbox-ok only in its text and its last argument, which is false here and true
    // there.
    msgbox box(nullptr, true, QStringLiteral("Do you really want drop selected rows?"), false);
    shots::save(&box, QStringLiteral("msgbox-yes-no"));
});

const shots::Registration okOnly("msgbox-ok", [] {
    LoadedTheme theme;
    msgbox box(nullptr, true, QStringLiteral("Name cannot be empty?"), true);
    shots::save(&box, QStringLiteral("msgbox-ok"));
});

// Uses the same false flag as msgbox-yes-no, so only the length of the text differs.
const shots::Registration longMessage("msgbox-long", [] {
    LoadedTheme theme;
    msgbox box(nullptr, true,
               QStringLiteral("A message far longer than the box is wide is cut at its edge and "
                              "never wrapped onto a second line?"),
               false);
    shots::save(&box, QStringLiteral("msgbox-long"));
});

const shots::Registration buttons("painted-buttons", [] {
    ColorPanel panel;
    panel.setColor1(QColor(255, 255, 255));
    panel.setColor2(QColor(230, 236, 242));
    panel.setColor3(QColor(200, 212, 224));

    caption(QStringLiteral("jtButton style 1"), &panel, 10, 10);
    auto* themed = new jtButton(QStringLiteral("Themed"), &panel);
    themed->setGeometry(290, 10, 100, 26);
    // Called after the Themed button exists but before the rest are created. Moving this call
    // changes which buttons exist when it runs.
    ThemeRule::SetMyTheme(nullptr, nullptr, &panel, QString());
    auto* plain = new jtButton(&panel);
    plain->setGeometry(180, 10, 100, 26);
    auto* pressed = new jtButton(QStringLiteral("Pressed"), &panel);
    pressed->setGeometry(400, 10, 100, 26);
    pressed->setDown(true);
    auto* hover = new jtButton(QStringLiteral("Roll-over"), &panel);
    hover->setGeometry(510, 10, 100, 26);
    hover->setAttribute(Qt::WA_UnderMouse, true);

    caption(QStringLiteral("bar of styles 2, 3, 4"), &panel, 10, 50);
    // Four parts with styles 2, 3, 3 and 4, each 90 pixels wide, placed edge to edge at x 180,
    // 270, 360 and 450.
    const std::array<const char*, 4> styles{"2", "3", "3", "4"};
    for (int i = 0; i < int(styles.size()); ++i) {
        auto* part = new jtButton(QStringLiteral("Part %1").arg(i + 1), &panel);
        part->set_Style(QString::fromLatin1(styles[i]));
        part->setGeometry(180 + i * 90, 50, 90, 26);
    }
    caption(QStringLiteral("style \"\" (text only)"), &panel, 10, 90);
    auto* bare = new jtButton(QStringLiteral("Text only"), &panel);
    // An empty style string, captioned as text only.
    bare->set_Style(QString());
    bare->setGeometry(180, 90, 100, 26);
    auto* disabled = new jtButton(QStringLiteral("Disabled"), &panel);
    disabled->setEnabled(false);
    disabled->setGeometry(290, 90, 100, 26);

    caption(QStringLiteral("MyCoolorButton"), &panel, 10, 130);
    auto* glossy = new MyCoolorButton(&panel);
    glossy->setGeometry(180, 130, 100, 26);
    auto* glossyDown = new MyCoolorButton(QStringLiteral("Pressed"), &panel);
    glossyDown->setGeometry(290, 130, 100, 26);
    glossyDown->setDown(true);

    caption(QStringLiteral("MyMenuButton"), &panel, 10, 170);
    auto* section = new MyMenuButton(QStringLiteral("Invoices"), &panel);
    section->setGeometry(180, 170, 200, 40);
    section->setStatusText(QStringLiteral("12"));
    auto* gradient = new MyMenuButton(QStringLiteral("Products"), &panel);
    gradient->setColor1(QColor(61, 136, 218));
    gradient->setColor2(QColor(52, 73, 94));
    gradient->setColor3(QColor(61, 136, 218));
    gradient->setGeometry(390, 170, 200, 40);
    auto* sectionDown = new MyMenuButton(QStringLiteral("Pressed"), &panel);
    sectionDown->setColor1(QColor(61, 136, 218));
    sectionDown->setColor2(QColor(52, 73, 94));
    sectionDown->setColor3(QColor(61, 136, 218));
    sectionDown->setDown(true);
    sectionDown->setGeometry(180, 220, 200, 40);

    caption(QStringLiteral("ColorPanel"), &panel, 10, 280);
    // The first band keeps its default colours. The second sets all three colours explicitly.
    auto* band = new ColorPanel(&panel);
    band->setGeometry(180, 280, 410, 40);
    auto* band3 = new ColorPanel(&panel);
    band3->setColor1(QColor(62, 156, 218));
    band3->setColor2(QColor(255, 255, 255));
    band3->setColor3(QColor(52, 73, 94));
    band3->setGeometry(180, 330, 410, 40);

    // The 620-by-390 size covers the last band, which ends at x 590 and y 370.
    shots::save(&panel, QStringLiteral("painted-buttons"), QSize(620, 390));
});

} // namespace
