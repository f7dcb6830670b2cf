/*
 * Checks that header text written by PreWrapHTMLEditorKit and cut down by HeaderText::fromHtml
 * reads back with the same look, and that HeaderText keeps it in the Settings table. The helpers
 * turn a QTextDocument into a list of Look values, one per character. Every line break and block
 * boundary becomes the same newLine entry, so the tests compare what is shown rather than how the
 * markup is built. readInto and stored are the two halves of a round trip: read HTML into a
 * document at the kit's default size, then write it and keep only the body fragment. Each test
 * gets a fresh ClassWideValues from init, which cleanup drops again.
 */
#include "ClassWideValues.h"
#include "LogCapture.h"
#include "TestDatabase.h"
#include "wizard/HeaderText.h"
#include "wizard/PreWrapHTMLEditorKit.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextTable>
#include <QtTest>
#include <optional>

using namespace brevoria;

namespace {

// What a reader sees of one character.
struct Look {
    // The character itself, or QChar::LineSeparator for any new line.
    QChar c;
    // True when the weight is above QFont::Medium, so demibold and anything heavier all count as
    // bold.
    bool bold;
    bool italic;
    // Colour name such as #3300ff, or empty when the run sets no foreground brush.
    QString color;
    // Effective size in points, as effectivePoints works it out; newLine alone carries zero.
    qreal points;
    // The defaulted comparison lets QCOMPARE compare whole lists of looks.
    bool operator==(const Look&) const = default;
};

// Lets QCOMPARE print both lists when they differ.
QDebug operator<<(QDebug debug, const Look& l) {
    return debug << l.c << l.bold << l.italic << l.color << l.points;
}

// The size a run is laid out at: its point size, else its <font size>
// step, else the documents' default.
qreal effectivePoints(const QTextCharFormat& format) {
    if (format.hasProperty(QTextFormat::FontPointSize))
        return format.fontPointSize();
    // Qt keeps <font size=N> as the adjustment N-3, so adding 3 gives the step back: size 5 is
    // held as 2, maps to step 5 and so to the 18 points the default header test expects.
    if (format.hasProperty(QTextFormat::FontSizeAdjustment))
        return PreWrapHTMLEditorKit::pointSizeForStep(
            format.intProperty(QTextFormat::FontSizeAdjustment) + 3);
    // Neither property is set, so the run is laid out at the document default, which readInto sets
    // to this same value.
    return PreWrapHTMLEditorKit::defaultPointSize;
}

// A new line, whether a break inside a block or the start of the next
// block: both are one line more in print.
const Look newLine{QChar::LineSeparator, false, false, {}, 0};

QList<Look> looks(const QTextDocument& document) {
    QList<Look> out;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Every block after the first adds one newLine for the boundary before it.
        if (block != document.begin())
            out.append(newLine);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QString color =
                f.foreground().style() == Qt::NoBrush ? QString() : f.foreground().color().name();
            // A break inside a block becomes the same newLine, so <br> and a new paragraph compare
            // equal.
            for (const QChar c : it.fragment().text())
                out.append(c == QChar::LineSeparator
                               ? newLine
                               : Look{c, f.fontWeight() > QFont::Medium, f.fontItalic(), color,
                                      effectivePoints(f)});
        }
    }
    return out;
}

QString stored(const QTextDocument& document) {
    // Writes the whole document and keeps only the joined body lines, the form the setting holds.
    return HeaderText::fromHtml(PreWrapHTMLEditorKit::write(document));
}

void readInto(QTextDocument& document, const QString& html) {
    // Unsized runs are then laid out at the kit's default size, the size effectivePoints assumes
    // for them.
    document.setDefaultFont([] {
        QFont f;
        f.setPointSizeF(PreWrapHTMLEditorKit::defaultPointSize);
        return f;
    }());
    PreWrapHTMLEditorKit::read(document, html);
}

} // namespace

class TestHeaderText : public QObject {
    Q_OBJECT
private slots:
    // Each test runs with fresh ClassWideValues, released again in cleanup.
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void storingRule_data();
    void storingRule();
    void defaultHeaderSurvivesStoreAndReload();
    void formatsSurviveStoreAndReload_data();
    void formatsSurviveStoreAndReload();
    void sizesAreWrittenAsStepsOrPoints_data();
    void sizesAreWrittenAsStepsOrPoints();
    void fragmentPastedIntoATableCellLooksTheSame();
    void loadAndStoreTheSetting();

private:
    std::optional<test::ClassWideValues> kept;
};

