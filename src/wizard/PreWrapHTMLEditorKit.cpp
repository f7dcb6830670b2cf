#include "wizard/PreWrapHTMLEditorKit.h"

#include <QColor>
#include <QFont>
#include <QList>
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

QString attribute(const char* name, const QString& value) {
    return QLatin1Char(' ') + QLatin1String(name) + QStringLiteral("=\"") + value +
           QLatin1Char('"');
}

QString run(const QTextFragment& fragment) {
    const QTextCharFormat format = fragment.charFormat();
    QString text = fragment.text();
    text.remove(QChar::ObjectReplacementCharacter);
    if (text.isEmpty())
        return {};
    QString open;
    QString close;
    const auto wrap = [&](const QString& tag, const QString& attributes) {
        open += QLatin1Char('<') + tag + attributes + QLatin1Char('>');
        close.prepend(QStringLiteral("</") + tag + QLatin1Char('>'));
    };
    if (format.fontWeight() > QFont::Medium)
        wrap(QStringLiteral("b"), {});
    if (format.fontItalic())
        wrap(QStringLiteral("i"), {});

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
        wrap(QStringLiteral("font"), font);
    const QString style = format.stringProperty(PreWrapHTMLEditorKit::InlineStyle);
    if (!style.isEmpty())
        wrap(QStringLiteral("span"), attribute("style", style.toHtmlEscaped()));
    return open + PreWrapHTMLEditorKit::escape(text) + close;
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

void PreWrapHTMLEditorKit::read(QTextDocument& document, const QString& html) {
    document.setHtml(html);
    normalise(document);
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
            if (!format.hasProperty(QTextFormat::FontSizeAdjustment))
                continue;
            if (!format.hasProperty(QTextFormat::FontPointSize)) {
                const qreal points =
                    pointSizeForStep(format.intProperty(QTextFormat::FontSizeAdjustment) + 3);
                if (points > 0)
                    format.setFontPointSize(points);
            }
            format.clearProperty(QTextFormat::FontSizeAdjustment);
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
    QString html = QStringLiteral("<html>\n  <head>\n  </head>\n  <body>\n");
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            line += run(it.fragment());
        // One line per block and no break inside it: the stored form joins
        // the lines, so a break would turn into a visible blank.
        if (!line.isEmpty())
            html += QStringLiteral("    ") + line + QLatin1Char('\n');
    }
    html += QStringLiteral("  </body>\n</html>\n");
    return html;
}

} // namespace brevoria
