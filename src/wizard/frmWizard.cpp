#include "wizard/frmWizard.h"

#include "base/Guard.h"
#include "base/_var.h"
#include "config/Theme.h"
#include "controls/ButtonColors.h"
#include "controls/ColorPanel.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/UiFont.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "wizard/WizardColors.h"
#include "wizard/pnlStep0.h"
#include "wizard/pnlStep1.h"
#include "wizard/pnlStep2.h"
#include "wizard/pnlStep3.h"
#include "wizard/pnlStep4.h"
#include "wizard/pnlStepFinish.h"

#include <QLabel>
#include <QLoggingCategory>
#include <array>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcfrmWizard, "frmWizard")

// Frame sizes: the Part's 600 × 300 content, a 35 pixel header and a row of
// two 86 × 23 buttons after a leading gap of 412.
constexpr int frameWidth = 600;
constexpr int headerHeight = 35;
constexpr int contentHeight = 300;
constexpr int gap = 6;
constexpr int edge = 12;

const std::array<const char*, 6> titles{
    "Welcome", "General", "Theme", "Invoice/Offer header text", "Invoice/Offer header LOGO",
    "Finish"};
} // namespace

frmWizard::frmWizard(QWidget* owner, bool modal) : DialogBase(owner, modal) {
    // Pages first (each reads what it shows), then the frame around them.
    pnl0 = new pnlStep0();
    pnl1 = new pnlStep1();
    pnl2 = new pnlStep2();
    pnl3 = new pnlStep3();
    pnl4 = new pnlStep4();
    pnlFinish = new pnlStepFinish();
    initComponents();
    applyWindowIcon();
    LoadKorak(iKorak);
}

void frmWizard::initComponents() {
    colorPanel1 = new ColorPanel(this);
    colorPanel1->setObjectName(QStringLiteral("colorPanel1"));

    colorPanel2 = new ColorPanel(colorPanel1);
    colorPanel2->setObjectName(QStringLiteral("colorPanel2"));
    colorPanel2->setGeometry(0, 0, frameWidth, headerHeight);
    lbl = new QLabel(colorPanel2);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setGeometry(10, 10, 580, 20);
    lbl->setFont(UiFont::make(QStringLiteral("Tahoma"), 14));
    lbl->setAlignment(Qt::AlignCenter);
    WidgetColor::set(lbl, QPalette::WindowText, PlatformColors::white);

    pnlContent = new ColorPanel(colorPanel1);
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    pnlContent->setColors(WizardColors::contentTeal);
    pnlContent->setGeometry(0, headerHeight, frameWidth, contentHeight);
    for (QWidget* p : {static_cast<QWidget*>(pnl0), static_cast<QWidget*>(pnl1),
                       static_cast<QWidget*>(pnl2), static_cast<QWidget*>(pnl3),
                       static_cast<QWidget*>(pnl4), static_cast<QWidget*>(pnlFinish)}) {
        p->setParent(pnlContent);
        p->hide();
    }

    const ButtonColors colors = ButtonColors::reversedRollOver(
        ProgramColors::dayTop, ProgramColors::dayBottom, PlatformColors::white);
    const int row = headerHeight + contentHeight + gap;
    btnBack = new jtButton(QStringLiteral("Back"), colorPanel1);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setGeometry(frameWidth - edge - 86 - gap - 86, row, 86, 23);
    btnBack->setColors(colors);
    btnNext = new jtButton(QStringLiteral("Next"), colorPanel1);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setGeometry(frameWidth - edge - 86, row, 86, 23);
    btnNext->setColors(colors);
    // Enter in a field of a page must not press Next or Finish.
    clearDefaultButtons();

    connect(btnNext, &QPushButton::clicked, this,
            [this] { Guard::run(lcfrmWizard(), [&] { btnNextActionPerformed(); }); });
    connect(btnBack, &QPushButton::clicked, this,
            [this] { Guard::run(lcfrmWizard(), [&] { btnBackActionPerformed(); }); });

    const QSize size(frameWidth, row + 23 + edge);
    setFixedSize(size);
    colorPanel1->setGeometry(0, 0, size.width(), size.height());
}

QWidget* frmWizard::page(int n) const {
    const std::array<QWidget*, 6> pages{pnl0, pnl1, pnl2, pnl3, pnl4, pnlFinish};
    return pages.at(static_cast<std::size_t>(n - 1));
}

void frmWizard::LoadKorak(int n) {
    btnBack->setVisible(n != 1);
    btnNext->setText(n == iSumKorak ? QStringLiteral("Finish") : QStringLiteral("Next"));
    for (int i = 1; i <= iSumKorak; ++i)
        page(i)->hide();
    QWidget* shown = page(n);
    shown->setGeometry(QRect(QPoint(0, 0), pnlContent->size()));
    shown->show();
    pnlContent->update();
    lbl->setText(QLatin1String(titles.at(static_cast<std::size_t>(n - 1))));
}

void frmWizard::btnNextActionPerformed() {
    if (iKorak != iSumKorak) {
        ++iKorak;
        LoadKorak(iKorak);
        return;
    }
    // Each page logs its own failure, so a failed store does not stop Finish.
    pnl1->Saveparameters();
    pnl2->Saveparameters();
    pnl3->Saveparameters();
    pnl4->Saveparameters();
    _var::UcitajParametre();
    accept();
}

void frmWizard::btnBackActionPerformed() {
    if (iKorak <= 1)
        return;
    --iKorak;
    LoadKorak(iKorak);
}

void frmWizard::openWizard() {
    _var::UcitajParametre();
    Guard::run(lcfrmWizard(), [] { Theme().UcitajTheme(); });
    {
        frmWizard wizard(nullptr, true);
        execCentred(wizard);
    }
    _var::UcitajParametre();
}

} // namespace brevoria
