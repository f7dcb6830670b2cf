#include "printing/HtmlView.h"

#include "base/PictureFile.h"
#include "printing/Invoice1.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace brevoria {

namespace {
// Layout in points: 72 dots per inch (2834.6 per metre).
QPaintDevice* pointDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}
// Column shares that add up to more than 100 % (the line table of an invoice
// asks for 120 %) are scaled down together, as a browser does; Qt would give
// the first columns their full share and squeeze the last ones to one letter.
void fitColumnShares(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            QList<QTextLength> widths = format.columnWidthConstraints();
            qreal total = 0;
            for (const QTextLength& width : widths)
                if (width.type() == QTextLength::PercentageLength)
                    total += width.rawValue();
            if (total > 100) {
                for (QTextLength& width : widths)
                    if (width.type() == QTextLength::PercentageLength)
                        width = QTextLength(QTextLength::PercentageLength,
                                            width.rawValue() * 100 / total);
                format.setColumnWidthConstraints(widths);
                table->setFormat(format);
            }
        }
        fitColumnShares(child);
    }
}
// The larger of two sizes on each side; an invalid one (a picture's own
// size) wins.
QSize largest(const QSize& a, const QSize& b) {
    return a.isValid() && b.isValid() ? a.expandedTo(b) : QSize();
}
// Qt takes a table's width from its width attribute only; the renderings
// give it in the style attribute ("width:40%" for the totals box), so the
// text Qt parses carries a percentage there as the attribute as well.
QString mapTableWidths(const QString& html) {
    static const QRegularExpression widthAttribute(QStringLiteral(R"(\swidth\s*=)"),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression styleWidth(
        QStringLiteral(R"(\sstyle\s*=\s*(["'])(?:[^"']*;)?\s*width\s*:\s*([0-9]+(?:\.[0-9]+)?%))"),
        QRegularExpression::CaseInsensitiveOption);
    const QLatin1String open("<table");
    QString text;
    qsizetype done = 0;
    for (qsizetype at = html.indexOf(open, 0, Qt::CaseInsensitive); at >= 0;
         at = html.indexOf(open, at + open.size(), Qt::CaseInsensitive)) {
        const qsizetype end = html.indexOf(QLatin1Char('>'), at);
        if (end < 0)
            break;
        const QStringView tag = QStringView(html).mid(at, end - at);
        if (widthAttribute.match(tag).hasMatch())
            continue;
        const QRegularExpressionMatch width = styleWidth.match(tag);
        if (!width.hasMatch())
            continue;
        text += QStringView(html).mid(done, at + open.size() - done);
        text += QStringLiteral(" width=\"") + width.captured(2) + QLatin1Char('"');
        done = at + open.size();
    }
    if (done == 0)
        return html;
    text += QStringView(html).mid(done);
    return text;
}
} // namespace

HtmlView::HtmlView(const QString& html, QObject* parent) : QTextDocument(parent), m_html(html) {
    // Parsed, not laid out: a long document takes seconds to lay out, and
    // whoever shows or prints it lays it out at its own width.
    setPageSize(QSizeF(0, 0));
    prepare(*this);
    setHtml(layoutText(html));
    fitColumnShares(rootFrame());
    resolvePictures();
}

void HtmlView::prepare(QTextDocument& document) {
    document.documentLayout()->setPaintDevice(pointDevice());
    QFont font = document.defaultFont();
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Times New Roman")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(12);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
}

// Qt draws its broken-image icon for a picture it cannot read. Each picture
// is read once here and kept as the document's resource, which the preview's
// copy takes over; one that cannot be read (a logo file moved away, or never
// chosen) is kept as a blank picture, so its area stays empty. A picture
// file given a size is read at no more pixels than that size printed at
// 600 dots per inch, the resolution of common office printers; a size counts
// as points there, the most room the point layout gives it (a pixel takes
// 0.75 point beside a 96-dpi screen). So a photograph chosen as the logo is
// not decoded whole, which Qt would refuse beyond its allocation limit.
void HtmlView::resolvePictures() {
    static constexpr qreal dotsPerInch = 600;
    // Named the way Qt's image handler names them, with the room each takes.
    QHash<QUrl, QSize> pictures;
    for (const QTextFormat& format : allFormats()) {
        if (!format.isImageFormat())
            continue;
        const QTextImageFormat picture = format.toImageFormat();
        QString name = picture.name();
        if (name.startsWith(QLatin1String(":/")))
            name.prepend(QLatin1String("qrc"));
        const QUrl url(name);
        // A size Qt reads as 0 or below shows nothing; one pixel is read
        // then. A stored size beyond any picture is held to what a QSize
        // side can take.
        const auto dots = [](qreal points) {
            return int(std::clamp(std::ceil(points * dotsPerInch / 72), 1.0, 1e9));
        };
        const QSize printed = picture.hasProperty(QTextFormat::ImageWidth) &&
                                      picture.hasProperty(QTextFormat::ImageHeight)
                                  ? QSize(dots(picture.width()), dots(picture.height()))
                                  : QSize();
        // A picture standing at several sizes is read for the largest, or
        // whole where one of them is its own.
        const auto known = pictures.constFind(url);
        pictures.insert(url, known == pictures.constEnd() ? printed : largest(*known, printed));
    }
    for (auto it = pictures.constBegin(); it != pictures.constEnd(); ++it) {
        QImage image;
        if (it.key().isLocalFile()) {
            image = PictureFile::read(it.key().toLocalFile(), it.value());
        } else {
            // Read afresh: a layout run meanwhile may have kept Qt's icon already.
            const QVariant data = loadResource(QTextDocument::ImageResource, it.key());
            if (data.userType() == QMetaType::QImage)
                image = data.value<QImage>();
            else if (data.userType() == QMetaType::QPixmap)
                image = data.value<QPixmap>().toImage();
            else if (data.userType() == QMetaType::QByteArray)
                image.loadFromData(data.toByteArray());
        }
        if (image.isNull()) {
            image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
        }
        addResource(QTextDocument::ImageResource, it.key(), image);
    }
}

