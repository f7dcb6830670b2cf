#include "printing/PrintApp.h"

#include "base/Guard.h"
#include "controls/WindowPlacement.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/PreviewDialog.h"

#include <QBoxLayout>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextEdit>

namespace brevoria {

namespace {
Q_LOGGING_CATEGORY(lcPrintApp, "PrintApp")

const char* const kExplanation =
    "<p>This page shows how a long HTML document is split into pages. Every page break falls on "
    "the top of a text line, never through it, and a line that would be cut by the bottom edge "
    "of a page starts the next one.</p>"
    "<p>The preview shows the pages one under the other on the paper chosen in the page setup, "
    "each with its number; printing sends the same pages to the default printer without a "
    "dialog.</p>";
} // namespace

QString PrintApp::samplePage() {
    QString html = QStringLiteral("<html><body><h1>Press F2 to see Print Preview of the HTML "
                                  "page.</h1>");
    for (int i = 1; i <= 3; ++i)
        html += QString::fromLatin1(kExplanation) +
                QStringLiteral("<h2>Part %1 of the sample</h2>").arg(i);
    html += QStringLiteral("<p>A table follows; its first header cell holds a button and a text "
                           "field.</p>");
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"70%\">"
        "<tr><th><input type=\"button\" value=\"Button\"><input type=\"text\" "
        "value=\"Text field\"></th><th>Second column</th><th>Third column</th></tr>"
        "<tr><td><table border=\"1\"><tr><td>1</td><td>2</td></tr><tr><td>3</td><td>4</td></tr>"
        "</table><p>A long paragraph inside the first cell, long enough to wrap over several "
        "lines of the cell, so that a page break may fall inside the table and show that rows "
        "and their lines are kept whole.</p></td><td>Cell</td><td>Cell</td></tr></table>");
    html += QStringLiteral("<h2>The end of the sample</h2><p>Closing paragraph.</p><p>&nbsp;</p>"
                           "</body></html>");
    return html;
}

QString PrintApp::htmlString = PrintApp::samplePage();

PrintApp::PrintApp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("PrintApp"));
    setWindowTitle(QStringLiteral("Printer example"));
    editor = new QTextEdit;
    editor->setObjectName(QStringLiteral("editor"));
    editor->setDocument(new HtmlView(htmlString, editor)); // owned by the editor
    editor->setReadOnly(true);
    editorSource = new QPlainTextEdit(htmlString);
    editorSource->setObjectName(QStringLiteral("editorSource"));
    tab = new QTabWidget;
    tab->addTab(editor, QStringLiteral("HTML"));
    tab->addTab(editorSource, QStringLiteral("Source"));
    btnPrint = new QPushButton(QStringLiteral("Print"));
    btnPreview = new QPushButton(QStringLiteral("Print Preview"));
    btnApply = new QPushButton(QStringLiteral("Show changed sources"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* b : {btnPrint, btnPreview, btnApply})
        buttons->addWidget(b);
    buttons->addStretch(1);
    auto* content = new QVBoxLayout(this);
    content->setContentsMargins(5, 5, 5, 5);
    content->setSpacing(5);
    content->addWidget(tab, 1);
    content->addLayout(buttons);
    initKeyStrokes();
    resize(750, 750);
    WindowPlacement::centreOnScreen(this);
}

void PrintApp::initKeyStrokes() {
    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), this);
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, [this] { preview(); });
    connect(btnPreview, &QPushButton::clicked, this, [this] { preview(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { showChangedSources(); });
}

void PrintApp::preview() {
    Guard::run(lcPrintApp(), [&] {
        auto* window = new PreviewDialog(this, *editor->document()); // deletes itself when closed
        window->show();
    });
}

void PrintApp::print() {
    Guard::run(lcPrintApp(), [&] {
        PageMargins margins{18, 18, 18, 18};
        EditorPanePrinter printer(*editor->document(), Paper::letter(), margins);
        printer.print();
    });
}

void PrintApp::showChangedSources() {
    htmlString = editorSource->toPlainText();
    editor->setDocument(new HtmlView(htmlString, editor));
    tab->setCurrentIndex(0);
}

} // namespace brevoria
