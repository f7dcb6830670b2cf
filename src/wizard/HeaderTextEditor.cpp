/*
 * Builds and runs the header-text editing block on a host panel: a rich-text editor, formatting
 * and font-size buttons, and a grid of colour swatches with 5 rows and 6 columns, all laid out and
 * tuned by an Options value. The buttons act on the editor's selection through mergeIntoSelection
 * or stepSize. An event filter on the editor and on each swatch sends Enter to enterPressed and
 * left clicks on a swatch to ChangeColor. HTML goes in and out through PreWrapHTMLEditorKit, and
 * storedText reduces it to the body lines that HeaderText stores. A LoadedSetting snapshot, taken
 * at construction and again by load, lets due decide whether the text must be written.
 */
#include "wizard/HeaderTextEditor.h"

#include "base/Guard.h"
#include "base/func.h"
#include "controls/ButtonColors.h"
#include "controls/PlatformColors.h"
#include "controls/ProgramColors.h"
#include "controls/WidgetColor.h"
#include "controls/jtButton.h"
#include "wizard/HeaderText.h"
#include "wizard/PreWrapHTMLEditorKit.h"
#include "wizard/WizardColors.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>
#include <algorithm>
#include <array>

namespace brevoria {

namespace {
// One swatch: its object name, its grid row and column, and its fill colour.
struct Swatch {
    const char* name;
    int row;
    int column;
    QColor color;
};

// Field order; the grid position is given with each.
const std::array<Swatch, 30>& swatchTable() {
    // Listed in field order, not grid order, so swatches() keeps the lblColor..lblColor29 order
    // while row and column set the geometry. For example, lblColor3 at (0, 0) is the top-left
    // white square, and lblColor29 at (0, 5) is the top-right black one.
    static const std::array<Swatch, 30> table{{
        {"lblColor", 0, 3, {153, 153, 153}},   {"lblColor1", 0, 1, {204, 204, 204}},
        {"lblColor2", 3, 3, {153, 102, 0}},    {"lblColor3", 0, 0, {255, 255, 255}},
        {"lblColor4", 0, 2, {153, 153, 153}},  {"lblColor5", 1, 0, {195, 226, 255}},
        {"lblColor6", 1, 1, {138, 198, 247}},  {"lblColor7", 1, 2, {15, 113, 205}},
        {"lblColor8", 1, 5, {0, 0, 102}},      {"lblColor9", 2, 0, {204, 255, 204}},
        {"lblColor10", 2, 1, {102, 255, 102}}, {"lblColor11", 2, 2, {51, 153, 0}},
        {"lblColor12", 2, 4, {0, 102, 102}},   {"lblColor13", 4, 3, {153, 0, 0}},
        {"lblColor14", 3, 1, {255, 255, 102}}, {"lblColor15", 3, 2, {204, 204, 0}},
        {"lblColor16", 2, 5, {0, 51, 51}},     {"lblColor17", 3, 0, {255, 255, 204}},
        {"lblColor18", 4, 0, {255, 204, 204}}, {"lblColor19", 4, 1, {255, 51, 102}},
        {"lblColor20", 4, 2, {255, 0, 0}},     {"lblColor21", 0, 4, {102, 102, 102}},
        {"lblColor22", 1, 3, {51, 0, 255}},    {"lblColor23", 2, 3, {0, 102, 0}},
        {"lblColor24", 3, 5, {175, 71, 2}},    {"lblColor25", 4, 5, {51, 0, 51}},
        {"lblColor26", 1, 4, {0, 44, 146}},    {"lblColor27", 3, 4, {255, 102, 0}},
        {"lblColor28", 4, 4, {102, 0, 51}},    {"lblColor29", 0, 5, {0, 0, 0}},
    }};
    return table;
}
} // namespace

// The wizard page takes the defaults of Options exactly as declared.
HeaderTextEditor::Options HeaderTextEditor::Options::wizardPage() {
    return {};
}

// Differs from the wizard page in behaviour (merged size steps, swatches that act only on a
// selection, Enter rebuilds the document) and in layout: smaller and moved, with a plain caption
// and no hand cursor.
HeaderTextEditor::Options HeaderTextEditor::Options::optionsDialog() {
    Options o;
    o.mergeSize = true;
    o.swatchNeedsSelection = true;
    o.enterRebuilds = true;
    o.editor = {10, 40, 220, 120};
    o.caption = {240, 10, 150, 14};
    o.swatchOrigin = {240, 40};
    o.fontPlus = {10, 170};
    o.fontMinus = {70, 170};
    o.styledCaption = false;
    o.handCursor = false;
    return o;
}

// options is copied, but category is held by reference, so the logging category must outlive this
// object; parenting to host ties this object's lifetime to the panel.
HeaderTextEditor::HeaderTextEditor(QWidget* host, const Options& options,
                                   const QLoggingCategory& category)
    : QObject(host), options(options), category(category) {
    btnBold =
        makeButton(host, QStringLiteral("Bold"), "btnBold", QStringLiteral("2"), {10, 10, 62, 22});
    btnItalic = makeButton(host, QStringLiteral("Italic"), "btnItalic", QStringLiteral("3"),
                           {70, 10, 62, 22});
    btnNormal = makeButton(host, QStringLiteral("Normal"), "btnNormal", QStringLiteral("4"),
                           {130, 10, 62, 22});

    tbInvoiceFrom = new QTextEdit(host);
    tbInvoiceFrom->setObjectName(QStringLiteral("tbInvoiceFrom"));
    tbInvoiceFrom->setGeometry(options.editor);
    tbInvoiceFrom->setAcceptRichText(true);
    tbInvoiceFrom->setLineWrapMode(QTextEdit::WidgetWidth);
    // The document's default is the size a run without one counts as, and
    // the size the printed documents use.
    QFont font = tbInvoiceFrom->font();
    font.setPointSizeF(PreWrapHTMLEditorKit::defaultPointSize);
    tbInvoiceFrom->setFont(font);
    tbInvoiceFrom->document()->setDefaultFont(font);
    // Caret and selection stay visible while a button or swatch is used.
    QPalette palette = tbInvoiceFrom->palette();
    for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    tbInvoiceFrom->setPalette(palette);
    // Without this filter, Enter would get only the editor's own handling and enterPressed would
    // never run.
    tbInvoiceFrom->installEventFilter(this);

    jLabel1 = new QLabel(QStringLiteral("SELECTED TEXT - COLOR"), host);
    jLabel1->setObjectName(QStringLiteral("jLabel1"));
    jLabel1->setGeometry(options.caption);
    if (options.styledCaption) {
        jLabel1->setAlignment(Qt::AlignCenter);
        WidgetColor::set(jLabel1, QPalette::WindowText, WizardColors::captionGrey);
    }

    for (const Swatch& swatch : swatchTable()) {
        auto* label = new QLabel(host);
        label->setObjectName(QLatin1String(swatch.name));
        // Swatches are 22 pixels square on a 30-pixel pitch, leaving an 8-pixel gap. For example,
        // the wizard's lblColor8 at row 1, column 5 lands at (390 + 150, 60 + 30) = (540, 90).
        label->setGeometry(options.swatchOrigin.x() + 30 * swatch.column,
                           options.swatchOrigin.y() + 30 * swatch.row, 22, 22);
        WidgetColor::setBackground(label, swatch.color);
        if (options.handCursor)
            label->setCursor(Qt::PointingHandCursor);
        // Left presses on the label reach ChangeColor through eventFilter.
        label->installEventFilter(this);
        swatchLabels << label;
    }
    // A snapshot of the empty document's stored form, so due() has something to compare against
    // even when load is never called.
    loaded.text = storedText();

    btnFontPlus = makeButton(host, QStringLiteral("+ font"), "btnFontPlus", QStringLiteral("2"),
                             {options.fontPlus, QSize(62, 22)});
    btnFontMinus = makeButton(host, QStringLiteral("- font"), "btnFontMinus", QStringLiteral("4"),
                              {options.fontMinus, QSize(62, 22)});

    // Each handler runs under Guard::run with the caller's category, so an exception from a button
    // is logged there rather than passed into Qt's signal dispatch.
    connect(btnBold, &QPushButton::clicked, this,
            [this] { Guard::run(this->category, [&] { btnBoldActionPerformed(); }); });
    connect(btnItalic, &QPushButton::clicked, this,
            [this] { Guard::run(this->category, [&] { btnItalicActionPerformed(); }); });
    connect(btnNormal, &QPushButton::clicked, this,
            [this] { Guard::run(this->category, [&] { btnNormalActionPerformed(); }); });
    connect(btnFontPlus, &QPushButton::clicked, this,
            [this] { Guard::run(this->category, [&] { btnFontPlusActionPerformed(); }); });
    connect(btnFontMinus, &QPushButton::clicked, this,
            [this] { Guard::run(this->category, [&] { btnFontMinusActionPerformed(); }); });
}

jtButton* HeaderTextEditor::makeButton(QWidget* host, const QString& text, const char* name,
                                       const QString& style, const QRect& bounds) {
    auto* button = new jtButton(text, host);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(bounds);
    button->set_Style(style);
    button->setColors(ButtonColors::reversedRollOver(ProgramColors::slateLight,
                                                     ProgramColors::slate, PlatformColors::white));
    // The editor keeps the focus, so its caret and selection stay in place.
    button->setFocusPolicy(Qt::NoFocus);
    // Keeps the button from becoming the host dialog's default button, so Enter in the editor is
    // not taken as a button press.
    button->setAutoDefault(false);
    return button;
}

// If HeaderText::load throws, neither setHtml nor the snapshot runs, so loaded also keeps its
// previous value.
void HeaderTextEditor::load() {
    setHtml(HeaderText::load());
    // The snapshot is the stored form after the editor's own read and write round trip, not the
    // raw database value, so text the user has not touched compares equal in due().
    loaded = {storedText(), true};
}

// Compares the current stored form with the snapshot; LoadedSetting decides how its read flag
// weighs in.
bool HeaderTextEditor::due() const {
    return loaded.due(storedText());
}

void HeaderTextEditor::setHtml(const QString& html) {
    PreWrapHTMLEditorKit::read(*tbInvoiceFrom->document(), html);
}

QString HeaderTextEditor::html() const {
    return PreWrapHTMLEditorKit::write(*tbInvoiceFrom->document());
}

// Serialises the document, then keeps only its body lines, joined with nothing between them.
QString HeaderTextEditor::storedText() const {
    return HeaderText::fromHtml(html());
}

// With only a caret and no selection, this returns without touching anything. The format is
// applied through a separate cursor, so the editor's own cursor and selection stay where they are.
void HeaderTextEditor::mergeIntoSelection(const QTextCharFormat& format) {
    const QTextCursor caret = tbInvoiceFrom->textCursor();
    if (caret.selectionStart() >= caret.selectionEnd())
        return;
    QTextCursor range(tbInvoiceFrom->document());
    range.setPosition(caret.selectionStart());
    range.setPosition(caret.selectionEnd(), QTextCursor::KeepAnchor);
    range.mergeCharFormat(format);
}

void HeaderTextEditor::btnBoldActionPerformed() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    mergeIntoSelection(format);
}

