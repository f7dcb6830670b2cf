/*
 * Dialog holding a ColorTable in a scroll area that fills it through a margin-free vertical
 * layout. The table gets a four-column PlainTableModel with four empty rows. Closing the window
 * goes through closeDialog, so it always ends as rejected.
 */
#include "documents/NewDialog.h"

#include "base/PlainTableModel.h"
#include "controls/ColorTable.h"

#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace brevoria {

NewDialog::NewDialog(QWidget* owner, bool modal) : DialogBase(owner, modal) {
    initComponents();
}

void NewDialog::initComponents() {
    jScrollPane1 = new QScrollArea(this);
    jScrollPane1->setObjectName(QStringLiteral("jScrollPane1"));
    jScrollPane1->setWidgetResizable(true);
    colorTable1 = new ColorTable;
    colorTable1->setObjectName(QStringLiteral("colorTable1"));
    // Parented to the grid, so the model is destroyed together with it.
    auto* model = new PlainTableModel({QStringLiteral("Title 1"), QStringLiteral("Title 2"),
                                       QStringLiteral("Title 3"), QStringLiteral("Title 4")},
                                      colorTable1);
    for (int i = 0; i < 4; ++i)
        model->addRow(PlainTableModel::Row(4));
    colorTable1->setModel(model);
    jScrollPane1->setWidget(colorTable1); // the pane owns the grid
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(jScrollPane1);
    resize(400, 300);
}

void NewDialog::closeDialog() {
    done(Rejected);
}

void NewDialog::closeEvent(QCloseEvent* event) {
    closeDialog();
    event->accept();
}

} // namespace brevoria
