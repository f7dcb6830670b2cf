// The stored header text through both of its editors, driven through their
// real widgets: the wizard's header page (stored by Finish) and the options
// dialog's header tab (stored by OK).
#include "ClassWideValues.h"
#include "TestDatabase.h"

#include "base/_var.h"
#include "config/SettingsRow.h"
#include "controls/jtButton.h"
#include "printing/HeaderBlock.h"
#include "printing/HtmlView.h"
#include "settings/frmOptions.h"
#include "wizard/frmWizard.h"

#include <QApplication>
#include <QClipboard>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>
#include <memory>
#include <optional>

using namespace brevoria;
using test::TestDatabase;

namespace {

// Reads the header from the settings row "InvoiceTo". A missing row reads as the empty string, the
// same as an empty stored value.
QString storedHeader() {
    return SettingsRow::read(QStringLiteral("InvoiceTo")).value_or(QString());
}

// Writes the value that the next editor opened will load. Each test calls it before it builds a
// HeaderHost.
void setStoredHeader(const QString& value) {
    SettingsRow::write(QStringLiteral("InvoiceTo"), value);
}

// The header text of a new database.
const QString defaultHeader = QStringLiteral(
    "    <b><font color=\"#3300ff\" size=\"5\">DEMO INVOICE NAME</font></b><br><b><font "
    "color=\"#ff0000\" size=\"5\">Address     10</font><br><font color=\"#666666\">City "
    "3000000<br>Tel: 000/000-0000</font></b><br><br><br>");

// The header block as print lays it out, one entry per line, blanks
// included; the logo's line is left out.
QStringList printedHeaderLines() {
    // Lays the header block out as print does and splits its plain text at every line end, so
    // blank lines stay as empty entries. The demo header's three closing breaks give three
    // trailing "", and an empty header gives {""}.
    const HtmlView printed(HeaderBlock::read());
    QStringList lines = printed.toPlainText().split(QLatin1Char('\n'));
    // An image in the laid-out document stands as a lone object replacement character, so a first
    // line made only of it is the logo and is dropped.
    if (!lines.isEmpty() && lines.first() == QString(QChar::ObjectReplacementCharacter))
        lines.removeFirst();
    return lines;
}

// One of the two editors, opened on the database as it is now.
class HeaderHost {
public:
    // Builds exactly one of the two windows. editor(), click() and save() then reach it the same
    // way through window.
    explicit HeaderHost(bool optionsDialog) {
        if (optionsDialog) {
            options = std::make_unique<frmOptions>(nullptr, true);
            window = options.get();
            window->show();
            // Selects the tab at index 1 of jTabbedPane1 before the editor is focused.
            auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("jTabbedPane1"));
            tabs->setCurrentIndex(1);
        } else {
            _var::UcitajParametre();
            wizard = std::make_unique<frmWizard>(nullptr, true);
            window = wizard.get();
            window->show();
            // Clicks btnNext until iKorak reaches 4. The loop ends only if each click moves iKorak
            // on.
            while (wizard->iKorak < 4)
                next();
        }
        // Focus on the editor lets later key clicks and Ctrl+V land in it.
        editor()->setFocus();
    }

    QTextEdit* editor() const {
        // Looked up by object name on each call, under either window.
        return window->findChild<QTextEdit*>(QStringLiteral("tbInvoiceFrom"));
    }
    // What the editor shows, one line of the view per text line.
    QString shown() const { return editor()->document()->toPlainText(); }

