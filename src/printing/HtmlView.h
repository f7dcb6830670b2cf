#pragma once

#include <QString>
#include <QTextDocument>

class QPaintDevice;

namespace brevoria {

// A rendered document as Qt lays it out: one unit is one point (a 72-dpi
// layout device) and the default font is 12 pt. The exact document text is
// kept beside it; Qt is given the same text with a style sheet its parser
// can read in place of the document head's own.
class HtmlView : public QTextDocument {
    Q_OBJECT
public:
    // Parses the text; the view is laid out once it is given a width.
    explicit HtmlView(const QString& html, QObject* parent = nullptr);

    // The document text exactly as the rendering produced it.
    const QString& html() const { return m_html; }

    // The head's rules in a form Qt's style-sheet parser accepts.
    static const QString& layoutStyleSheet();
    // The text Qt parses: the document head replaced by one that carries
    // layoutStyleSheet() (a text without the program's head keeps its own),
    // and a table's percentage width given in its style also given as its
    // width attribute.
    static QString layoutText(const QString& html);
    // Gives a document the point-sized layout and the default font.
    static void prepare(QTextDocument& document);

private:
    // Keeps every picture as a resource, a blank one where it cannot be read.
    void resolvePictures();

    QString m_html;
};

} // namespace brevoria
