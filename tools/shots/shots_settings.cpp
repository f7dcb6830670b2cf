// Pictures of the theme editor (in the new database's theme, and after
// previews of a header, a form and a button colour, not stored) and of the
// options dialog.
#include "ShotRegistry.h"

#include "ModalScript.h"

#include "config/Theme.h"
#include "settings/LinePanel.h"
#include "settings/frmOptions.h"
#include "settings/frmTheme.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace brevoria;

namespace {

// Sets up the script before the click, so it is already waiting when the click on the swatch opens
// the colour chooser. The handler returns false for any widget that is not a QColorDialog; for a
// chooser it sets the colour, clicks Ok and returns true.
void pick(frmTheme& dialog, const char* swatch, const QColor& colour) {
    test::ModalScript script({[colour](QWidget* w) {
        auto* chooser = qobject_cast<QColorDialog*>(w);
        if (!chooser)
            return false;
        chooser->setCurrentColor(colour);
        chooser->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return true;
    }});
    // The swatch is looked up by object name among the editor's LinePanel children, so the names
    // passed in must match the editor's panel names.
    QTest::mouseClick(dialog.findChild<LinePanel*>(QLatin1String(swatch)), Qt::LeftButton);
}

const shots::Registration theme("theme-editor", [] {
    // Loads the theme first so that the editor opens on the stored colours.
    Theme().UcitajTheme();
    frmTheme dialog(nullptr, true);
    shots::save(&dialog, QStringLiteral("theme-editor"));
});

const shots::Registration previewed("theme-editor-preview", [] {
    Theme().UcitajTheme();
    frmTheme dialog(nullptr, true);
    // The dialog is shown but kept off the screen, so the simulated swatch clicks go to a shown
    // widget without a window appearing.
    dialog.setAttribute(Qt::WA_DontShowOnScreen, true);
    dialog.show();
    // Five picks in turn: header, form background, form text, and the top and bottom button
    // colours. The dialog is then saved without being accepted.
    pick(dialog, "pnlHeaderFormColor", QColor(0, 120, 90));
    pick(dialog, "pnlFormBackcolor", QColor(240, 246, 244));
    pick(dialog, "pnlFormForeground", QColor(30, 70, 60));
    pick(dialog, "pnlButtonTopColor", QColor(40, 150, 115));
    pick(dialog, "pnlButtonBottomColor", QColor(0, 100, 75));
    shots::save(&dialog, QStringLiteral("theme-editor-preview"));
});

} // namespace

namespace {

// The options dialog on each of its four tabs, on the new database's settings.
void optionsTab(int tab, const QString& file) {
    frmOptions dialog(nullptr, true);
    // Tab indices 0 to 3 match the four registrations below; the tab widget is found by its object
    // name.
    dialog.findChild<QTabWidget*>(QStringLiteral("jTabbedPane1"))->setCurrentIndex(tab);
    shots::save(&dialog, file);
}

const shots::Registration general("options-general",
                                  [] { optionsTab(0, QStringLiteral("options-general")); });
const shots::Registration headerText("options-header-text",
                                     [] { optionsTab(1, QStringLiteral("options-header-text")); });
const shots::Registration headerLogo("options-header-logo",
                                     [] { optionsTab(2, QStringLiteral("options-header-logo")); });
const shots::Registration headerPreview("options-header-preview", [] {
    optionsTab(3, QStringLiteral("options-header-preview"));
});

} // namespace