    // Finish, or OK.
    void save() {
        // The options dialog stores on OK and nothing more is clicked.
        if (options) {
            click("btnOK");
            return;
        }
        // Steps the wizard up to iSumKorak. The click after the loop, made on that last step, is
        // the Finish that stores the header.
        while (wizard->iKorak < wizard->iSumKorak)
            next();
        next();
    }

private:
    void click(const char* name) const {
        QTest::mouseClick(window->findChild<jtButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    void next() const { click("btnNext"); }

    // Only one of these two owns a window. window points into it without owning it.
    std::unique_ptr<frmOptions> options;
    std::unique_ptr<frmWizard> wizard;
    QWidget* window = nullptr;
};

} // namespace

class tst_headertextstore : public QObject {
    Q_OBJECT
private slots:
    // Takes a fresh snapshot of the class-wide values before each test function and restores it
    // after, so values loaded by one test do not reach the next.
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void storedTextComesBackUnchanged_data();
    void storedTextComesBackUnchanged();
    void everyLineShownIsALineStored_data();
    void everyLineShownIsALineStored();
    void savedUneditedPrintsTheSameLines_data();
    void savedUneditedPrintsTheSameLines();

private:
    std::optional<test::ClassWideValues> kept;
};

void tst_headertextstore::storedTextComesBackUnchanged_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // Each stored value starts with four blanks that the editor does not show and saving puts
    // back. In "blanks starting lines" the five blanks before a show as one, and the three before
    // b, after a break, stay.
    QTest::newRow("bold and italic") << "    <b>Firm</b> Ltd <i>est. 1990</i>"
                                     << "Firm Ltd est. 1990";
    QTest::newRow("size step") << "    <font size=\"5\">Big</font> small"
                               << "Big small";
    QTest::newRow("point size") << "    <font style=\"font-size:14pt\">ACME</font>"
                                << "ACME";
    QTest::newRow("font colour") << "    <font color=\"#ff0000\">Red</font>"
                                 << "Red";
    QTest::newRow("swatch colour")
        << "    <font color=\"#002c92\"><span style=\"color:#002C92\">Blue</span></font> plain"
        << "Blue plain";
    QTest::newRow("several lines") << "    <b>Firm<br></b>Street 5<br><br>City"
                                   << "Firm\nStreet 5\n\nCity";
    QTest::newRow("runs of blanks") << "    plain <b>BOLD</b>   three  "
                                    << "plain BOLD   three  ";
    QTest::newRow("blanks starting lines") << "     a<br>   b"
                                           << " a\n   b";
    // Entities show as their characters and &nbsp; shows as a plain blank. Saving must still give
    // the entities back exactly.
    QTest::newRow("markup characters") << "    R&amp;D &lt;x&gt; \"q\" 'x' a&nbsp;b"
                                       << "R&D <x> \"q\" 'x' a b";
    QTest::newRow("non-ASCII") << "    Müller &amp; Söhne – Zürich € 日本"
                               << "Müller & Söhne – Zürich € 日本";
    QTest::newRow("everything at once")
        << "    <b><font style=\"font-size:14pt\">ACME Ltd</font></b><br>    <font "
           "color=\"#ff0000\"><span style=\"color:#FF0000\">Main St. 5 &amp; &lt;Co&gt; \"q\" "
           "'x'</span></font>"
        << "ACME Ltd\n    Main St. 5 & <Co> \"q\" 'x'";
    // The default's blank run in "Address     10" stays whole in the editor, and its three closing
    // breaks show as three trailing line ends.
    QTest::newRow("default of a new database")
        << defaultHeader
        << "DEMO INVOICE NAME\nAddress     10\nCity 3000000\nTel: 000/000-0000\n\n\n";
    // An empty value must show empty and stay empty after saving, with no prefix added.
    QTest::newRow("empty") << ""
                           << "";
}

void tst_headertextstore::storedTextComesBackUnchanged() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TestDatabase db;
    // Both editors run in turn on one database. The value is written again before each, so the
    // wizard's save cannot feed the options dialog's check.
    for (const bool optionsDialog : {false, true}) {
        const char* where = optionsDialog ? "options dialog" : "wizard";
        setStoredHeader(stored);
        HeaderHost host(optionsDialog);
        QVERIFY2(host.shown() == shown, where);
        host.save();
        // On failure, the message names the editor and the text actually stored.
        QVERIFY2(storedHeader() == stored, qPrintable(where + (": " + storedHeader())));
    }
}

