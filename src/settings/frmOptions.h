#pragma once

#include "config/LoadedSetting.h"
#include "dialogs/DialogBase.h"

#include <QString>

class QLineEdit;
class QTabWidget;

namespace brevoria {

class ColorPanel;
class HeaderTextEditor;
class LogoChooser;
class jtButton;

// The options dialog: currency, the documents' header text and their logo
// in one tabbed window with fixed colours. OK writes what was loaded or
// changed; CANCEL writes nothing. Escape does nothing.
//
// Closing (OK, CANCEL, the close control) ends exec(); the opener owns the
// dialog.
class frmOptions : public DialogBase {
    Q_OBJECT
public:
    frmOptions(QWidget* owner, bool modal);

    // True after OK (stored or not), false after CANCEL; the close control
    // leaves it as it was, and building a dialog does not reset it.
    static inline bool bOK = false;

private:
    void initComponents();
    QWidget* generalTab();
    QWidget* whiteTab(const char* name);
    void LoadData();
    void btnOKActionPerformed();
    void btnCancelActionPerformed();

    ColorPanel* colorPanel1 = nullptr;
    QTabWidget* jTabbedPane1 = nullptr;
    QLineEdit* tbCurrency = nullptr;
    HeaderTextEditor* header = nullptr;
    LogoChooser* logo = nullptr;
    jtButton* btnOK = nullptr;
    jtButton* btnCancel = nullptr;

    LoadedSetting loadedCurrency;
};

} // namespace brevoria
