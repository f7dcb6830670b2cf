#pragma once

#include "wizard/WizardPage.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace brevoria {

// Wizard step 2: paper format, currency and the document number texts,
// filled from the settings cache.
class pnlStep1 : public WizardPage {
    Q_OBJECT
public:
    explicit pnlStep1(QWidget* parent = nullptr);

    // Writes each of the six settings whose text differs from the cache
    // (or that the cache does not hold), one statement each.
    void Saveparameters();

private:
    QLineEdit* field(const char* name, const QRect& bounds);

    QLabel* lblDbPath = nullptr;
    QLineEdit* tbCurrency = nullptr;
    QComboBox* cbpaperFormat = nullptr;
    QLineEdit* tbInvPrefix = nullptr;
    QLineEdit* tbInvSufix = nullptr;
    QLineEdit* tbOffPrefix = nullptr;
    QLineEdit* tbOffSufix = nullptr;
};

} // namespace brevoria