void TestHeaderText::storingRule_data() {
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("expected");
    // Lines between the tags are joined with no separator and keep their leading blanks: "    one"
    // and "      two" give "    one      two".
    QTest::newRow("lines joined, blanks kept")
        << "<html>\n  <body>\n    one\n      two\n  </body>\n</html>"
        << "    one      two";
    QTest::newRow("upper-case tags count") << "<BODY>\nx\n</BODY>"
                                           << "x";
    // Only a bare <body> start tag is matched; with attributes the result is empty, just as when
    // there is no body at all.
    QTest::newRow("start tag with attributes does not") << "<body class=\"c\">\nx\n</body>"
                                                        << "";
    QTest::newRow("no body") << "<html>\nx\n</html>"
                             << "";
    QTest::newRow("empty body") << "<body>\n</body>"
                                << "";
    // The CR of each CR LF goes as well, leaving " a" and " b" joined.
    QTest::newRow("CR LF line ends") << "<body>\r\n a\r\n b\r\n</body>"
                                     << " a b";
    QTest::newRow("nothing after the end tag") << "<body>\na\n</body>\nb"
                                               << "a";
}

void TestHeaderText::storingRule() {
    QFETCH(QString, html);
    QFETCH(QString, expected);
    QCOMPARE(HeaderText::fromHtml(html), expected);
}

void TestHeaderText::defaultHeaderSurvivesStoreAndReload() {
    test::TestDatabase db;
    QTextDocument loaded;
    // TestDatabase supplies the default header, which is read the way the editor would read it.
    readInto(loaded, HeaderText::load());
    // The demo name is <font size="5">: 18 points once read.
    const QList<Look> before = looks(loaded);
    QVERIFY(!before.isEmpty());
    QCOMPARE(before.first().c, QLatin1Char('D'));
    QCOMPARE(before.first().points, 18.0);
    QVERIFY(before.first().bold);
    QCOMPARE(before.first().color, QStringLiteral("#3300ff"));

    const QString fragment = stored(loaded);
    // Read and written again, the default comes back as it is stored.
    QCOMPARE(fragment, QStringLiteral("    <b><font color=\"#3300ff\" size=\"5\">DEMO INVOICE "
                                      "NAME</font></b><br><b><font color=\"#ff0000\" "
                                      "size=\"5\">Address     10</font><br><font "
                                      "color=\"#666666\">City 3000000<br>Tel: "
                                      "000/000-0000</font></b><br><br><br>"));
    QVERIFY(fragment.startsWith(QLatin1String("    <b>")));
    // No paragraph tag, named size, body tag or line end may reach the stored form.
    for (const char* banned : {"<p", "x-large", "<body", "\n", "\r"})
        QVERIFY2(!fragment.contains(QLatin1String(banned)), banned);

    QTextDocument reloaded;
    // Reading the stored fragment back must give the same look, character by character.
    readInto(reloaded, fragment);
    QCOMPARE(looks(reloaded), before);
    // Writing the reloaded text again gives the same fragment.
    QCOMPARE(stored(reloaded), fragment);
}

void TestHeaderText::formatsSurviveStoreAndReload_data() {
    QTest::addColumn<QString>("html");
    // Each row is read, stored and read again; only the looks must match, not the markup.
    QTest::newRow("italic") << "plain <i>slanted</i> end";
    QTest::newRow("markup characters") << "R&amp;D &lt;x&gt; &quot;q&quot;";
    QTest::newRow("no-break space") << "a&nbsp;b";
    QTest::newRow("line break") << "first<br>second<br><br>";
    QTest::newRow("colours")
        << "<font color=\"#00ff00\">g</font><span style=\"color:#002C92\">b</span>";
    QTest::newRow("point size off the steps") << "<span style=\"font-size:19pt\">big</span>";
    QTest::newRow("every step") << "<font size=\"1\">1</font><font size=\"2\">2</font>"
                                   "<font size=\"4\">4</font><font size=\"7\">7</font>";
    QTest::newRow("all at once")
        << "<b><i><font color=\"#123456\" size=\"6\">A&amp;B<br>C</font></i></b>x";
    // looks folds a paragraph boundary and a break into one newLine, so these rows pass however
    // the paragraphs are written back.
    QTest::newRow("paragraphs") << "<p style=\"margin-top: 0\">Firm</p><p>Street <b>1</b></p>";
    QTest::newRow("empty paragraph between") << "<p>a</p><p></p><p><i>b</i></p>";
}

