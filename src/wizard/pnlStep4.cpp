/*
 * Wraps a LogoChooser placed on the page panel; it loads the logo settings when built and saves
 * them on Saveparameters, each call run under Guard::run with this page's category.
 */
#include "wizard/pnlStep4.h"

#include "base/Guard.h"
#include "controls/ColorPanel.h"
#include "wizard/LogoChooser.h"

#include <QLoggingCategory>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcpnlStep4, "pnlStep4")
} // namespace

pnlStep4::pnlStep4(QWidget* parent) : WizardPage(parent) {
    logo = new LogoChooser(colorPanel1, LogoChooser::Options::wizardPage(), lcpnlStep4());
    Guard::run(lcpnlStep4(), [&] { logo->loadSettings(); });
}

void pnlStep4::Saveparameters() {
    Guard::run(lcpnlStep4(), [&] { logo->Saveparameters(); });
}

} // namespace brevoria