void HeaderTextEditor::btnItalicActionPerformed() {
    QTextCharFormat format;
    format.setFontItalic(true);
    mergeIntoSelection(format);
}

void HeaderTextEditor::btnNormalActionPerformed() {
    QTextCharFormat format;
    // Clears bold and italic together but leaves size and colour as they are.
    format.setFontWeight(QFont::Normal);
    format.setFontItalic(false);
    mergeIntoSelection(format);
}

void HeaderTextEditor::btnFontPlusActionPerformed() {
    stepSize(1);
}

void HeaderTextEditor::btnFontMinusActionPerformed() {
    stepSize(-1);
}

// Starts from the typing format at the caret and takes its explicit point size, or the default
// size when it has none. It adds delta, with a floor of one point. For example, at 10 points "-
// font" gives 9, and at 1 point it stays at 1. The relative size adjustment is cleared, so the new
// format carries only the point size.
void HeaderTextEditor::stepSize(int delta) {
    const QTextCursor caret = tbInvoiceFrom->textCursor();
    const int start = caret.selectionStart();
    const int end = caret.selectionEnd();
    // The whole typing format is taken, not just the size. In the setCharFormat branch, the
    // selection therefore also takes the caret's colour, weight and style.
    QTextCharFormat typing = tbInvoiceFrom->currentCharFormat();
    const qreal size = typing.hasProperty(QTextFormat::FontPointSize)
                           ? typing.fontPointSize()
                           : PreWrapHTMLEditorKit::defaultPointSize;
    // Kept at one point at least: Qt ignores a size of zero or below.
    typing.setFontPointSize(std::max<qreal>(1.0, size + delta));
    typing.clearProperty(QTextFormat::FontSizeAdjustment);
    if (start < end) {
        QTextCursor range(tbInvoiceFrom->document());
        range.setPosition(start);
        range.setPosition(end, QTextCursor::KeepAnchor);
        // Merging lays typing's properties over each run. Setting replaces each run's format with
        // typing outright and drops any property typing lacks.
        if (options.mergeSize)
            range.mergeCharFormat(typing);
        else
            range.setCharFormat(typing);
    } else {
        // With no selection, only the format of the text typed next changes.
        tbInvoiceFrom->setCurrentCharFormat(typing);
    }
}

