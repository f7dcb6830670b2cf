#pragma once

#include "dialogs/DialogBase.h"

class QCheckBox;

namespace brevoria {

class jtButton;

// The first-steps tips shown at start while the setting Tips is "1".
// "Close tips" with "Do not show again" ticked switches them off; the
// window's close control stores nothing.
class frmTips : public DialogBase {
    Q_OBJECT
public:
    frmTips(QWidget* owner, bool modal);

    void jtButton1ActionPerformed();

private:
    void initComponents();

    QCheckBox* jCheckBox1 = nullptr;
    jtButton* jtButton1 = nullptr;
};

} // namespace brevoria
