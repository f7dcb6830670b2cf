#pragma once

#include "ModalScript.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

namespace brevoria::test {

// A step that answers Qt's file chooser: the path typed as a full file name
// and its Save or Open button clicked, or the chooser cancelled for an empty
// path. The chooser's name filters, joined by '|', go to `filters` when
// given. The click comes on the next pass of the event loop, outside the
// step, because a chooser can ask a question of its own from inside it
// (whether to replace a file); while the chooser is still loading its
// folder, its button stays disabled and the step is offered it again.
inline ModalScript::Step answerFileChooser(const QString& path, QString* filters = nullptr) {
    auto clicked = std::make_shared<bool>(false);
    return [path, filters, clicked](QWidget* w) {
        auto* chooser = qobject_cast<QFileDialog*>(w);
        if (!chooser)
            return false;
        if (*clicked)
            return true;
        if (filters)
            *filters = chooser->nameFilters().join(QLatin1Char('|'));
        if (path.isEmpty()) {
            chooser->reject();
            return true;
        }
        chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        QPushButton* accept = chooser->findChild<QDialogButtonBox*>()->button(
            chooser->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                             : QDialogButtonBox::Open);
        if (accept && accept->isEnabled()) {
            *clicked = true;
            QTimer::singleShot(0, accept, [accept] { QTest::mouseClick(accept, Qt::LeftButton); });
        }
        return true;
    };
}

} // namespace brevoria::test
