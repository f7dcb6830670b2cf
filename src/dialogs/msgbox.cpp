/*
 * Builds the program's message box in code. initComponents lays out a 480 by 100 body holding the
 * message label and the YES and NO jtButtons, then the theme and icon are applied. The okOnly form
 * hides YES and turns NO into a centred OK. Each button only sets the class-wide bYes and hides
 * the box, which ends exec. ask and tell each build a box on the stack and run it centred, and ask
 * returns bYes.
 */
#include "dialogs/msgbox.h"

#include "config/Theme.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/UiFont.h"
#include "controls/WindowPlacement.h"
#include "controls/jtButton.h"
#include "dialogs/ThemeRule.h"

#include <QLabel>

namespace brevoria {

msgbox::msgbox(QWidget* owner, bool modal, const QString& message, bool okOnly)
    : DialogBase(owner, modal) {
    // Reset for every box, so closing it any way other than YES answers false.
    bYes = false;
    initComponents();
    SetMyTheme();
    applyWindowIcon();
    if (okOnly) {
        btnOK->hide();
        // Centres using the hidden YES button's width of 85: (480 − 85) / 2 = 197, so the 84-wide
        // OK button runs from 197 to 281.
        btnCancel->move((pnl->width() - btnOK->width()) / 2, btnCancel->y());
        btnCancel->setText(QStringLiteral("OK"));
        // Renamed so the single remaining button carries the name btnOK.
        btnCancel->setObjectName(QStringLiteral("btnOK"));
        update();
    }
    // Only a text that announces itself as HTML is rendered as such.
    lbl->setTextFormat(message.startsWith(QLatin1String("<html>")) ? Qt::RichText : Qt::PlainText);
    lbl->setText(message);
    // A line wider than the label is cut at its end, so its beginning stays readable.
    if (lbl->textFormat() == Qt::PlainText &&
        lbl->fontMetrics().horizontalAdvance(message) > lbl->width())
        lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void msgbox::initComponents() {
    pnl = new QWidget(this);
    pnl->setObjectName(QStringLiteral("pnl"));

    // The message replaces this text in the constructor. lbl is class-wide, so it always refers to
    // the label of the box built last, and as a QPointer it becomes null once that box is
    // destroyed.
    auto* label = new QLabel(QStringLiteral("jLabel1"), pnl);
    label->setObjectName(QStringLiteral("lbl"));
    label->setFont(UiFont::make(QStringLiteral("Tahoma"), 14));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(false);
    label->setGeometry(0, 0, 480, 60);
    lbl = label;

    auto makeButton = [this](const QString& text, const QString& name) {
        auto* button = new jtButton(text, pnl);
        button->setObjectName(name);
        // The box binds no keys: no button becomes the default one.
        button->setAutoDefault(false);
        button->setColors(ButtonColors::reversedRollOver(
            ProgramColors::slateLight, ProgramColors::slate, PlatformColors::white));
        return button;
    };
    btnOK = makeButton(QStringLiteral("YES"), QStringLiteral("btnYes"));
    btnOK->setGeometry(160, 67, 85, 22);
    btnCancel = makeButton(QStringLiteral("NO"), QStringLiteral("btnNo"));
    btnCancel->setGeometry(255, 67, 84, 22);

    connect(btnOK, &QPushButton::clicked, this, &msgbox::btnOKActionPerformed);
    connect(btnCancel, &QPushButton::clicked, this, &msgbox::btnCancelActionPerformed);

    resize(480, 100);
    // The body starts at the box's full 480 by 100; resizeEvent keeps it that way.
    pnl->setGeometry(rect());
}

void msgbox::SetMyTheme() {
    // There is no header. Every direct child label of the body whose text is not "PRODUCT" takes
    // the form text colour, and that includes the message label.
    ThemeRule::SetMyTheme(nullptr, nullptr, pnl, QStringLiteral("PRODUCT"));
}

// hide() ends exec without setting a result code, so the answer is carried only by bYes.
void msgbox::btnOKActionPerformed() {
    bYes = true;
    hide();
}

void msgbox::btnCancelActionPerformed() {
    bYes = false;
    hide();
}

void msgbox::centreOnScreen() {
    WindowPlacement::centreOnScreen(this);
}

// The box stays alive until this function returns, so the bYes read here is the answer to this
// box.
bool msgbox::ask(QWidget* owner, const QString& message) {
    msgbox box(owner, true, message, false);
    execCentred(box);
    return bYes;
}

void msgbox::tell(QWidget* owner, const QString& message) {
    msgbox box(owner, true, message, true);
    execCentred(box);
}

// The null check covers a resize that arrives before initComponents has created the body.
void msgbox::resizeEvent(QResizeEvent* event) {
    DialogBase::resizeEvent(event);
    // The body fills the box and grows with it.
    if (pnl)
        pnl->setGeometry(rect());
}

} // namespace brevoria
