#pragma once

#include "dialogs/DialogBase.h"

#include <QList>

class QLabel;

namespace brevoria {

class ColorPanel;
class jtButton;
class pnlStep0;
class pnlStep1;
class pnlStep2;
class pnlStep3;
class pnlStep4;
class pnlStepFinish;

// The six-step set-up wizard. Its pages are built once with it, so what the
// user typed survives Back and Next; Finish stores the General, Theme,
// header-text and logo pages in this order and reloads the settings cache.
// Closing it otherwise stores nothing.
class frmWizard : public DialogBase {
    Q_OBJECT
public:
    explicit frmWizard(QWidget* owner = nullptr, bool modal = true);

    // Reloads the settings cache and the theme colours (a theme that cannot
    // be read is logged), runs a new wizard modally without an owner,
    // centred, and reloads the settings cache once more.
    static void openWizard();

    // Shows step n (1 to 6).
    void LoadKorak(int n);
    void btnNextActionPerformed();
    void btnBackActionPerformed();

    int iKorak = 1;
    const int iSumKorak = 6;

    pnlStep0* pnl0 = nullptr;
    pnlStep1* pnl1 = nullptr;
    pnlStep2* pnl2 = nullptr;
    pnlStep3* pnl3 = nullptr;
    pnlStep4* pnl4 = nullptr;
    pnlStepFinish* pnlFinish = nullptr;

private:
    void initComponents();
    QWidget* page(int n) const;

    ColorPanel* colorPanel1 = nullptr;
    ColorPanel* colorPanel2 = nullptr;
    QLabel* lbl = nullptr;
    ColorPanel* pnlContent = nullptr;
    jtButton* btnBack = nullptr;
    jtButton* btnNext = nullptr;
};

} // namespace brevoria
