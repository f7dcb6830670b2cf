#pragma once

#include "wizard/WizardPage.h"

namespace brevoria {

class HeaderTextEditor;

// Wizard step 4: the header text of the printed documents.
class pnlStep3 : public WizardPage {
    Q_OBJECT
public:
    // Builds the page and loads the stored header text (a failed read is
    // logged and leaves the editor empty).
    explicit pnlStep3(QWidget* parent = nullptr);

    // Stores the header text when it was read or changed; a failure is
    // logged, nothing is shown.
    void Saveparameters();

    HeaderTextEditor* headerEditor() const { return editor; }

private:
    QWidget* jPanel1 = nullptr;
    HeaderTextEditor* editor = nullptr;
};

} // namespace brevoria
