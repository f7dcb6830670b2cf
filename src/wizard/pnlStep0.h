#pragma once

#include "wizard/WizardPage.h"

namespace brevoria {

// Wizard step 1: the welcome.
class pnlStep0 : public WizardPage {
    Q_OBJECT
public:
    explicit pnlStep0(QWidget* parent = nullptr);
};

} // namespace brevoria
