#pragma once

#include "wizard/WizardPage.h"

namespace brevoria {

class LogoChooser;

// Wizard step 5: the logo file, its printed width and height, and a preview.
class pnlStep4 : public WizardPage {
    Q_OBJECT
public:
    // Builds the page and loads the three logo settings (a failed read is
    // logged; the fields not yet filled keep their initial texts).
    explicit pnlStep4(QWidget* parent = nullptr);

    // Stores Logo, LogoW and LogoH, each in its own statement.
    void Saveparameters();

    LogoChooser* chooser() const { return logo; }

private:
    LogoChooser* logo = nullptr;
};

} // namespace brevoria
