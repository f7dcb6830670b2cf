#pragma once

#include "wizard/WizardPage.h"

#include <QColor>
#include <QList>

class QLabel;
class QListWidget;

namespace brevoria {

class ColorPanel;
class MyDecimalField;
class jtButton;
class myTextBox;
struct ThemePreset;

// Wizard step 3: a list of theme presets and a small themed dialog that
// previews the chosen one; Finish makes the preview's colours the theme.
class pnlStep2 : public WizardPage {
    Q_OBJECT
public:
    // Builds the page; it always opens on "Default", whatever is stored.
    explicit pnlStep2(QWidget* parent = nullptr);

    // Paints the preview from the current theme colours.
    void SetMyTheme();
    // Sets the theme colours from the preview and stores them in tblTheme
    // row 1; a failed store is logged and the new colours stay in force.
    void Saveparameters();
    // The seven colours the preview shows, in the order of Theme::colors().
    QList<QColor> previewColors() const;

private:
    void listThemeValueChanged();
    void apply(const ThemePreset& preset);

    QListWidget* listTheme = nullptr;
    QWidget* pnl = nullptr;
    ColorPanel* colorPanel2 = nullptr;
    QLabel* lblHeader = nullptr;
    QLabel* jLabel8 = nullptr;
    QLabel* jLabel7 = nullptr;
    myTextBox* tbName = nullptr;
    MyDecimalField* tbValue = nullptr;
    jtButton* jtButton2 = nullptr;
    jtButton* jtButton1 = nullptr;
};

} // namespace brevoria
