#pragma once

#include <QString>
#include <QTextFormat>

class QTextDocument;

namespace brevoria {

// Reads and writes the header text's HTML. Qt's own toHtml() writes styled
// <body> and <p> tags and relative sizes that the stored form cannot carry,
// and setHtml() keeps <font size> as a relative step that later point sizes
// cannot override, so both directions are ours.
class PreWrapHTMLEditorKit {
public:
    // A run without a size of its own is this many points (the printed
    // documents are laid out with the same default).
    static constexpr qreal defaultPointSize = 12.0;
    // Style text of the inline element a swatch puts on a run ("color:#RRGGBB").
    static constexpr int InlineStyle = QTextFormat::UserProperty;

    // Replaces the document by a stored header text, taken as print takes
    // it: line ends and a whole document's wrapper go. Blanks stay as they
    // are (only the four of the written indentation go), every relative
    // <font size> step becomes its point size, a swatch's inline element
    // comes back with its style text, and pre-formatted lines wrap.
    static void read(QTextDocument& document, const QString& fragment);
    // The whole document as HTML: "<body>" and "</body>" on lines of their
    // own and the content on one indented line between them, where every
    // block boundary is a <br>. Reading what this stores and writing it
    // again gives the same text.
    static QString write(const QTextDocument& document);

    // Point size of a <font size> step 1..7 (0 outside that range).
    static qreal pointSizeForStep(int step);
    // The step whose point size this is, 0 when it is none of the seven.
    static int stepForPointSize(qreal points);
    // Text of a run: markup characters escaped, line separators as <br>.
    static QString escape(const QString& text);

private:
    // Sizes made absolute, swatch elements given back their style text,
    // pre-formatted lines made to wrap.
    static void normalise(QTextDocument& document);
};

} // namespace brevoria