void tst_headertextstore::everyLineShownIsALineStored_data() {
    QTest::addColumn<bool>("optionsDialog");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("shown");
    // Two paragraphs with zero top margin, markup the editors do not write themselves. They must
    // show as two lines and be stored as a break-joined fragment.
    const QString paragraphs = QStringLiteral(
        "<p style=\"margin-top: 0\">Firm</p><p style=\"margin-top: 0\">Street 1</p>");
    // Each row holds the editor, the text to load, the edit to make (empty for none), the fragment
    // expected in the store, and the text shown both before saving and after reopening.
    QTest::newRow("wizard: typed, the empty line taken out")
        << false << ""
        << "type Firm, Enter, Street; Up, End, BackSpace"
        << "    Firm<br>Street"
        << "Firm\nStreet";
    QTest::newRow("wizard: pasted") << false << ""
                                    << "paste"
                                    << "    Firm<br>Street 1"
                                    << "Firm\nStreet 1";
    QTest::newRow("wizard: stored paragraphs") << false << paragraphs << ""
                                               << "    Firm<br>Street 1"
                                               << "Firm\nStreet 1";
    QTest::newRow("options dialog: stored paragraphs") << true << paragraphs << ""
                                                       << "    Firm<br>Street 1"
                                                       << "Firm\nStreet 1";
    QTest::newRow("options dialog: Enter after paragraphs")
        << true << paragraphs << "Enter at the end, City"
        << "    Firm<br>Street 1<br>City"
        << "Firm\nStreet 1\nCity";
    QTest::newRow("options dialog: pasted") << true << ""
                                            << "paste"
                                            << "    Firm<br>Street 1"
                                            << "Firm\nStreet 1";
}

void tst_headertextstore::everyLineShownIsALineStored() {
    QFETCH(bool, optionsDialog);
    QFETCH(QString, stored);
    QFETCH(QString, edit);
    QFETCH(QString, expected);
    QFETCH(QString, shown);
    TestDatabase db;
    setStoredHeader(stored);
    {
        HeaderHost host(optionsDialog);
        QTextEdit* editor = host.editor();
        if (edit.startsWith(QLatin1String("type"))) {
            QTest::keyClicks(editor, QStringLiteral("Firm"));
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, QStringLiteral("Street"));
            // The break and the new paragraph show an empty line between.
            QCOMPARE(host.shown(), QStringLiteral("Firm\n\nStreet"));
            // The cursor starts at the end of "Street". Up moves to the empty line, End stays at
            // its end, and Backspace removes the break before "Street", leaving "Firm\nStreet".
            QTest::keyClick(editor, Qt::Key_Up);
            QTest::keyClick(editor, Qt::Key_End);
            QTest::keyClick(editor, Qt::Key_Backspace);
        } else if (edit == QLatin1String("paste")) {
            // Plain text with a line end, pasted by Ctrl+V, must be stored with a <br>.
            QApplication::clipboard()->setText(QStringLiteral("Firm\nStreet 1"));
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        } else if (!edit.isEmpty()) {
            // Ctrl+End puts the cursor after the last loaded paragraph, so Return and "City" add a
            // third line.
            QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClick(editor, Qt::Key_Return);
            QTest::keyClicks(editor, QStringLiteral("City"));
        }
        QCOMPARE(host.shown(), shown);
        host.save();
    }
    QCOMPARE(storedHeader(), expected);
    // Reopening must show the same lines as before saving, so the stored fragment loads back
    // unchanged.
    HeaderHost reopened(optionsDialog);
    QCOMPARE(reopened.shown(), shown);
}

