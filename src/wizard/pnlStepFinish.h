#pragma once

#include "wizard/WizardPage.h"

namespace brevoria {

// Wizard step 6: the thanks before Finish.
class pnlStepFinish : public WizardPage {
    Q_OBJECT
public:
    explicit pnlStepFinish(QWidget* parent = nullptr);
};

} // namespace brevoria
