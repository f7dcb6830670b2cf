/*
 * Builds the closing page at fixed places on the page panel: a large bold thanks, a smaller prompt
 * and a picture loaded through Resources::pixmap.
 */
#include "wizard/pnlStepFinish.h"

#include "base/Resources.h"
#include "controls/ColorPanel.h"

#include <QLabel>

namespace brevoria {

pnlStepFinish::pnlStepFinish(QWidget* parent) : WizardPage(parent) {
    label(QStringLiteral("Thank you !"), "jLabel11", {100, 10, 370, 30}, 24, true, Qt::AlignCenter);
    label(QStringLiteral("Please complete this short wizard on FINISH button."), "jLabel4",
          {100, 40, 370, 30}, 12, false, Qt::AlignCenter);
    auto* picture = new QLabel(colorPanel1);
    picture->setObjectName(QStringLiteral("jLabel1"));
    picture->setGeometry(190, 70, 200, 210);
    picture->setPixmap(Resources::pixmap(QStringLiteral("text3395.png")));
}

} // namespace brevoria
