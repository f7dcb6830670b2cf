/*
 * Builds the welcome page from two centred labels at fixed places: a large bold title and a
 * smaller prompt.
 */
#include "wizard/pnlStep0.h"

namespace brevoria {

pnlStep0::pnlStep0(QWidget* parent) : WizardPage(parent) {
    label(QStringLiteral("Welcome to Brevoria"), "jLabel11", {110, 30, 370, 30}, 24, true,
          Qt::AlignCenter);
    label(QStringLiteral("Please complete this short wizard on the NEXT button."), "jLabel4",
          {120, 70, 370, 30}, 12, false, Qt::AlignCenter);
}

} // namespace brevoria
