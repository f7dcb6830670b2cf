/*
 * Hosts a HeaderTextEditor on a teal panel inside the page, loads the stored header text when the
 * page is built, and on Saveparameters stores the editor's text only when the editor reports it
 * due. Both the load and the store run under Guard::run with this page's logging category.
 */
#include "wizard/pnlStep3.h"

#include "base/Guard.h"
#include "controls/ColorPanel.h"
#include "controls/WidgetColor.h"
#include "wizard/HeaderText.h"
#include "wizard/HeaderTextEditor.h"
#include "wizard/WizardColors.h"

#include <QLoggingCategory>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcpnlStep3, "pnlStep3")
} // namespace

pnlStep3::pnlStep3(QWidget* parent) : WizardPage(parent) {
    jPanel1 = new QWidget(colorPanel1);
    jPanel1->setObjectName(QStringLiteral("jPanel1"));
    jPanel1->setGeometry(10, 10, 580, 280);
    WidgetColor::setBackground(jPanel1, WizardColors::pageTeal);
    editor = new HeaderTextEditor(jPanel1, HeaderTextEditor::Options::wizardPage(), lcpnlStep3());
    Guard::run(lcpnlStep3(), [&] { editor->load(); });
}

void pnlStep3::Saveparameters() {
    // A header that could not be read and was not touched stays as stored.
    if (!editor->due())
        return;
    Guard::run(lcpnlStep3(), [&] { HeaderText::store(editor->storedText()); });
}

} // namespace brevoria