// The colour is read from the swatch's background-role palette entry, the fill that
// WidgetColor::setBackground gave it. With swatchNeedsSelection and only a caret, nothing changes:
// mergeIntoSelection returns at once, and dropInlineStyleOfSelection clips every fragment to an
// empty range.
void HeaderTextEditor::ChangeColor(QLabel* swatch) {
    if (options.swatchNeedsSelection) {
        QTextCharFormat format;
        format.setForeground(swatch->palette().color(swatch->backgroundRole()));
        mergeIntoSelection(format);
        dropInlineStyleOfSelection();
        return;
    }
    // Colour and the inline style element, on the selection or the typing format.
    func::SetColorPane(tbInvoiceFrom, swatch);
}

void HeaderTextEditor::dropInlineStyleOfSelection() {
    // A colour set here replaces the run's colour; an inline element a
    // swatch of the wizard left on it would win in print.
    const QTextCursor caret = tbInvoiceFrom->textCursor();
    const int start = caret.selectionStart();
    const int end = caret.selectionEnd();
    // Found first, changed after: a run that loses its element can join its
    // neighbour, which ends the iteration over the block's old runs.
    struct Change {
        int from;
        int to;
        QTextCharFormat format;
    };
    QList<Change> changes;
    // Walks every block that touches [start, end) and clips each fragment to the selection, so a
    // run that lies partly inside loses its inline element only on the selected part. For example,
    // a run at 5..15 with a selection at 10..20 changes only 10..15.
    for (QTextBlock block = tbInvoiceFrom->document()->findBlock(start);
         block.isValid() && block.position() < end; block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.hasProperty(PreWrapHTMLEditorKit::InlineStyle))
                continue;
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from >= to)
                continue;
            // Only the InlineStyle property is removed; the rest of the run's format, including
            // the colour just merged in, stays in the format written back.
            format.clearProperty(PreWrapHTMLEditorKit::InlineStyle);
            changes.append({from, to, format});
        }
    for (const Change& change : changes) {
        QTextCursor range(tbInvoiceFrom->document());
        range.setPosition(change.from);
        range.setPosition(change.to, QTextCursor::KeepAnchor);
        range.setCharFormat(change.format);
    }
}

