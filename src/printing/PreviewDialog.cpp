/*
 * Shows a document's pages in a window of its own. An EditorPanePrinter is laid out on Letter,
 * with the whole sheet as its imageable area and 18-point margins, and sits in a horizontally
 * centred scroll area under a print button. The page setup panel starts hidden; apply rebuilds the
 * preview on the panel's paper and margins and sets the panel beside it. Both clicks run through
 * Guard::run with this file's logging category.
 */
#include "printing/PreviewDialog.h"

#include "base/Guard.h"
#include "controls/WindowPlacement.h"
#include "printing/EditorPanePrinter.h"
#include "printing/PageSetupPanel.h"

#include <QBoxLayout>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcPreviewDialog, "PreviewDialog")

void paint(QWidget* widget, const QColor& color) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
}
} // namespace

PreviewDialog::PreviewDialog(QWidget*, const QTextDocument& view) : QWidget(nullptr, Qt::Window) {
    setObjectName(QStringLiteral("PreviewDialog"));
    setWindowTitle(QStringLiteral("Preview"));
    setAttribute(Qt::WA_DeleteOnClose);
    btnPrint = new QPushButton(QStringLiteral("Print to default printer"), this);
    Paper paper = Paper::letter();
    // The imageable area becomes the whole sheet instead of Letter's one-inch area.
    paper.imageable = QRectF(0, 0, paper.width, paper.height);
    PageMargins margins{18, 18, 18, 18};
    pnlPreview = new EditorPanePrinter(view, paper, margins);
    pnlPageSetupPanel = new PageSetupPanel(this);
    pnlPageSetupPanel->hide();
    paint(pnlPreview, QColor(96, 110, 120));
    paint(pnlPageSetupPanel, QColor(236, 240, 241));
    scroll = new QScrollArea;
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setWidget(pnlPreview); // owned by the scroll area
    auto* content = new QVBoxLayout(this);
    content->addWidget(btnPrint);
    content->addWidget(scroll, 1);
    initListeners();
    resize(1000, 800);
    WindowPlacement::centreOnScreen(this);
}

void PreviewDialog::initListeners() {
    connect(btnPrint, &QPushButton::clicked, this,
            [this] { Guard::run(lcPreviewDialog(), [&] { pnlPreview->print(); }); });
    connect(pnlPageSetupPanel->btnApply, &QPushButton::clicked, this,
            [this] { Guard::run(lcPreviewDialog(), [&] { apply(); }); });
}

void PreviewDialog::apply() {
    PageMargins& margins = pnlPageSetupPanel->getMargins();
    // The new preview reads the old one's document here, before the scroll area that owns the old
    // preview is deleted below.
    auto* rebuilt =
        new EditorPanePrinter(*pnlPreview->document(), pnlPageSetupPanel->getPaper(), margins);
    // A widget accepts a new layout only once its old one is gone; deleting the layout leaves the
    // print button and the panel as this window's children, while the scroll area must be deleted
    // on its own.
    delete layout();
    delete scroll; // takes the old preview with it
    pnlPreview = rebuilt;
    scroll = new QScrollArea;
    scroll->setAlignment(Qt::AlignHCenter);
    scroll->setWidget(pnlPreview);
    auto* content = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    column->addWidget(btnPrint);
    column->addWidget(scroll, 1);
    content->addLayout(column, 1);
    content->addWidget(pnlPageSetupPanel);
    pnlPageSetupPanel->show();
    paint(this, QColor(210, 215, 220));
    // Geometry and repaint are requested only once control is back in the event loop.
    QTimer::singleShot(0, this, [this] {
        updateGeometry();
        update();
    });
}

} // namespace brevoria