void TestHeaderText::formatsSurviveStoreAndReload() {
    QFETCH(QString, html);
    QTextDocument loaded;
    readInto(loaded, html);
    QTextDocument reloaded;
    readInto(reloaded, stored(loaded));
    QCOMPARE(looks(reloaded), looks(loaded));
}

void TestHeaderText::sizesAreWrittenAsStepsOrPoints_data() {
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("markup");
    // A size equal to a step's point size is written as that step; 8.4 points is step 1.
    QTest::newRow("18 is step 5") << 18.0 << "size=\"5\"";
    QTest::newRow("12 is step 3") << 12.0 << "size=\"3\"";
    QTest::newRow("8.4 is step 1") << 8.4 << "size=\"1\"";
    // Sizes that fall between steps keep their points in an inline style.
    QTest::newRow("19 is no step") << 19.0 << "style=\"font-size:19pt\"";
    QTest::newRow("13 is no step") << 13.0 << "style=\"font-size:13pt\"";
}

void TestHeaderText::sizesAreWrittenAsStepsOrPoints() {
    QFETCH(qreal, points);
    QFETCH(QString, markup);
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontPointSize(points);
    // One run with only a point size, so the stored fragment is the four-blank indent and one font
    // element.
    cursor.insertText(QStringLiteral("x"), format);
    QCOMPARE(stored(document), QStringLiteral("    <font ") + markup + QStringLiteral(">x</font>"));
}

void TestHeaderText::fragmentPastedIntoATableCellLooksTheSame() {
    test::TestDatabase db;
    QTextDocument editor;
    readInto(editor, HeaderText::load());
    QTextCursor cursor(&editor);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    italic.setFontPointSize(19);
    // Markup characters and a 19-point run, a size with no step, go through the table as well.
    cursor.insertText(QStringLiteral("R&D <x>"), italic);

    // The renderings paste the fragment into a cell of the document head's
    // table, without our read-time fix-ups; as HTML, the cell shows a run of
    // blanks as one.
    QTextDocument printed;
    QFont font;
    font.setPointSizeF(PreWrapHTMLEditorKit::defaultPointSize);
    printed.setDefaultFont(font);
    // Qt's own setHtml reads the fragment in the cell, not PreWrapHTMLEditorKit::read.
    printed.setHtml(QStringLiteral("<html><body><table><tr><td>") + stored(editor) +
                    QStringLiteral("</td></tr></table></body></html>"));
    QTextDocument cell;
    cell.setDefaultFont(font);
    // value(0) gives null when the document has no child frame, and QVERIFY then fails.
    const auto* table = qobject_cast<QTextTable*>(printed.rootFrame()->childFrames().value(0));
    QVERIFY(table);
    // Selects the cell's whole content and copies it into a document of its own, so looks sees
    // only the cell.
    QTextCursor content = table->cellAt(0, 0).firstCursorPosition();
    content.setPosition(table->cellAt(0, 0).lastCursorPosition().position(),
                        QTextCursor::KeepAnchor);
    QTextCursor(&cell).insertFragment(content.selection());
    QList<Look> shown = looks(editor);
    // Walking down from the end removes the second blank of each pair, so a run of any length ends
    // as one blank, and a removal never moves an index still to be checked.
    for (qsizetype i = shown.size() - 1; i > 0; --i)
        if (shown[i].c == QLatin1Char(' ') && shown[i - 1].c == QLatin1Char(' '))
            shown.removeAt(i);
    QCOMPARE(looks(cell), shown);
}

void TestHeaderText::loadAndStoreTheSetting() {
    test::TestDatabase db;
    // Round trip through the Settings row with Parameter InvoiceTo.
    HeaderText::store(QStringLiteral("  <b>x</b>"));
    QCOMPARE(HeaderText::load(), QStringLiteral("  <b>x</b>"));
    db.exec("DELETE FROM Settings WHERE Parameter = 'InvoiceTo'");
    // With the row gone, load throws instead of returning text.
    QVERIFY_THROWS_EXCEPTION(std::exception, HeaderText::load());
    // Without the row the write changes nothing.
    HeaderText::store(QStringLiteral("y"));
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings WHERE Parameter = 'InvoiceTo'"), 0);
}

QTEST_MAIN(TestHeaderText)
#include "tst_headertext.moc"
