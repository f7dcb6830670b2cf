#pragma once

// For the tests that reach the program's message box (dialogs and above).
#include "ModalScript.h"
#include "dialogs/msgbox.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>

namespace brevoria::test {

// How a test answers the program's message box: one of its buttons, or the
// window's close control.
enum class BoxAnswer { Yes, No, Ok, Close };

// A step that does `act` with the message box on top; the box's message is
// appended to `messages` when given.
inline ModalScript::Step onMessageBox(std::function<void(msgbox*)> act,
                                      QStringList* messages = nullptr) {
    return [act = std::move(act), messages](QWidget* w) {
        auto* box = qobject_cast<msgbox*>(w);
        if (!box)
            return false;
        if (messages)
            messages->append(msgbox::lbl ? msgbox::lbl->text() : QString());
        act(box);
        return true;
    };
}

// A step that clicks YES, NO or OK on the message box on top, or closes it.
// A box that does not show the button (an OK box where YES was meant) is not
// the box the step waits for.
inline ModalScript::Step answerBox(BoxAnswer answer, QStringList* messages = nullptr) {
    return [answer, messages](QWidget* w) {
        auto* box = qobject_cast<msgbox*>(w);
        if (!box)
            return false;
        QPushButton* button = nullptr;
        if (answer != BoxAnswer::Close) {
            const char* name = answer == BoxAnswer::Yes  ? "btnYes"
                               : answer == BoxAnswer::No ? "btnNo"
                                                         : "btnOK";
            button = box->findChild<QPushButton*>(QLatin1String(name));
            if (!button || !button->isVisible())
                return false;
        }
        if (messages)
            messages->append(msgbox::lbl ? msgbox::lbl->text() : QString());
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->close();
        return true;
    };
}

// A step that clicks a button of Qt's own message box, the one a Qt dialog
// asks itself (the file chooser asking whether to replace a file).
inline ModalScript::Step answerQtBox(QMessageBox::StandardButton answer) {
    return [answer](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QAbstractButton* button = box ? box->button(answer) : nullptr;
        if (!button)
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    };
}

} // namespace brevoria::test
