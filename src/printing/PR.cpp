#include "printing/PR.h"

#include "base/Guard.h"
#include "base/Resources.h"
#include "base/_var.h"
#include "controls/BlankTitle.h"
#include "controls/ColorPanel.h"
#include "controls/ProgramColors.h"
#include "controls/WindowPlacement.h"
#include "controls/jtButton.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/PageSetupPanel.h"
#include "printing/Paper.h"

#include <QAbstractEventDispatcher>
#include <QBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcPR, "PR")

jtButton* toolbarButton(QWidget* parent, const QString& text, const ButtonColors& colors) {
    auto* button = new jtButton(text, parent);
    button->setColors(colors);
    button->set_RoundIndex(15);
    button->set_Style(QStringLiteral("3"));
    button->setFixedHeight(51);
    return button;
}
} // namespace

PR::PR(QWidget* parent) : QWidget(parent, Qt::Window) {
    initComponents();
    setWindowIcon(Resources::icon(QStringLiteral("drawing.png")));
    BlankTitle::install(this);
    adjustSize();
}

PR::~PR() = default;

void PR::initComponents() {
    setObjectName(QStringLiteral("PR"));
    setWindowTitle(QString());
    const QColor white(255, 255, 255);

    colorPanel1 = new ColorPanel(this);
    colorPanel1->setObjectName(QStringLiteral("colorPanel1"));
    colorPanel1->setColor1(ProgramColors::dayTop);
    colorPanel1->setColor2(ProgramColors::dayTop);
    colorPanel1->setColor3(ProgramColors::dayBottom);

    btnPrint = toolbarButton(
        colorPanel1, QString(),
        ButtonColors::reversedRollOver(ProgramColors::toolbarTop, ProgramColors::slate, white));
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    btnPrint->setFixedWidth(94);
    // Icon above the text, both at the bottom of the button.
    auto* iconLabel = new QLabel(btnPrint);
    iconLabel->setPixmap(Resources::pixmap(QStringLiteral("MyPrint3.png")));
    iconLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    auto* textLabel = new QLabel(QStringLiteral("Print"), btnPrint);
    textLabel->setObjectName(QStringLiteral("btnPrintText"));
    textLabel->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    for (QLabel* label : {iconLabel, textLabel}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        label->setForegroundRole(QPalette::ButtonText);
    }
    auto* stack = new QVBoxLayout(btnPrint);
    stack->setContentsMargins(0, 0, 0, 2);
    stack->setSpacing(1);
    stack->addStretch(1);
    stack->addWidget(iconLabel);
    stack->addWidget(textLabel);
    btnPrint->setAccessibleName(QStringLiteral("Print"));

    // The filler's roll-over runs the same way as its face, unlike Print's.
    jtButton6 = toolbarButton(colorPanel1, QString(),
                              {ProgramColors::toolbarTop, ProgramColors::slate,
                               ProgramColors::toolbarTop, ProgramColors::slate, white});
    jtButton6->setObjectName(QStringLiteral("jtButton6"));
    jtButton6->setMinimumWidth(606);
    jtButton6->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* toolbar = new QHBoxLayout(colorPanel1);
    toolbar->setContentsMargins(0, 0, 0, 0);
    toolbar->setSpacing(0);
    toolbar->addWidget(btnPrint);
    toolbar->addWidget(jtButton6, 1);
    colorPanel1->setFixedHeight(51);

    jScrollPane1 = new QScrollArea(this);
    jScrollPane1->setObjectName(QStringLiteral("jScrollPane1"));
    jScrollPane1->setWidgetResizable(true);
    jScrollPane1->setFrameShape(QFrame::NoFrame);
    pnl = new QWidget;
    pnl->setObjectName(QStringLiteral("pnl"));
    pnl->setAutoFillBackground(true);
    QPalette palette = pnl->palette();
    palette.setColor(QPalette::Window, EditorPanePrinter::background);
    pnl->setPalette(palette);
    auto* flow = new QHBoxLayout(pnl);
    flow->setContentsMargins(5, 5, 5, 5);
    flow->setSpacing(5);
    flow->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    jScrollPane1->setWidget(pnl); // owned by the scroll area

    colorPanel2 = new ColorPanel(this);
    colorPanel2->setObjectName(QStringLiteral("colorPanel2"));
    colorPanel2->setColors(QColor(41, 41, 41));
    colorPanel2->setFixedHeight(24);

    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addWidget(colorPanel1);
    // The scrolling area prefers a height of 444, far above what Qt grants a
    // scroll area of its own accord; a strut beside it carries that height
    // into the packed window and still lets the window shrink.
    auto* scrolling = new QHBoxLayout;
    scrolling->setSpacing(0);
    scrolling->addWidget(jScrollPane1, 1);
    scrolling->addSpacerItem( // owned by the layout
        new QSpacerItem(0, 444, QSizePolicy::Fixed, QSizePolicy::Expanding));
    content->addLayout(scrolling, 1);
    content->addWidget(colorPanel2);

    connect(btnPrint, &QPushButton::clicked, this, [this] {
        Guard::run(lcPR(), [&] {
            finishPages();
            if (pnlPreview)
                pnlPreview->print();
        });
    });
}

