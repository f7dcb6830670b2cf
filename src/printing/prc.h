#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace brevoria {

// The HTML kit of the printed documents: each builder wraps its arguments in
// one fragment, exactly as given (markup stays markup). Record texts are
// made safe by the callers with escape() before they reach a builder.
class prc {
public:
    prc() = delete;

    // The heading and script-font style rules of the document head.
    static const QString& psCSSFontStyle();

    static QString Center(const QString& text);
    static QString ColorPanel(const QString& text, const QString& color);
    static QString Font2Text(const QString& text);
    static QString Font5Text(const QString& text);
    static QString FontBlue(const QString& text);
    static QString FontBold(const QString& text);
    static QString FontColor(const QString& text, const QString& color);
    static QString FontH1Text(const QString& text);
    static QString FontH2Text(const QString& text);
    static QString FontH3Text(const QString& text);
    static QString FontH4Text(const QString& text);
    static QString FontH5Text(const QString& text);
    static QString FontH6Text(const QString& text);
    static QString FontOrange(const QString& text);
    static QString FontRed(const QString& text);
    static QString FontS1Text(const QString& text);
    static QString FontS2Text(const QString& text);
    static QString FontS3Text(const QString& text);
    static QString FontS4Text(const QString& text);
    static QString FontS5Text(const QString& text);
    static QString FontUnderline(const QString& text);
    static QString Left(const QString& text);
    static QString Line();
    static QString LineColor(const QString& color);
    static QString NewLine();
    static QString Right(const QString& text);
    static QString Tablica2Kolone(const QString& left, const QString& right, const QString& width);
    static QString Tablica2KoloneNew(const QString& left, const QString& right,
                                     const QString& width, const QString& background,
                                     const QString& leftWidth, const QString& rightWidth);
    // A shaded table of one row per pair of texts, entry i of left beside
    // entry i of right, so that each stays on the line of its partner; no
    // cell breaks its line (the table grows instead), and the rows are padded
    // together as one ColorPanel.
    static QString Tablica2KoloneRedovi(const QStringList& left, const QStringList& right,
                                        const QString& width, const QString& background,
                                        const QString& leftWidth, const QString& rightWidth);
    static QString Tablica3Kolone(const QString& first, const QString& second,
                                  const QString& third);
    static QString Tablica3Kolone(const QString& first, const QString& second, const QString& third,
                                  const QString& width, const QString& background,
                                  const QString& firstWidth, const QString& secondWidth,
                                  const QString& thirdWidth);
    // The data table: one header row of the titles, then one row per data
    // row of its first header.size() cells; missing cells print as null, a
    // missing width as 0.
    static QString TablicaPodaci(const QList<QVariantList>& rows, const QStringList& header,
                                 const QString& headerColor, const QList<int>& widths);

    // A cell's text: null for an absent value, else its usual text form.
    static QString cellText(const QVariant& value);
    // A stored text as HTML text (also safe inside single or double quotes);
    // an absent value is the four letters null.
    static QString escape(const std::optional<QString>& text);
    static QString escape(const QString& text);
    // Rows read for a data table with their stored texts escaped; absent
    // values and the number cells of PopulateTableVector stay as they are.
    static QList<QVariantList> escapeTexts(QList<QVariantList> rows);
    // An absent value as the four letters null, a present one unchanged.
    static QString orNull(const std::optional<QString>& text);
};

} // namespace brevoria
