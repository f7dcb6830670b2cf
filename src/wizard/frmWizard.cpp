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

#include <QBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <array>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcfrmWizard, "frmWizard")

// The frame packs to a 35 pixel header, 300 pixels of content and a row of
// two 86 × 23 buttons after a flexible gap of 412: with these small and edge
// gaps it is as wide as the 600 pixel pages.
constexpr int headerHeight = 35;
constexpr int contentHeight = 300;
constexpr int leadingGap = 412;
constexpr int gap = 6;
constexpr int edge = 10;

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
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(colorPanel1);

    colorPanel2 = new ColorPanel(colorPanel1);
    colorPanel2->setObjectName(QStringLiteral("colorPanel2"));
    colorPanel2->setFixedHeight(headerHeight);
    lbl = new QLabel(colorPanel2);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setGeometry(10, 10, 580, 20);
    lbl->setFont(UiFont::make(QStringLiteral("Tahoma"), 14));
    lbl->setAlignment(Qt::AlignCenter);
    WidgetColor::set(lbl, QPalette::WindowText, PlatformColors::white);

    pnlContent = new ColorPanel(colorPanel1);
    pnlContent->setObjectName(QStringLiteral("pnlContent"));
    pnlContent->setColors(WizardColors::contentTeal);
    // Only the content's preferred height: the pages sit on it at their own
    // place and take no part in its layout.
    auto* content = new QVBoxLayout(pnlContent);
    content->setContentsMargins(0, 0, 0, 0);
    content->addSpacerItem(
        new QSpacerItem(0, contentHeight, QSizePolicy::Minimum, QSizePolicy::Expanding));
    for (QWidget* p : {static_cast<QWidget*>(pnl0), static_cast<QWidget*>(pnl1),
                       static_cast<QWidget*>(pnl2), static_cast<QWidget*>(pnl3),
                       static_cast<QWidget*>(pnl4), static_cast<QWidget*>(pnlFinish)}) {
        p->setParent(pnlContent);
        p->hide();
    }

    const ButtonColors colors = ButtonColors::reversedRollOver(
        ProgramColors::dayTop, ProgramColors::dayBottom, PlatformColors::white);
    btnBack = new jtButton(QStringLiteral("Back"), colorPanel1);
    btnBack->setObjectName(QStringLiteral("btnBack"));
    btnBack->setFixedSize(86, 23);
    btnBack->setColors(colors);
    btnNext = new jtButton(QStringLiteral("Next"), colorPanel1);
    btnNext->setObjectName(QStringLiteral("btnNext"));
    btnNext->setFixedSize(86, 23);
    btnNext->setColors(colors);
    // Enter in a field of a page must not press Next or Finish.
    clearDefaultButtons();

    connect(btnNext, &QPushButton::clicked, this,
            [this] { Guard::run(lcfrmWizard(), [&] { btnNextActionPerformed(); }); });
    connect(btnBack, &QPushButton::clicked, this,
            [this] { Guard::run(lcfrmWizard(), [&] { btnBackActionPerformed(); }); });

    // Header, content (which takes any extra height), then the right-aligned
    // button row.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addSpacerItem(
        new QSpacerItem(leadingGap, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(btnBack);
    row->addSpacing(gap);
    row->addWidget(btnNext);
    row->addSpacing(edge);
    auto* column = new QVBoxLayout(colorPanel1);
    column->setContentsMargins(0, 0, 0, edge);
    column->setSpacing(0);
    column->addWidget(colorPanel2);
    column->addWidget(pnlContent, 1);
    column->addSpacing(gap);
    column->addLayout(row);
    // Packed and laid out at once, so that the first page takes the content's
    // size (adjustSize would cap a window's width at part of the screen).
    resize(sizeHint());
    layout()->setGeometry(rect());
    column->setGeometry(colorPanel1->rect());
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