void PR::AddText(const QTextDocument& view) {
    addPreview(std::unique_ptr<QTextDocument>(view.clone()));
    WindowPlacement::centreOnScreen(this);
    setAttribute(Qt::WA_DeleteOnClose);
}

void PR::addPreview(std::unique_ptr<QTextDocument> copy) {
    const Paper paper = Paper::forFormat(_var::psPaperFormat);
    margins = PageMargins{30, 30, 30, 30};
    // Owned by pnl.
    pnlPreview = new EditorPanePrinter(std::move(copy), paper, margins, pnl);
    pnlPreview->setObjectName(QStringLiteral("pnlPreview"));
    pnlPageSetupPanel = new PageSetupPanel(this); // built and kept, never shown
    pnlPageSetupPanel->hide();
    pnlPageSetupPanel->setAutoFillBackground(true);
    QPalette palette = pnlPageSetupPanel->palette();
    palette.setColor(QPalette::Window, QColor(236, 240, 241));
    pnlPageSetupPanel->setPalette(palette);
    pnl->layout()->addWidget(pnlPreview);
    jScrollPane1->verticalScrollBar()->setSingleStep(16);
}

PR* PR::open(const QString& html) {
    auto* window = new PR; // deletes itself when closed
    window->setWindowState(Qt::WindowMaximized);
    WindowPlacement::centreOnScreen(window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A long document takes seconds to parse and lay out: the window shows
    // first, and each step of the work waits until the event loop has
    // nothing else to do, so the window is painted and answers in between.
    window->m_html = html;
    window->showMaximized();
    if (auto* dispatcher = QAbstractEventDispatcher::instance())
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, window, &PR::idle);
    else
        window->finishPages();
    return window;
}

void PR::idle() {
    // Not before the window has been shown on the screen and painted.
    if (m_stepQueued || !windowHandle() || !windowHandle()->isExposed())
        return;
    if (!m_html && !m_view) {
        if (auto* dispatcher = QAbstractEventDispatcher::instance())
            disconnect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &PR::idle);
        return;
    }
    m_stepQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_stepQueued = false;
            if (m_html)
                parseStep();
            else
                pagesStep();
        },
        Qt::QueuedConnection);
}

void PR::parseStep() {
    if (!m_html)
        return;
    m_view = std::make_unique<HtmlView>(*m_html);
    m_html.reset();
}

void PR::pagesStep() {
    if (!m_view)
        return;
    // The text parsed for this window alone is the preview's own copy.
    addPreview(std::move(m_view));
}

void PR::finishPages() {
    parseStep();
    pagesStep();
}

} // namespace brevoria
