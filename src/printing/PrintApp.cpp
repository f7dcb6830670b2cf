/*
 * Builds the demo's main window: a read-only HTML tab showing htmlString through an HtmlView and a
 * Source tab holding its text, above Print, Print Preview and Show changed sources buttons. F2 and
 * the preview button each open a new PreviewDialog; Print prints the shown document at once on
 * Letter; the source button makes the edited text the shown document. The static getLeftInset,
 * getTopInset and getOffset measure a laid-out frame, and each gives 0 and writes a line to
 * standard error where it cannot.
 */
#include "printing/PrintApp.h"

#include "base/Guard.h"
#include "controls/WindowPlacement.h"
#include "printing/EditorPanePrinter.h"
#include "printing/HtmlView.h"
#include "printing/PreviewDialog.h"

#include <QAbstractTextDocumentLayout>
#include <QBoxLayout>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrame>
#include <iostream>
#include <optional>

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

// Writes "PrintApp.<operation>: <reason>", for example "PrintApp.getOffset: no such child".
void insetError(const char* operation, const char* reason) {
    std::cerr << "PrintApp." << operation << ": " << reason << std::endl;
}

// The frame's layout, once its document has been laid out at some width.
QAbstractTextDocumentLayout* layoutOf(const QTextFrame* view, const char* operation) {
    if (!view) {
        insetError(operation, "no frame");
        return nullptr;
    }
    QTextDocument* document = view->document();
    // A null page size counts as not laid out, so no layout is returned.
    if (!document || document->pageSize().isNull()) {
        insetError(operation, "the frame is not laid out");
        return nullptr;
    }
    return document->documentLayout();
}
} // namespace

QString PrintApp::samplePage() {
    QString html = QStringLiteral("<html><body><h1>Press F2 to see Print Preview of the HTML "
                                  "page.</h1>");
    // Three copies of the explanation, each followed by a numbered heading, lengthen the page.
    for (int i = 1; i <= 3; ++i)
        html += QString::fromLatin1(kExplanation) +
                QStringLiteral("<h2>Part %1 of the sample</h2>").arg(i);
    html += QStringLiteral("<p>A table follows; its first header cell holds a button and a text "
                           "field.</p>");
    // A two-row table: the first header cell holds form inputs, and the first body cell holds a
    // nested 2x2 table and a paragraph long enough to wrap inside the cell.
    html += QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"70%\">"
        "<tr><th><input type=\"button\" value=\"Button\"><input type=\"text\" "
        "value=\"Text field\"></th><th>Second column</th><th>Third column</th></tr>"
        "<tr><td><table border=\"1\"><tr><td>1</td><td>2</td></tr><tr><td>3</td><td>4</td></tr>"
        "</table><p>A long paragraph inside the first cell, long enough to wrap over several "
        "lines of the cell, so that a page break may fall inside the table and show that rows "
        "and their lines are kept whole.</p></td><td>Cell</td><td>Cell</td></tr></table>");
    // The page ends with a paragraph holding only a non-breaking space.
    html += QStringLiteral("<h2>The end of the sample</h2><p>Closing paragraph.</p><p>&nbsp;</p>"
                           "</body></html>");
    return html;
}

// Built once at static initialisation; showChangedSources replaces it.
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
    // A window shortcut fires while this window is active, whichever of its widgets has focus.
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, [this] { preview(); });
    connect(btnPreview, &QPushButton::clicked, this, [this] { preview(); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { print(); });
    connect(btnApply, &QPushButton::clicked, this, [this] { showChangedSources(); });
}

void PrintApp::preview() {
    Guard::run(lcPrintApp(), [&] {
        // Each press opens another preview window on the editor's current document.
        auto* window = new PreviewDialog(this, *editor->document()); // deletes itself when closed
        window->show();
    });
}

void PrintApp::print() {
    Guard::run(lcPrintApp(), [&] {
        // Unlike the preview, this keeps Letter's one-inch imageable area, plus 18-point margins;
        // the printer lives only for this call.
        PageMargins margins{18, 18, 18, 18};
        EditorPanePrinter printer(*editor->document(), Paper::letter(), margins);
        printer.print();
    });
}

void PrintApp::showChangedSources() {
    // The edited source becomes the shared text, a new document is built from it for the HTML tab,
    // and that tab is brought to the front.
    htmlString = editorSource->toPlainText();
    editor->setDocument(new HtmlView(htmlString, editor));
    tab->setCurrentIndex(0);
}

int PrintApp::getLeftInset(const QTextFrame* view) {
    if (!view) {
        insetError("getLeftInset", "no frame");
        return 0;
    }
    const QTextFrameFormat format = view->frameFormat();
    // The sum is truncated: margin 4, border 1.5 and padding 0 give 5.
    return int(format.leftMargin() + format.border() + format.padding());
}

int PrintApp::getTopInset(const QTextFrame* view) {
    if (!view) {
        insetError("getTopInset", "no frame");
        return 0;
    }
    const QTextFrameFormat format = view->frameFormat();
    return int(format.topMargin() + format.border() + format.padding());
}

int PrintApp::getOffset(const QTextFrame* view, int axis, int childIndex) {
    if (axis != X_AXIS && axis != Y_AXIS) {
        insetError("getOffset", "no such axis");
        return 0;
    }
    QAbstractTextDocumentLayout* layout = layoutOf(view, "getOffset");
    if (!layout)
        return 0;
    QTextFrame* frame = const_cast<QTextFrame*>(view); // the layout asks for a mutable one
    std::optional<QPointF> child;
    int index = 0;
    // Walks the frame's direct children, blocks and inner frames alike, one index each, and stops
    // at the first match; a childIndex below 0 or past the last child leaves child empty.
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd() && !child; ++it, ++index) {
        if (index != childIndex)
            continue;
        // An inner frame, such as a table, is measured by its frame rectangle and a block by its
        // block rectangle, both from the same layout.
        if (QTextFrame* inner = it.currentFrame())
            child = layout->frameBoundingRect(inner).topLeft();
        else
            child = layout->blockBoundingRect(it.currentBlock()).topLeft();
    }
    if (!child) {
        insetError("getOffset", "no such child");
        return 0;
    }
    // The inside corner is the frame's top-left moved by its left and top insets, already
    // truncated to whole points.
    const QPointF inside =
        layout->frameBoundingRect(frame).topLeft() + QPointF(getLeftInset(view), getTopInset(view));
    const QPointF offset = *child - inside;
    // A frame at (0,0) with insets of 5 and a child block at (5,30) gives an X offset of 0 and a Y
    // offset of 25; fractions are truncated toward zero.
    return int(axis == X_AXIS ? offset.x() : offset.y());
}

} // namespace brevoria
