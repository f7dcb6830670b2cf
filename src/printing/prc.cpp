/*
 * Builds the HTML fragments of the printed documents by plain concatenation: each builder puts its
 * arguments between fixed tags without changing them, so builders nest, as in
 * Center(FontH1Text(title)). The styled table builders share collapsedTable, which opens a
 * borderless table with no spacing, and topCell, which makes a top-aligned cell. psCSSFontStyle
 * supplies the heading sizes and the cl1 to cl5 classes that FontS1Text to FontS5Text name.
 * cellText, escape and orNull turn stored values into text, and each writes the four letters null
 * for an absent value.
 */
#include "printing/prc.h"

#include "db/NumberCell.h"

namespace brevoria {

namespace {
// The one text every helper here uses for an absent value.
const QString kNull = QStringLiteral("null");
} // namespace

// Gives h1 to h6 a size and negative top and bottom margins, makes h2 to h6 bold, and defines cl1
// to cl5 with a script face, a cursive fallback, and set sizes, weights and line heights. The
// reference stays valid for the rest of the run.
const QString& prc::psCSSFontStyle() {
    // Built on first use, so no other file's static is read before it exists.
    static const QString style =
        QStringLiteral("h1 { \n    display: block;\n    font-size:18;\n    margin-top: -1.91em;\n"
                       "    margin-bottom: -1.91em;\n    margin-left: 0;\n    margin-right: 0;\n}"
                       "h2 { \n    display: block;\n    font-size:13;\n    margin-top: -1.91em;\n"
                       "    margin-bottom: -1.91em;\n    margin-left: 0;\n    margin-right: 0;\n"
                       "    font-weight: bold;\n}"
                       "h3 { \n    display: block;\n    font-size:10;\n    margin-top: -1.91em;\n"
                       "    margin-bottom: -1.91em;\n    margin-left: 0;\n    margin-right: 0;\n"
                       "    font-weight: bold;\n}"
                       "h4 { \n    display: block;\n    font-size:9;\n    margin-top: -1.91em;\n"
                       "    margin-bottom: -1.91em;\n    margin-left: 0;\n    margin-right: 0;\n"
                       "    font-weight: bold;\n}"
                       "h5 { \n    display: block;\n    font-size:8;\n    margin-top: -1.91em;\n"
                       "    margin-bottom: -1.91em;\n    margin-left: 0;\n    margin-right: 0;\n"
                       "    font-weight: bold;\n}"
                       "h6 { \n    display: block;\n    font-size:7;\n    margin-top: -1.91em;\n"
                       "    margin-bottom: -1.91em;\n    margin-left: 0;\n    margin-right: 0;\n"
                       "    font-weight: bold;\n}"
                       "div.cl1 {\n\tfont-family: 'Brush Script MT', cursive;\n\tfont-size: 24px;\n"
                       "\tfont-style: normal;\n\tfont-variant: normal;\n\tfont-weight: 500;\n"
                       "\tline-height: 26.4px;\n}\n"
                       "div.cl2 {\n\tfont-family: 'Brush Script MT', cursive;\n\tfont-size: 14px;\n"
                       "\tfont-style: normal;\n\tfont-variant: normal;\n\tfont-weight: 500;\n"
                       "\tline-height: 15.4px;\n}\n"
                       "div.cl3 {\n\tfont-family: 'Brush Script MT', cursive;\n\tfont-size: 14px;\n"
                       "\tfont-style: normal;\n\tfont-variant: normal;\n\tfont-weight: 400;\n"
                       "\tline-height: 20px;\n}\n"
                       "div.cl4{\n\tfont-family: 'Brush Script MT', cursive;\n\tfont-size: 21px;\n"
                       "\tfont-style: normal;\n\tfont-variant: normal;\n\tfont-weight: 400;\n"
                       "\tline-height: 30px;\n}\n"
                       "div.cl5{\n\tfont-family: 'Brush Script MT', cursive;\n\tfont-size: 13px;\n"
                       "\tfont-style: normal;\n\tfont-variant: normal;\n\tfont-weight: 400;\n"
                       "\tline-height: 18.5714px;\n}");
    return style;
}

// The opening tag ends in a newline and the closing tag follows the text directly; Left and Right
// build the same shape.
QString prc::Center(const QString& text) {
    return QStringLiteral("<div align=\"center\">\n") + text + QStringLiteral("</div>");
}

// The colour goes into the style attribute as written, so it is any CSS colour text, such as
// #f2f2f2; the text is always bold, with 7px of padding on every side.
QString prc::ColorPanel(const QString& text, const QString& color) {
    return QStringLiteral("<div style=\"background-color: ") + color +
           QStringLiteral("; margin-left: 0px; margin-right: 0px; padding-bottom: 7px; "
                          "padding-left: 7px; padding-right: 7px; padding-top: 7px;\"><b>") +
           text + QStringLiteral("</b></div>");
}

QString prc::Font2Text(const QString& text) {
    return QStringLiteral("<h1><small>") + text + QStringLiteral("</small></h1>");
}

QString prc::Font5Text(const QString& text) {
    return QStringLiteral("<div class=\"panel-body\">\n") + text + QStringLiteral("</div>\n");
}

QString prc::FontBlue(const QString& text) {
    return QStringLiteral("<font color='blue'>") + text + QStringLiteral("</font>");
}

QString prc::FontBold(const QString& text) {
    return QStringLiteral("<span style='font-weight:bold;'>") + text + QStringLiteral("</span>");
}

// The colour is put inside single quotes, the same way FontBlue, FontRed and FontOrange put their
// fixed names.
QString prc::FontColor(const QString& text, const QString& color) {
    return QStringLiteral("<font color='") + color + QStringLiteral("'>") + text +
           QStringLiteral("</font>");
}

QString prc::FontH1Text(const QString& text) {
    return QStringLiteral("<h1>") + text + QStringLiteral("</h1>");
}

QString prc::FontH2Text(const QString& text) {
    return QStringLiteral("<h2>") + text + QStringLiteral("</h2>");
}

QString prc::FontH3Text(const QString& text) {
    return QStringLiteral("<h3>") + text + QStringLiteral("</h3>");
}

QString prc::FontH4Text(const QString& text) {
    return QStringLiteral("<h4>") + text + QStringLiteral("</h4>");
}

QString prc::FontH5Text(const QString& text) {
    return QStringLiteral("<h5>") + text + QStringLiteral("</h5>");
}

QString prc::FontH6Text(const QString& text) {
    return QStringLiteral("<h6>") + text + QStringLiteral("</h6>");
}

QString prc::FontOrange(const QString& text) {
    return QStringLiteral("<font color='orange'>") + text + QStringLiteral("</font>");
}

QString prc::FontRed(const QString& text) {
    return QStringLiteral("<font color='red'>") + text + QStringLiteral("</font>");
}

// FontS1Text to FontS5Text each pick the class with the same number from psCSSFontStyle;
// FontS2Text, for example, gives 14px text on a 15.4px line.
QString prc::FontS1Text(const QString& text) {
    return QStringLiteral("<div class=\"cl1\">") + text + QStringLiteral("</div>");
}

QString prc::FontS2Text(const QString& text) {
    return QStringLiteral("<div class=\"cl2\">") + text + QStringLiteral("</div>");
}

QString prc::FontS3Text(const QString& text) {
    return QStringLiteral("<div class=\"cl3\">") + text + QStringLiteral("</div>");
}

QString prc::FontS4Text(const QString& text) {
    return QStringLiteral("<div class=\"cl4\">") + text + QStringLiteral("</div>");
}

QString prc::FontS5Text(const QString& text) {
    return QStringLiteral("<div class=\"cl5\">") + text + QStringLiteral("</div>");
}

QString prc::FontUnderline(const QString& text) {
    return QStringLiteral("<span style='text-decoration: underline;'>") + text +
           QStringLiteral("</span>");
}

QString prc::Left(const QString& text) {
    return QStringLiteral("<div align=\"left\">\n") + text + QStringLiteral("</div>");
}

QString prc::Line() {
    return QStringLiteral("<hr>\n");
}

QString prc::LineColor(const QString& color) {
    return QStringLiteral("<hr color=\"") + color + QStringLiteral("\" />");
}

QString prc::NewLine() {
    return QStringLiteral("<br>\n");
}

QString prc::Right(const QString& text) {
    return QStringLiteral("<div align=\"right\">\n") + text + QStringLiteral("</div>");
}

// Two top-aligned cells of 50% each; width is the whole table's CSS width and goes in as given, so
// it carries its own unit, as in 100%.
QString prc::Tablica2Kolone(const QString& left, const QString& right, const QString& width) {
    return QStringLiteral("<table border=\"0\" style=\"width:") + width + QStringLiteral("\">") +
           QStringLiteral("<tr>\n") + QStringLiteral("<td width=\"50%\" valign=top>\n") + left +
           QStringLiteral("</td>\n") + QStringLiteral("<td width=\"50%\" valign=top>\n") + right +
           QStringLiteral("</td>\n") + QStringLiteral("</tr>\n") + QStringLiteral("</table> ");
}

namespace {
// Opens the table but never closes it; callers add the rows and the closing tag.
QString collapsedTable(const QString& background, const QString& width) {
    return QStringLiteral("<table border=\"0\" style=\"background-color: ") + background +
           QStringLiteral(";width:") + width +
           QStringLiteral("; border-spacing: 0;margin:0px;padding:0px;border-collapse: "
                          "collapse;\">");
}

// The width goes into the HTML width attribute as given, so 30% means a percentage and 200 means
// pixels.
QString topCell(const QString& width, const QString& content) {
    return QStringLiteral("<td width=\"") + width + QStringLiteral("\" valign=top>\n") + content +
           QStringLiteral("</td>\n");
}
} // namespace

QString prc::Tablica2KoloneNew(const QString& left, const QString& right, const QString& width,
                               const QString& background, const QString& leftWidth,
                               const QString& rightWidth) {
    return collapsedTable(background, width) + QStringLiteral("<tr>\n") + topCell(leftWidth, left) +
           topCell(rightWidth, right) + QStringLiteral("</tr>\n") + QStringLiteral("</table> ");
}

QString prc::Tablica2KoloneRedovi(const QStringList& left, const QStringList& right,
                                  const QString& width, const QString& background,
                                  const QString& leftWidth, const QString& rightWidth) {
    QString html = collapsedTable(background, width);
    // n is the size of the longer list; past the end of the shorter list value(i) gives an empty
    // text, so that side prints empty cells.
    const qsizetype n = qMax(left.size(), right.size());
    // Padding runs top, right, bottom, left. For n = 3, row 0 gets 7px 7px 0px 7px, row 1 gets 0px
    // 7px 0px 7px and row 2 gets 0px 7px 7px 7px. A single row gets 7px on all sides, and for n =
    // 0 the table has no rows.
    for (qsizetype i = 0; i < n; ++i) {
        // Qt paints a cell's background, not the table's; the padding is
        // ColorPanel's, round the rows as a whole.
        const QString style = QStringLiteral(" style=\"background-color: ") + background +
                              QStringLiteral("; white-space:nowrap; padding:") +
                              (i == 0 ? QStringLiteral("7px") : QStringLiteral("0px")) +
                              QStringLiteral(" 7px ") +
                              (i == n - 1 ? QStringLiteral("7px") : QStringLiteral("0px")) +
                              QStringLiteral(" 7px;\">\n");
        html += QStringLiteral("<tr>\n<td width=\"") + leftWidth + QStringLiteral("\" valign=top") +
                style + left.value(i) + QStringLiteral("</td>\n<td width=\"") + rightWidth +
                QStringLiteral("\" valign=top") + style + right.value(i) +
                QStringLiteral("</td>\n</tr>\n");
    }
    return html + QStringLiteral("</table> ");
}

QString prc::Tablica3Kolone(const QString& first, const QString& second, const QString& third) {
    return QStringLiteral("<table border=\"0\" style=\"width:100%\"><tr>\n<td>\n<div "
                          "id=\"bloc1\">") +
           first + QStringLiteral("</div>\n") + QStringLiteral("</td>\n") +
           QStringLiteral("<td>\n") + QStringLiteral("<div id=\"bloc2\">") + second +
           QStringLiteral("</div>\n") + QStringLiteral("</td>\n") + QStringLiteral("<td>\n") +
           QStringLiteral("<div id=\"bloc2\">") + third + QStringLiteral("</div>\n") +
           QStringLiteral("</td>\n") + QStringLiteral("</tr>\n") + QStringLiteral("</table> ");
}

// firstWidth and secondWidth go in as given, but a percent sign is appended to thirdWidth, so
// thirdWidth 40 gives width="40%".
QString prc::Tablica3Kolone(const QString& first, const QString& second, const QString& third,
                            const QString& width, const QString& background,
                            const QString& firstWidth, const QString& secondWidth,
                            const QString& thirdWidth) {
    return collapsedTable(background, width) + QStringLiteral("<tr>\n") +
           topCell(firstWidth, first) + topCell(secondWidth, second) +
           topCell(thirdWidth + QLatin1Char('%'), third) + QStringLiteral("</tr>\n") +
           QStringLiteral("</table> ");
}

QString prc::TablicaPodaci(const QList<QVariantList>& rows, const QStringList& header,
                           const QString& headerColor, const QList<int>& widths) {
    // The header's size limits every row: cells beyond it are dropped, and a shorter row yields
    // invalid values, which cellText prints as null.
    const qsizetype n = header.size();
    QString html = QStringLiteral("<div class=\"CSSTableGenerator\" >\n<table  "
                                  "style=\"width:100%\">") +
                   QStringLiteral("<tr bgcolor=\"") + headerColor + QStringLiteral("\">");
    // Header cell i gets widths[i] percent; with widths {30, 70} and three titles, the third title
    // gets 0%.
    for (qsizetype i = 0; i < n; ++i)
        html += QStringLiteral("<td width=\"") + QString::number(widths.value(i, 0)) +
                QStringLiteral("%\">") + QStringLiteral("<h3>") + header[i] +
                QStringLiteral("</h3>") + QStringLiteral("</td>");
    html += QStringLiteral("</tr>");
    for (const QVariantList& row : rows) {
        html += QStringLiteral("<tr>");
        for (qsizetype i = 0; i < n; ++i)
            html += QStringLiteral("<td> ") + cellText(row.value(i)) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("                </table>\n") + QStringLiteral("            </div>\n") +
            QStringLiteral("            ");
    return html;
}

// An invalid QVariant (a missing cell) and a null value of any type both give null; anything else
// uses toString, which gives an empty text for types it cannot convert.
QString prc::cellText(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return kNull;
    return value.toString();
}

// An absent text becomes null without escaping; a present text goes through the QString overload,
// even when it is empty.
QString prc::escape(const std::optional<QString>& text) {
    return text ? escape(*text) : kNull;
}

// toHtmlEscaped turns &, <, > and the double quote into entities, and the apostrophe then becomes
// &#39;, so it's A & B comes out as it&#39;s A &amp; B.
QString prc::escape(const QString& text) {
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QLatin1String("&#39;"));
}

// rows arrives by value, so the caller's list stays as it was and the changed copy is returned. A
// null cell stays null; a cell that NumberCell::holds accepts keeps its value and type; every
// other cell becomes escaped text, which turns a date, for example, into a QString.
QList<QVariantList> prc::escapeTexts(QList<QVariantList> rows) {
    for (QVariantList& row : rows)
        for (QVariant& cell : row)
            if (!cell.isNull() && !NumberCell::holds(cell))
                cell = escape(cellText(cell));
    return rows;
}

// Unlike escape, a present text comes back exactly as given, markup included.
QString prc::orNull(const std::optional<QString>& text) {
    return text ? *text : kNull;
}

} // namespace brevoria
