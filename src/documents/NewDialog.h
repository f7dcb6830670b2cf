#pragma once

#include "dialogs/DialogBase.h"

class QScrollArea;

namespace brevoria {

class ColorTable;

// A demo of the styled grid in a dialog: four titled columns, four empty
// rows. Nothing in the program opens it; its own entry does.
class NewDialog : public DialogBase {
    Q_OBJECT
public:
    NewDialog(QWidget* owner, bool modal);

    // Closes the dialog (ends exec()); the opener owns it.
    void closeDialog();

    ColorTable* table() const { return colorTable1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void initComponents();

    QScrollArea* jScrollPane1 = nullptr;
    ColorTable* colorTable1 = nullptr;
};

} // namespace brevoria