const QString& HtmlView::layoutStyleSheet() {
    // Qt's parser gives up at the table header rule's filter declaration and
    // drops everything after it, and it matches tr:first-child on every row,
    // so the header row is picked by its bgcolor attribute instead; unitless
    // heading sizes are points. Qt does not map the generic family serif,
    // so a serif font usually installed stands in by name.
    static const QString sheet = QStringLiteral(
        ".CSSTableGenerator { margin:0px; padding:0px; width:100%; "
        "border-left:1px solid #A8A8A8; border-top:1px solid #A8A8A8; }\n"
        ".CSSTableGenerator table { border-collapse: collapse; border-spacing: 0; width:100%; "
        "margin:0px; padding:0px; }\n"
        ".CSSTableGenerator td { vertical-align:middle; border:1px solid #A8A8A8; "
        "border-width:0px 1px 1px 0px; text-align:left; padding:2px; font-size:6px; "
        "font-family:Arial; font-weight:normal; color:#000000; }\n"
        ".CSSTableGenerator tr[bgcolor] td { background-color:#cccccc; border:0px solid "
        "#000000; text-align:center; border-width:0px 0px 1px 1px; font-size:14px; "
        "font-family:Arial; font-weight:bold; color:#000000; }\n"
        "body, h1, h2, h3, h4, h5, h6 { font-family: 'Bree Serif', 'DejaVu Serif', 'Times New "
        "Roman', serif; }\n"
        "h1 { font-size:18pt; margin-top:-1.91em; margin-bottom:-1.91em; margin-left:0; "
        "margin-right:0; }\n"
        "h2 { font-size:13pt; margin-top:-1.91em; margin-bottom:-1.91em; margin-left:0; "
        "margin-right:0; font-weight:bold; }\n"
        "h3 { font-size:10pt; margin-top:-1.91em; margin-bottom:-1.91em; margin-left:0; "
        "margin-right:0; font-weight:bold; }\n"
        "h4 { font-size:9pt; margin-top:-1.91em; margin-bottom:-1.91em; margin-left:0; "
        "margin-right:0; font-weight:bold; }\n"
        "h5 { font-size:8pt; margin-top:-1.91em; margin-bottom:-1.91em; margin-left:0; "
        "margin-right:0; font-weight:bold; }\n"
        "h6 { font-size:7pt; margin-top:-1.91em; margin-bottom:-1.91em; margin-left:0; "
        "margin-right:0; font-weight:bold; }\n"
        "div.cl1 { font-family: 'Brush Script MT', cursive; font-size: 24px; font-style: "
        "normal; font-weight: 500; line-height: 26.4px; }\n"
        "div.cl2 { font-family: 'Brush Script MT', cursive; font-size: 14px; font-style: "
        "normal; font-weight: 500; line-height: 15.4px; }\n"
        "div.cl3 { font-family: 'Brush Script MT', cursive; font-size: 14px; font-style: "
        "normal; font-weight: 400; line-height: 20px; }\n"
        "div.cl4 { font-family: 'Brush Script MT', cursive; font-size: 21px; font-style: "
        "normal; font-weight: 400; line-height: 30px; }\n"
        "div.cl5 { font-family: 'Brush Script MT', cursive; font-size: 13px; font-style: "
        "normal; font-weight: 400; line-height: 18.5714px; }\n");
    return sheet;
}

QString HtmlView::layoutText(const QString& html) {
    const QString& head = Invoice1::lsRacunStart3();
    if (!html.startsWith(head))
        return mapTableWidths(html);
    return QStringLiteral("<html><head><style>\n") + layoutStyleSheet() +
           QStringLiteral("</style></head><body>\n") + mapTableWidths(html.mid(head.size()));
}

} // namespace brevoria
