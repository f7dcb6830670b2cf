#pragma once

#include "dialogs/DialogBase.h"

#include <QPointer>
#include <QString>

class QLabel;

namespace brevoria {

class jtButton;

// The program's own modal message box: one line of text above "YES" and
// "NO", or a single "OK". The caller builds a new box for every question,
// shows it and reads the answer from bYes afterwards.
class msgbox : public DialogBase {
    Q_OBJECT
public:
    msgbox(QWidget* owner, bool modal, const QString& message, bool okOnly);

    // The answer of the last box: true after YES; every new box starts false,
    // so NO, OK and the window's close control all answer false.
    static inline bool bYes = false;
    // Message label of the box built last.
    static inline QPointer<QLabel> lbl;

    static bool msgboxPitaj() { return bYes; }

    // YES/NO box centred on the screen; returns bYes once it has closed.
    static bool ask(QWidget* owner, const QString& message);
    // OK-only box centred on the screen; returns once it has closed.
    static void tell(QWidget* owner, const QString& message);

    // Moves the box to the centre of the screen.
    void centreOnScreen();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initComponents();
    void SetMyTheme();
    void btnOKActionPerformed();
    void btnCancelActionPerformed();

    QWidget* pnl = nullptr;
    jtButton* btnOK = nullptr;
    jtButton* btnCancel = nullptr;
};

} // namespace brevoria
