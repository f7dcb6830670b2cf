#include "wizard/PreWrapHTMLEditorKit.h"

#include "printing/HeaderBlock.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <array>
#include <cmath>

namespace brevoria {

namespace {
// Qt's factors of the seven <font size> steps.
constexpr std::array<qreal, 7> stepFactors{0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};

// What write() puts before the content; read() takes it off again.
const QString indentation = QStringLiteral("    ");

QString attribute(const char* name, const QString& value) {
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value +
           QLatin1Char('"');
}

// One element the writer puts around a run; runs next to each other share
// the elements they have in common, outermost first.
struct Tag {
    QString name;
    QString attributes;
    bool operator==(const Tag&) const = default;
};

QList<Tag> tagsOf(const QTextCharFormat& format) {
    QList<Tag> tags;
    if (format.fontWeight() > QFont::Medium)
        tags.append({QStringLiteral("b"), {}});
    if (format.fontItalic())
        tags.append({QStringLiteral("i"), {}});

    QString font;
    if (format.foreground().style() != Qt::NoBrush)
        font += attribute("color", format.foreground().color().name());
    qreal points = 0;
    if (format.hasProperty(QTextFormat::FontPointSize))
        points = format.fontPointSize();
    else if (format.hasProperty(QTextFormat::FontSizeAdjustment))
        points = PreWrapHTMLEditorKit::pointSizeForStep(
            format.intProperty(QTextFormat::FontSizeAdjustment) + 3);
    if (points > 0) {
        const int step = PreWrapHTMLEditorKit::stepForPointSize(points);
        // Qt reads size as a clamped relative step, so only the seven exact
        // steps may be written that way.
        font += step > 0 ? attribute("size", QString::number(step))
                         : attribute("style", QStringLiteral("font-size:") +
                                                  QString::number(points) + QStringLiteral("pt"));
    }
    if (!font.isEmpty())
        tags.append({QStringLiteral("font"), font});
    const QString style = format.stringProperty(PreWrapHTMLEditorKit::InlineStyle);
    if (!style.isEmpty())
        tags.append({QStringLiteral("span"), attribute("style", style.toHtmlEscaped())});
    return tags;
}

// Qt keeps no style text of a parsed <span>, but it keeps a title as the
// run's tool tip: a swatch's element is read with its style text in one,
// under this mark, and the tool tip becomes the style text again.
const QString inlineMark = QStringLiteral("brevoria-inline-style:");

QString markInlineElements(QString fragment) {
    static const QRegularExpression swatch(
        QStringLiteral(R"(<span\s+style\s*=\s*(["'])(color:#[0-9A-Fa-f]{6})\1\s*>)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QString marked =
        QStringLiteral("<span style=\"\\2\" title=\"") + inlineMark + QStringLiteral("\\2\">");
    return fragment.replace(swatch, marked);
}
} // namespace

qreal PreWrapHTMLEditorKit::pointSizeForStep(int step) {
    if (step < 1 || step > 7)
        return 0;
    return defaultPointSize * stepFactors[static_cast<std::size_t>(step - 1)];
}

int PreWrapHTMLEditorKit::stepForPointSize(qreal points) {
    for (int step = 1; step <= 7; ++step)
        if (std::abs(pointSizeForStep(step) - points) < 1e-6)
            return step;
    return 0;
}

QString PreWrapHTMLEditorKit::escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case 0x00A0:
            out += QStringLiteral("&nbsp;");
            break;
        case 0x2028:
            out += QStringLiteral("<br>");
            break;
        default:
            out += c;
        }
    }
    return out;
}

void PreWrapHTMLEditorKit::read(QTextDocument& document, const QString& fragment) {
    // Read as print reads it: without line ends (the storing rule drops them
    // too) and without the document wrapper of a text stored whole, whose
    // own blanks would otherwise come in as text and an empty first line.
    // Every other blank is text and stays.
    QString text = HeaderBlock::cleaned(fragment);
    text.remove(QLatin1Char('\r'));
    document.setHtml(QStringLiteral("<html><body style=\"white-space:pre-wrap\">") +
                     markInlineElements(text) + QStringLiteral("</body></html>"));
    normalise(document);
    // The indentation that write() puts before the content.
    QTextCursor start(&document);
    int blanks = 0;
    while (blanks < indentation.size() && document.characterAt(blanks) == QLatin1Char(' '))
        ++blanks;
    start.setPosition(blanks, QTextCursor::KeepAnchor);
    start.removeSelectedText();
    // Loading is no edit the user could undo.
    document.clearUndoRedoStacks();
}

void PreWrapHTMLEditorKit::normalise(QTextDocument& document) {
    struct Fix {
        int position;
        int length;
        QTextCharFormat format;
    };
    QList<Fix> fixes;
    QList<int> preBlocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().nonBreakableLines())
            preBlocks << block.position();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            const QString toolTip = format.toolTip();
            const bool marked = toolTip.startsWith(inlineMark);
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment) && !marked)
                continue;
            if (format.hasProperty(QTextFormat::FontSizeAdjustment)) {
                if (!format.hasProperty(QTextFormat::FontPointSize)) {
                    const qreal points =
                        pointSizeForStep(format.intProperty(QTextFormat::FontSizeAdjustment) + 3);
                    if (points > 0)
                        format.setFontPointSize(points);
                }
                format.clearProperty(QTextFormat::FontSizeAdjustment);
            }
            if (marked) {
                format.setProperty(InlineStyle, toolTip.mid(inlineMark.size()));
                format.clearProperty(QTextFormat::TextToolTip);
            }
            fixes.append({fragment.position(), fragment.length(), format});
        }
    }
    QTextCursor cursor(&document);
    for (const Fix& fix : std::as_const(fixes)) {
        cursor.setPosition(fix.position);
        cursor.setPosition(fix.position + fix.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(fix.format);
    }
    // Pre-formatted lines wrap at the editor's width like any other.
    for (const int position : std::as_const(preBlocks)) {
        cursor.setPosition(position);
        QTextBlockFormat format = cursor.blockFormat();
        format.setNonBreakableLines(false);
        cursor.setBlockFormat(format);
    }
}

QString PreWrapHTMLEditorKit::write(const QTextDocument& document) {
    QString content;
    QList<Tag> open;
    const auto closeTo = [&](qsizetype kept) {
        while (open.size() > kept)
            content += QStringLiteral("</") + open.takeLast().name + QLatin1Char('>');
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The storing rule joins the HTML's lines with nothing between
        // them, so a line of the editor stays a line only as a <br>. It is
        // read back as a line break in the elements open here, which write
        // it again at the same place.
        if (block != document.begin())
            content += QStringLiteral("<br>");
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            QString text = it.fragment().text();
            text.remove(QChar::ObjectReplacementCharacter);
            if (text.isEmpty())
                continue;
            const QList<Tag> tags = tagsOf(it.fragment().charFormat());
            qsizetype shared = 0;
            while (shared < open.size() && shared < tags.size() && open[shared] == tags[shared])
                ++shared;
            closeTo(shared);
            for (qsizetype i = shared; i < tags.size(); ++i) {
                content += QLatin1Char('<') + tags[i].name + tags[i].attributes + QLatin1Char('>');
                open.append(tags[i]);
            }
            content += escape(text);
        }
    }
    closeTo(0);
    QString html = QStringLiteral("<html>\n  <head>\n  </head>\n  <body>\n");
    if (!content.isEmpty())
        html += indentation + content + QLatin1Char('\n');
    html += QStringLiteral("  </body>\n</html>\n");
    return html;
}

} // namespace brevoria