// Inserts a soft line break with the current typing format. Without enterRebuilds, the key is not
// consumed, so the editor's own Enter handling follows. If the guarded body throws, consume stays
// false and the key also goes on to the editor.
bool HeaderTextEditor::enterPressed() {
    bool consume = false;
    Guard::run(category, [&] {
        QTextCursor caret = tbInvoiceFrom->textCursor();
        const int position = caret.position();
        // The <br>, in the colour and size of the line typed on, so that the
        // next line goes on in them.
        caret.insertText(QString(QChar::LineSeparator), tbInvoiceFrom->currentCharFormat());
        tbInvoiceFrom->setTextCursor(caret);
        if (!options.enterRebuilds)
            return;
        // Rebuilt from what would be stored, so nothing of the HTML's own
        // layout (line ends, indentation) turns into text.
        setHtml(storedText());
        QTextCursor moved(tbInvoiceFrom->document());
        // Puts the caret one past the position where Enter was pressed, just after the new break,
        // capped at the last valid position in case the rebuild made the document shorter. For
        // example, Enter at 12 leaves the caret at 13.
        moved.setPosition(std::min(position + 1, tbInvoiceFrom->document()->characterCount() - 1));
        tbInvoiceFrom->setTextCursor(moved);
        consume = true;
    });
    return consume;
}

bool HeaderTextEditor::eventFilter(QObject* watched, QEvent* event) {
    // Keys on the editor other than Return or Enter pass through, and Return or Enter is consumed
    // only when enterPressed says so.
    if (watched == tbInvoiceFrom && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return enterPressed();
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // Only this block's own swatches qualify. A left press on one is handled and taken; any
        // other event goes to QObject's default filter.
        auto* swatch = qobject_cast<QLabel*>(watched);
        if (swatch && swatchLabels.contains(swatch) &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Guard::run(category, [&] { ChangeColor(swatch); });
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brevoria
