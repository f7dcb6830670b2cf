#pragma once

#include "dialogs/DialogBase.h"

#include <QColor>
#include <QList>

class QLabel;

namespace brevoria {

class LinePanel;
class jtButton;

// The theme editor: seven colour swatches, each previewed at once on the
// dialog itself; OK makes them the theme colours and stores them. The
// swatches are the only working state: nothing else changes before OK.
//
// Closing (OK, CANCEL, Escape, the close control) ends exec(); the opener
// owns the dialog.
class frmTheme : public DialogBase {
    Q_OBJECT
public:
    frmTheme(QWidget* owner, bool modal);

    // True after OK (stored or not), false after CANCEL; Escape and the
    // close control leave it as it was.
    static inline bool bOK = false;

    // The seven swatch colours, in the order of the theme colours.
    QList<QColor> swatchColors() const;

    // Fills the swatches from the theme colours and paints the dialog with them.
    void LoadData();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initComponents();
    void initCloseListener();
    // A swatch click: choose a colour and preview it.
    void swatchClicked(int row);
    void preview(int row, const QColor& color);
    void btnOKActionPerformed();
    void btnCancelActionPerformed();
    void jtButton1ActionPerformed();

    QWidget* pnl = nullptr;
    QLabel* lblTop = nullptr;
    QList<LinePanel*> swatches;
    jtButton* jtButton1 = nullptr;
    jtButton* btnOK = nullptr;
    jtButton* btnCancel = nullptr;
};

} // namespace brevoria
