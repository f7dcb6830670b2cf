// Pictures of the six steps of the set-up wizard (on a new database, with a
// drawn logo at the default logo path) and of the tips window.
#include "ShotRegistry.h"

#include "base/_var.h"
#include "wizard/frmTips.h"
#include "wizard/frmWizard.h"

#include <QDir>
#include <QImage>
#include <QPainter>

using namespace brevoria;

namespace {

// Draws a 200 by 160 transparent image with a blue ellipse and a bold white "B" centred on it. It
// is saved as logo.png in the current working directory.
void drawLogo() {
    QImage logo(200, 160, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(13, 158, 231));
    p.setPen(Qt::NoPen);
    // A 160 by 140 ellipse at (20, 10) leaves 20 px on each side and 10 px above and below.
    p.drawEllipse(QRect(20, 10, 160, 140));
    p.setPen(Qt::white);
    QFont font;
    font.setPixelSize(64);
    font.setBold(true);
    p.setFont(font);
    p.drawText(logo.rect(), Qt::AlignCenter, QStringLiteral("B"));
    // Painting is ended before the image is saved.
    p.end();
    logo.save(QDir::current().filePath(QStringLiteral("logo.png")));
}

void wizardStep(int step) {
    // The logo is written before the parameters are loaded and the wizard is built, so the file is
    // in place for them.
    drawLogo();
    _var::UcitajParametre();
    frmWizard wizard(nullptr, true);
    // Sets iKorak and calls LoadKorak with the same step, so both show one step. Step 3 is saved
    // as wizard-step3.
    wizard.iKorak = step;
    wizard.LoadKorak(step);
    shots::save(&wizard, QStringLiteral("wizard-step%1").arg(step));
}

const shots::Registration step1(QStringLiteral("wizard-step1"), [] { wizardStep(1); });
const shots::Registration step2(QStringLiteral("wizard-step2"), [] { wizardStep(2); });
const shots::Registration step3(QStringLiteral("wizard-step3"), [] { wizardStep(3); });
const shots::Registration step4(QStringLiteral("wizard-step4"), [] { wizardStep(4); });
const shots::Registration step5(QStringLiteral("wizard-step5"), [] { wizardStep(5); });
const shots::Registration step6(QStringLiteral("wizard-step6"), [] { wizardStep(6); });

const shots::Registration tips(QStringLiteral("tips"), [] {
    // Unlike the wizard steps, the tips window has no logo or parameters set up first.
    frmTips window(nullptr, true);
    shots::save(&window, QStringLiteral("tips"));
});

} // namespace