void tst_headertextstore::savedUneditedPrintsTheSameLines_data() {
    QTest::addColumn<bool>("optionsDialog");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<QString>("storedAfter");
    struct Case {
        const char* name;
        QString stored;
        QStringList printed;
        QString storedAfter;
    };
    // The editors keep "Address     10" with five blanks, but print collapses the run into one.
    const QStringList demoLines{
        "DEMO INVOICE NAME", "Address 10", "City 3000000", "Tel: 000/000-0000", "", "", ""};
    const QString indented = QStringLiteral("      <b>ACME</b><br>   Street 5");
    const QString broken = QStringLiteral(
        "    <b>ACME Ltd</b><br>Main Street 5, the long line that      its writer broke<br>City");
    // storedAfter is what one unedited save leaves. A whole document is cut to its body with the
    // four-blank prefix, blanks before </body> dropped, and a line end inside the text dropped
    // while the blanks after it stay, as in "the long line that    its writer broke". A fragment
    // comes back unchanged.
    const QList<Case> cases{
        {"document, joined, no blanks before its end",
         "<html>  <head>      </head>  <body>    Old wrapped</body></html>",
         {"Old wrapped"},
         "    Old wrapped"},
        {"document, joined",
         "<html>  <head>      </head>  <body>    Old wrapped  </body></html>",
         {"Old wrapped"},
         "    Old wrapped"},
        {"document with its line ends",
         "<html>\n  <head>\n    \n  </head>\n  <body>\n    Old wrapped\n  </body>\n</html>\n",
         {"Old wrapped"},
         "    Old wrapped"},
        {"document, content on lines of its own",
         "<html>  <head>      </head>  <body>    \n<b>ACME</b>\n  </body></html>",
         {"ACME"},
         "    <b>ACME</b>"},
        {"document, several lines, one broken by its writer",
         "<html>\n  <head>\n    \n  </head>\n  <body>\n    <b><font color=\"#3300ff\" "
         "size=\"5\">ACME Ltd</font></b><br>Main Street 5, the long line that\n    its "
         "writer broke<br>  City<br>\n  </body>\n</html>\n",
         {"ACME Ltd", "Main Street 5, the long line that its writer broke", "City", ""},
         "    <b><font color=\"#3300ff\" size=\"5\">ACME Ltd</font></b><br>Main Street 5, the "
         "long line that    its writer broke<br>  City<br>"},
        {"default of a new database", defaultHeader, demoLines, defaultHeader},
        {"fragment with leading blanks", indented, {"ACME", "Street 5"}, indented},
        {"fragment, a line broken by its writer",
         broken,
         {"ACME Ltd", "Main Street 5, the long line that its writer broke", "City"},
         broken},
        {"empty", "", {""}, ""},
    };
    // Every case runs once per editor, and the row name is prefixed with the editor, as in
    // "wizard: empty".
    for (const bool optionsDialog : {false, true})
        for (const Case& c : cases)
            QTest::addRow("%s: %s", optionsDialog ? "options dialog" : "wizard", c.name)
                << optionsDialog << c.stored << c.printed << c.storedAfter;
}

void tst_headertextstore::savedUneditedPrintsTheSameLines() {
    QFETCH(bool, optionsDialog);
    QFETCH(QString, stored);
    QFETCH(QStringList, printed);
    QFETCH(QString, storedAfter);
    TestDatabase db;
    setStoredHeader(stored);
    // Print is checked before saving as well, so the later check shows that the save itself
    // changed no printed line.
    QCOMPARE(printedHeaderLines(), printed);
    // The host is a temporary. It opens, saves and is destroyed within this statement, before the
    // header is printed again.
    HeaderHost(optionsDialog).save();
    QCOMPARE(printedHeaderLines(), printed);
    // The exact stored text is pinned too, since the same printed lines can come from differently
    // written fragments.
    QCOMPARE(storedHeader(), storedAfter);
}

QTEST_MAIN(tst_headertextstore)
#include "tst_headertextstore.moc"
