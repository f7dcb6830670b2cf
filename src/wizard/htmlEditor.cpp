/*
 * A stand-alone window with a rich-text editor under a row of six buttons. Load and Save read and
 * write one fixed file as UTF-8 HTML. Build swaps in a fresh document holding one fixed heading.
 * Bold, Italic and Normal merge a character format into the current selection only. The
 * constructor wires each button to its member action through a table of text and member-function
 * pointer, then sizes and shows the window. File errors go to standard error, and closing the
 * window quits the application.
 */
#include "wizard/htmlEditor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextStream>
#include <QVBoxLayout>
#include <functional>

namespace brevoria {

namespace {
// Errors of the demo go to the console only.
void printError(const QString& text) {
    QTextStream(stderr) << text << Qt::endl;
}
} // namespace

htmlEditor::htmlEditor() {
    setWindowTitle(QStringLiteral("HTML Example"));
    jtp = new QTextEdit(this);
    jtp->setObjectName(QStringLiteral("jtp"));
    jtp->setAcceptRichText(true);

    auto* bar = new QHBoxLayout();
    // Each entry pairs a button's text, also used as its object name, with the member it runs;
    // std::bind(action, this) calls that member on this window.
    const std::pair<const char*, void (htmlEditor::*)()> buttons[] = {
        {"Load", &htmlEditor::jbLoad_action},     {"Build", &htmlEditor::jbBuild_action},
        {"Save", &htmlEditor::jbSave_action},     {"Bold", &htmlEditor::jbBold_action},
        {"Italic", &htmlEditor::jbItalic_action}, {"Normal", &htmlEditor::jbNormal_action},
    };
    for (const auto& [text, action] : buttons) {
        auto* button = new QPushButton(QLatin1String(text), this);
        button->setObjectName(QLatin1String(text));
        // Caret and selection stay in the editor while a button is used.
        button->setFocusPolicy(Qt::NoFocus);
        // Six platform buttons are wider than the 500 pixel frame: they give
        // way down to their texts rather than widen the frame.
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The floor is the text's advance plus one font height of padding; a 30 pixel text in a 15
        // pixel high font gets 45.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                                button->fontMetrics().height());
        connect(button, &QPushButton::clicked, this, std::bind(action, this));
        bar->addWidget(button);
    }
    // The stretch after the buttons keeps them packed to the left when the window is wider than
    // they need.
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(jtp);

    resize(500, 500);
    show();
}

// The choice is made at build time by platform, not by looking for a drive.
QString htmlEditor::examplePath() {
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\example.html");
#else
    return QDir::home().filePath(QStringLiteral("example.html"));
#endif
}

void htmlEditor::jbLoad_action() {
    QFile file(examplePath());
    // On a failed open the editor keeps what it showed.
    if (!file.open(QIODevice::ReadOnly)) {
        printError(examplePath() + QStringLiteral(": ") + file.errorString());
        return;
    }
    // The bytes are read as UTF-8, the encoding Save writes.
    jtp->setHtml(QString::fromUtf8(file.readAll()));
}

void htmlEditor::jbBuild_action() {
    // A new document owned by the editor replaces the shown one, so nothing of the old text, its
    // formats or its undo steps carries over before the fixed HTML is set.
    jtp->setDocument(new QTextDocument(jtp));
    jtp->setHtml(QStringLiteral("<html><body><h1>This text added in code</h1></body></html>"));
}

void htmlEditor::jbSave_action() {
    QFile file(examplePath());
    // Truncate makes sure a shorter text leaves no tail of the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        printError(examplePath() + QStringLiteral(": ") + file.errorString());
        return;
    }
    file.write(jtp->toHtml().toUtf8());
    if (!file.flush())
        printError(examplePath() + QStringLiteral(": ") + file.errorString());
}

// The cursor is a copy, but it edits the same document; a bare caret with no selection changes
// nothing.
void htmlEditor::mergeIntoSelection(const QTextCharFormat& format) {
    QTextCursor cursor = jtp->textCursor();
    if (cursor.selectionStart() < cursor.selectionEnd())
        cursor.mergeCharFormat(format);
}

void htmlEditor::jbBold_action() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    mergeIntoSelection(format);
}

void htmlEditor::jbItalic_action() {
    QTextCharFormat format;
    format.setFontItalic(true);
    mergeIntoSelection(format);
}

// One merge clears both bold and italic, and leaves every other character property as it was.
void htmlEditor::jbNormal_action() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    mergeIntoSelection(format);
}

void htmlEditor::closeEvent(QCloseEvent* event) {
    // The base handling runs first, then the whole application is asked to quit.
    QWidget::closeEvent(event);
    // Closing the frame ends the program, whatever else is open.
    QCoreApplication::quit();
}

} // namespace brevoria
