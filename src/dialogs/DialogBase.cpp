/*
 * Implements the behaviour every dialog shares. Construction blanks the title and installs
 * BlankTitle. keyPressEvent swallows Escape unless setEscapeHandler has added a shortcut that runs
 * the chosen handler, and reject closes through done(Rejected) alone. Labels made by caption() are
 * collected so that evenCaptions can later give them one common font size that fits all of them.
 */
#include "dialogs/DialogBase.h"

#include "base/Resources.h"
#include "controls/BlankTitle.h"
#include "controls/UiFont.h"
#include "controls/WindowPlacement.h"
#include "dialogs/PopupEscape.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <utility>

namespace brevoria {

DialogBase::DialogBase(QWidget* owner, bool modal) : QDialog(owner) {
    setModal(modal);
    setWindowTitle(QString());
    BlankTitle::install(this);
}

// Goes straight to done(Rejected), so closing sets the Rejected result and hides the dialog
// without passing through QDialog::reject.
void DialogBase::reject() {
    done(Rejected);
}

// The dialog is placed before exec, so it opens already centred.
int DialogBase::execCentred(QDialog& dialog) {
    WindowPlacement::centreOnScreen(&dialog);
    return dialog.exec();
}

void DialogBase::applyWindowIcon() {
    setWindowIcon(Resources::icon(QStringLiteral("drawing.png")));
}

// The shortcut and the PopupEscape filter are created on the first call only. Later calls just
// replace the handler, which the shortcut looks up each time it fires, so an empty handler makes
// Escape do nothing again.
void DialogBase::setEscapeHandler(std::function<void()> handler) {
    // A shortcut, so that Escape reaches the dialog from whichever child has the focus.
    if (!escapeShortcut) {
        escapeShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        escapeShortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(escapeShortcut, &QShortcut::activated, this, [this] {
            if (escapeHandler)
                escapeHandler();
        });
        // Escape in an open list or menu of this dialog closes only that.
        new PopupEscape(this);
    }
    escapeHandler = std::move(handler);
}

void DialogBase::keyPressEvent(QKeyEvent* event) {
    // QDialog would reject on Escape; without a handler Escape does nothing.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// findChildren searches at every depth, but only buttons that exist at the time of the call;
// buttons added later keep their settings.
void DialogBase::clearDefaultButtons() {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

QLabel* DialogBase::caption(QWidget* parent, const char* name, const QString& text,
                            const QRect& bounds) {
    auto* label = place(new QLabel(text, parent), name, bounds);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Recorded so that evenCaptions includes this label.
    captions << label;
    return label;
}

// Starts from the first caption's font and lowers its pixel size one step at a time until every
// caption with a positive width holds its text. It never goes below 8 pixels. For example, at 13
// pixels a text may need 128 pixels in a 120-pixel label and 118 at 12, so all captions get 12.
// Captions still of zero width are not measured, and the final font is applied even when no step
// was taken.
void DialogBase::evenCaptions() {
    if (captions.isEmpty())
        return;
    QFont font = captions.first()->font();
    int pixels = QFontInfo(font).pixelSize();
    const auto fits = [&] {
        for (const QLabel* label : std::as_const(captions))
            if (label->width() > 0 &&
                QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
                return false;
        return true;
    };
    while (pixels > 8 && !fits())
        font.setPixelSize(--pixels);
    for (QLabel* label : std::as_const(captions))
        label->setFont(font);
}

QFont DialogBase::tahoma(int pixelSize, bool bold, bool italic) {
    return UiFont::make(QStringLiteral("Tahoma"), pixelSize, bold, italic);
}

} // namespace brevoria
