/*
 * Tests the start-up path: _var::LoadVarCreate, which reads the start file and finds the database
 * or asks to create one, and Main::startUp, which returns the main window or null and sets an exit
 * code. Each test sets up a TestDatabase and the start file, calls resetCaches, then builds a
 * ModalScript with answers for the windows it expects; an empty script means no window may come.
 * Results are read from the optional fields of _var, from the start file through PropertiesFile,
 * from Theme colours and from a LogCapture of severe messages. init and cleanup put each test
 * inside a fresh ClassWideValues.
 */
#include "ClassWideValues.h"
#include "FileChooserAnswer.h"
#include "LogCapture.h"
#include "MessageBoxAnswer.h"
#include "ModalScript.h"
#include "NamedPipe.h"
#include "PassingLock.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "app/Main.h"
#include "app/start.h"
#include "base/PropertiesFile.h"
#include "base/_var.h"
#include "config/Theme.h"
#include "controls/MyMenuButton.h"
#include "db/conn.h"
#include "printing/Invoice3.h"
#include "wizard/frmTips.h"
#include "wizard/frmWizard.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <optional>

using namespace brevoria;

namespace {

using test::answerBox;
using test::BoxAnswer;
using test::ModalScript;

// Closes whichever program window is up and records its class.
ModalScript::Step closeAnyWindow(QStringList& seen) {
    // The step claims any widget at all. The class name is cut after its last colon, so
    // "brevoria::frmTips" is recorded as "frmTips".
    return [&seen](QWidget* w) {
        seen << QString::fromLatin1(w->metaObject()->className()).section(':', -1);
        w->close();
        return true;
    };
}

PropertiesFile::Entries readStart() {
    // A start file that cannot be read gives empty entries instead of no value.
    return PropertiesFile::read(_var::startFile()).value_or(PropertiesFile::Entries());
}

// Puts a named pipe or a directory where the start file belongs.
bool makeStartFileNoFile(bool pipe) {
    // Returns whether the pipe or directory could be made.
    return pipe ? test::makeNamedPipe(_var::startFile()) : QDir().mkdir(_var::startFile());
}

} // namespace

class tst_startup : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup();
    void existingDatabaseAsksNothing_data();
    void existingDatabaseAsksNothing();
    void yesCreatesDatabaseWhereChosen_data();
    void yesCreatesDatabaseWhereChosen();
    void declinedWritesNothing_data();
    void declinedWritesNothing();
    void unusableStartFileAsks_data();
    void unusableStartFileAsks();
    void startFileThatIsNoFileOnCreate_data();
    void startFileThatIsNoFileOnCreate();
    void firstStartRunsWizardBetweenTwoLoads();
    void mainWindowShownTitledAndMaximised();
    void themeLoadedAtStartUp_data();
    void themeLoadedAtStartUp();
    void tipsOnlyForExactlyOne_data();
    void tipsOnlyForExactlyOne();
    void databaseHeldForAMomentChangesNothing();

private:
    std::optional<test::ClassWideValues> kept;
};

void tst_startup::cleanup() {
    kept.reset();
}

void tst_startup::existingDatabaseAsksNothing_data() {
    QTest::addColumn<bool>("escapedPath");
    QTest::newRow("plain path") << false;
    QTest::newRow("path written with escapes") << true;
}

void tst_startup::existingDatabaseAsksNothing() {
    // Both forms of the path must find the existing database: the result false means nothing was
    // created, and psDatabase holds the path.
    QFETCH(bool, escapedPath);
    test::TestDatabase db;
    if (escapedPath) {
        // The file format's escapes: colons and backslashes read back as written.
        QFile file(_var::startFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The escaped text is written raw, so the file on disk holds the escapes that must be read
        // back.
        file.write("db=" + PropertiesFile::escape(db.path(), false).toLatin1() + "\n");
    } else {
        QVERIFY(PropertiesFile::write(_var::startFile(), {{"db", db.path()}}, "c"));
    }
    test::TestDatabase::resetCaches();
    ModalScript script({}); // no window may come
    QCOMPARE(_var::LoadVarCreate(), std::optional<bool>(false));
    QCOMPARE(_var::psDatabase.value_or(QString()), db.path());
}

void tst_startup::yesCreatesDatabaseWhereChosen_data() {
    QTest::addColumn<QString>("startLine");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("created");
    // Each row gives a start file line, the name typed in the chooser and the file that must
    // result. ".db" is added unless the name already ends in it, whatever the case: "shop.sqlite"
    // gives "shop.sqlite.db", while "SHOP.DB" stays as it is.
    QTest::newRow("no start file") << QString() << "shop"
                                   << "shop.db";
    QTest::newRow("name already ends in .db") << QString() << "shop.db"
                                              << "shop.db";
    QTest::newRow("ends in .DB") << QString() << "SHOP.DB"
                                 << "SHOP.DB";
    QTest::newRow("another extension") << QString() << "shop.sqlite"
                                       << "shop.sqlite.db";
    QTest::newRow(".db inside the name") << QString() << "shop.db.old"
                                         << "shop.db.old.db";
    // "sub" is a folder made below, and "gone.db" names nothing; both start files still lead to
    // the question.
    QTest::newRow("path names a directory") << "db=sub"
                                            << "new"
                                            << "new.db";
    QTest::newRow("path names nothing, other keys") << "db=gone.db\nlang=hr"
                                                    << "shop"
                                                    << "shop.db";
}

void tst_startup::yesCreatesDatabaseWhereChosen() {
    QFETCH(QString, startLine);
    QFETCH(QString, chosen);
    QFETCH(QString, created);
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    QDir(db.dir()).mkdir("sub");
    QDir(db.dir()).mkdir("data");
    if (!startLine.isEmpty()) {
        QFile file(_var::startFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(startLine.toLatin1() + "\n");
    }
    // Read before the run so that every key other than db can be compared afterwards.
    const PropertiesFile::Entries before = readStart();
    test::TestDatabase::resetCaches();

    const QString target = QDir(db.dir()).filePath("data/" + chosen);
    QString filter;
    // The chooser step also records the filter the chooser offered.
    ModalScript script({answerBox(BoxAnswer::Yes), test::answerFileChooser(target, &filter)});
    QCOMPARE(_var::LoadVarCreate(), std::optional<bool>(true));
    QVERIFY(script.finished());
    QCOMPARE(filter, QStringLiteral("Database (*.db)"));

    const QString expected = QDir(db.dir()).filePath("data/" + created);
    QCOMPARE(_var::psDatabase.value_or(QString()), expected);
    QVERIFY(QFileInfo(expected).isFile());
    // The new file is a full database.
    test::TestDatabase::resetCaches();
    // The caches are cleared and psDatabase is pointed at the new file; the default currency "$"
    // read from it shows the file holds the standard settings.
    _var::psDatabase = expected;
    _var::UcitajParametre();
    QCOMPARE(_var::psCurrency.value_or(QString()), QStringLiteral("$"));

    const PropertiesFile::Entries after = readStart();
    QCOMPARE(after.value("db"), expected);
    // Every key other than db keeps the value it had before.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key() != "db")
            QCOMPARE(after.value(it.key()), it.value());
    QFile file(_var::startFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The rewritten start file begins with this header line.
    QVERIFY(file.readLine().startsWith("#/* properties updated */"));
}

void tst_startup::declinedWritesNothing_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("NO") << "no";
    QTest::newRow("question closed") << "close";
    QTest::newRow("chooser cancelled") << "cancel";
}

void tst_startup::declinedWritesNothing() {
    QFETCH(QString, how);
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    test::TestDatabase::resetCaches();
    // Three ways to decline: NO, closing the question, or YES followed by a cancelled chooser,
    // given as an empty path.
    QList<ModalScript::Step> steps;
    if (how == "no")
        steps << answerBox(BoxAnswer::No);
    else if (how == "close")
        steps << answerBox(BoxAnswer::Close);
    else
        steps << answerBox(BoxAnswer::Yes) << test::answerFileChooser(QString());
    ModalScript script(steps);

    // Starts at -1 so the test can see that startUp set the exit code to 0.
    int exitCode = -1;
    const std::unique_ptr<start> window = Main::startUp(exitCode);
    QVERIFY(!window);
    QCOMPARE(exitCode, 0);
    QVERIFY(script.finished());
    // The test folder holds no file at all afterwards, not even a start file.
    QCOMPARE(QDir(db.dir()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

void tst_startup::unusableStartFileAsks_data() {
    // A null value means no file is written; makeStartFileNoFile puts a pipe or a directory at the
    // start path instead.
    QTest::addColumn<QByteArray>("content"); // null: start.start is not a file
    QTest::addColumn<bool>("pipe");          // a named pipe, else a directory
    QTest::newRow("empty") << QByteArray("") << false;
    // The length of 8 is given so the embedded zero byte is kept; without it the array would stop
    // at that byte.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\x01=\x80\n\\", 8) << false;
    QTest::newRow("directory") << QByteArray() << false;
    QTest::newRow("named pipe") << QByteArray() << true;
    // An empty path, the working folder and a broken escape must each lead to the question.
    QTest::newRow("db names nothing") << QByteArray("db=\n") << false;
    QTest::newRow("db names the working directory") << QByteArray("db=.\n") << false;
    QTest::newRow("malformed escape") << QByteArray("db=\\uZZZZ\n") << false;
}

void tst_startup::unusableStartFileAsks() {
    QFETCH(QByteArray, content);
    QFETCH(bool, pipe);
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    if (pipe && !test::kNamedPipes)
        QSKIP("no named pipes on this platform");
    if (content.isNull()) {
        QVERIFY(makeStartFileNoFile(pipe));
    } else {
        QFile file(_var::startFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    test::TestDatabase::resetCaches();
    ModalScript script({answerBox(BoxAnswer::No)});
    // NO on the question gives no value at all, rather than true or false.
    QCOMPARE(_var::LoadVarCreate(), std::nullopt);
    QVERIFY(script.finished()); // asked, never crashed
    if (!content.isNull()) {
        QFile file(_var::startFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content); // NO leaves the file as it was
    }
}

void tst_startup::startFileThatIsNoFileOnCreate_data() {
    QTest::addColumn<bool>("pipe");     // a named pipe, else a directory
    QTest::addColumn<bool>("replaced"); // a file with the new path stands there after
    QTest::newRow("named pipe") << true << true;
    QTest::newRow("directory") << false << false;
}

// YES on the question: the database is made and this run uses it; a named
// pipe gives way to a start file naming it, a directory is left alone.
void tst_startup::startFileThatIsNoFileOnCreate() {
    QFETCH(bool, pipe);
    QFETCH(bool, replaced);
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    if (pipe && !test::kNamedPipes)
        QSKIP("no named pipes on this platform");
    QVERIFY(makeStartFileNoFile(pipe));
    test::TestDatabase::resetCaches();
    const QString created = QDir(db.dir()).filePath("shop.db");
    ModalScript script(
        {answerBox(BoxAnswer::Yes), test::answerFileChooser(QDir(db.dir()).filePath("shop"))});
    QCOMPARE(_var::LoadVarCreate(), std::optional<bool>(true));
    QVERIFY(script.finished());
    QCOMPARE(_var::psDatabase, std::optional<QString>(created));
    QVERIFY(QFileInfo(created).isFile());
    // The pipe row ends with a regular file at the start path, while the directory row still has a
    // directory there.
    QCOMPARE(QFileInfo(_var::startFile()).isFile(), replaced);
    QCOMPARE(QFileInfo(_var::startFile()).isDir(), !pipe);
    if (replaced)
        QCOMPARE(readStart(), PropertiesFile::Entries({{"db", created}}));
}

void tst_startup::firstStartRunsWizardBetweenTwoLoads() {
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    test::TestDatabase::resetCaches();
    QStringList seen;
    // The step records the currency shown, changes it in the database through conn::RunSQL, then
    // closes the wizard.
    const ModalScript::Step wizard = [&](QWidget* w) {
        auto* wizard = qobject_cast<frmWizard*>(w);
        if (!wizard)
            return false;
        // The cache is loaded before the wizard; what it stores is loaded after.
        seen << wizard->findChild<QLineEdit*>("tbCurrency")->text();
        conn::RunSQL("UPDATE Settings SET Value = 'EUR' WHERE Parameter = 'Currency'");
        wizard->close();
        return true;
    };
    // The expected sequence: YES on the question, the chooser answered with "first", the wizard,
    // then whatever window comes next.
    ModalScript script({answerBox(BoxAnswer::Yes),
                        test::answerFileChooser(QDir(db.dir()).filePath("first")), wizard,
                        closeAnyWindow(seen)});
    int exitCode = -1;
    const std::unique_ptr<start> window = Main::startUp(exitCode);
    QVERIFY(window);
    QVERIFY(script.finished());
    // A new database shows the tips after the wizard.
    QCOMPARE(seen, QStringList({"$", "frmTips"}));
    // EUR was written during the wizard, so the settings are read again after it closes.
    QCOMPARE(_var::psCurrency.value_or(QString()), QStringLiteral("EUR"));
}

void tst_startup::mainWindowShownTitledAndMaximised() {
    test::TestDatabase db;
    QVERIFY(PropertiesFile::write(_var::startFile(), {{"db", db.path()}}, "c"));
    test::TestDatabase::resetCaches();
    // No wizard for an existing database; only the tips come up.
    QStringList seen;
    ModalScript script({closeAnyWindow(seen)});
    int exitCode = -1;
    const std::unique_ptr<start> window = Main::startUp(exitCode);
    QVERIFY(window);
    // An existing database brings no question and no wizard; the tips are the only window.
    QCOMPARE(seen, QStringList({"frmTips"}));
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowMaximized);
    QCOMPARE(window->windowTitle(), QStringLiteral("Brevoria"));
    QVERIFY(!window->windowIcon().isNull());
    QCOMPARE(_var::psPaperFormat.value_or(QString()), QStringLiteral("Letter"));
    QVERIFY(!start::menuTax->isVisible());
    QVERIFY(start::menuInvoices->isVisible());
}

void tst_startup::themeLoadedAtStartUp_data() {
    // The index points into the seven theme columns, in the order listed below.
    QTest::addColumn<int>("bad"); // index of an unreadable stored colour, -1 for none
    QTest::newRow("every colour readable") << -1;
    QTest::newRow("form background unreadable") << 2;
}

void tst_startup::themeLoadedAtStartUp() {
    QFETCH(int, bad);
    const QStringList columns = {"pcHeaderBackground", "pcHeaderForeground", "pcFormBackground",
                                 "pcFormForeground",   "pcButtonTopColor",   "pcButtonBottomColor",
                                 "pcButtonForeground"};
    test::TestDatabase db;
    QList<QColor> stored;
    QList<QColor> before;
    QStringList assignments;
    QStringList texts;
    for (int i = 0; i < 7; ++i) {
        // Stored and preset colours differ at every index. For index 2, the stored colour is (102,
        // 112, 122) and the preset is (12, 22, 32); on the bad row the text "x" is written
        // instead.
        stored << QColor(100 + i, 110 + i, 120 + i);
        before << QColor(10 + i, 20 + i, 30 + i);
        assignments << columns[i] + " = ?";
        texts << (i == bad ? QStringLiteral("x") : Theme::colorText(stored[i]));
    }
    // The texts are bound to the placeholders in column order.
    db.exec("UPDATE tblTheme SET " + assignments.join(", ") + " WHERE ID = 1", texts);
    db.exec("UPDATE Settings SET Value = '0' WHERE Parameter = 'Tips'");
    QVERIFY(PropertiesFile::write(_var::startFile(), {{"db", db.path()}}, "c"));
    test::TestDatabase::resetCaches();
    // The preset colours are set before start-up, so any colour that is not loaded stays
    // detectable.
    Theme::setColors(before);

    test::LogCapture log;
    ModalScript script({}); // nothing asks, whatever the theme holds
    int exitCode = -1;
    const std::unique_ptr<start> window = Main::startUp(exitCode);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(exitCode, 0);
    // An unreadable colour gives exactly one severe message, logged under Main, and no other
    // severe message.
    QCOMPARE(log.severe("Main"), bad < 0 ? 0 : 1);
    QCOMPARE(log.severeTotal(), bad < 0 ? 0 : 1);
    // Colours before the unreadable one are loaded; it and those after stay.
    const QList<QColor> now = Theme::colors();
    for (int i = 0; i < 7; ++i)
        QCOMPARE(now[i], bad >= 0 && i >= bad ? before[i] : stored[i]);
}

void tst_startup::tipsOnlyForExactlyOne_data() {
    QTest::addColumn<QString>("tips");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1") << "1" << true;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("empty") << "" << false;
    // Only the exact text "1" shows the tips; " 1" with a leading blank does not, so the value is
    // not trimmed.
    QTest::newRow("blank before 1") << " 1" << false;
}

void tst_startup::tipsOnlyForExactlyOne() {
    QFETCH(QString, tips);
    QFETCH(bool, shown);
    test::TestDatabase db;
    db.exec("UPDATE Settings SET Value = ? WHERE Parameter = 'Tips'", {tips});
    QVERIFY(PropertiesFile::write(_var::startFile(), {{"db", db.path()}}, "c"));
    test::TestDatabase::resetCaches();
    // Both flags start at the values that fail the checks below, so the step must run to pass.
    bool visibleAtTips = true;
    bool ownedByMain = false;
    int calls = 0;
    const ModalScript::Step closeTips = [&](QWidget* w) {
        if (!qobject_cast<frmTips*>(w))
            return false;
        ++calls;
        QWidget* owner = w->parentWidget();
        // The tips must be owned by the main window, and that window must not be visible yet.
        ownedByMain = qobject_cast<start*>(owner) != nullptr;
        visibleAtTips = owner && owner->isVisible();
        w->close();
        return true;
    };
    // Without tips no window may come at all.
    ModalScript script(shown ? QList<ModalScript::Step>{closeTips} : QList<ModalScript::Step>{});
    int exitCode = -1;
    const std::unique_ptr<start> window = Main::startUp(exitCode);
    QVERIFY(window);
    QCOMPARE(calls, shown ? 1 : 0);
    if (shown) { // owned by the main window, before it shows itself
        QVERIFY(ownedByMain);
        QVERIFY(!visibleAtTips);
    }
}

// Another program holds the database while this one starts and again while
// it prints: both wait for it, so the settings are loaded and the invoice
// prints with its numbering texts and currency.
void tst_startup::databaseHeldForAMomentChangesNothing() {
    test::TestDatabase db;
    db.exec("UPDATE Settings SET Value = '0' WHERE Parameter = 'Tips'");
    // The invoice heading takes this suffix.
    db.exec("UPDATE Settings SET Value = '/26' WHERE Parameter = 'InvSufix'");
    const int customer =
        db.insert("customers", {"Code", "Name", "Street", "Postcode", "City", "IDN", "Active"},
                  {"C1", "Shop", "Main 1", "10000", "Zagreb", "HR1", "1"});
    // One line: 2 × 5 = 10 plus 2.5 tax gives the 12.50 shown in the second heading.
    const int invoice = test::insertDocument(db, {.no = "7", .customer = customer},
                                             {{.no = "1",
                                               .product = "Pen",
                                               .quantity = "2",
                                               .price = "5",
                                               .discP = "0",
                                               .subTotal = "10",
                                               .tax = "2.5",
                                               .taxP = "25"}});
    QVERIFY(PropertiesFile::write(_var::startFile(), {{"db", db.path()}}, "c"));
    test::TestDatabase::resetCaches();
    test::LogCapture log;
    ModalScript script({}); // nothing asks
    int exitCode = -1;
    std::unique_ptr<start> window;
    {
        // The database is held only while startUp runs.
        const test::PassingLock lock(db.path());
        window = Main::startUp(exitCode);
    }
    QVERIFY(window);
    // Every setting loaded even though the database was held.
    QCOMPARE(_var::psCurrency, std::optional<QString>("$"));
    QCOMPARE(_var::psPaperFormat, std::optional<QString>("Letter"));
    QCOMPARE(_var::psInvText, std::optional<QString>("Invoice No. :"));
    QCOMPARE(_var::psInvSufix, std::optional<QString>("/26"));
    QCOMPARE(_var::psTips, std::optional<QString>("0"));
    QString html;
    {
        const test::PassingLock lock(db.path());
        html = Invoice3::html(invoice, 1);
    }
    // The heading joins psInvText, the number 7 and the suffix: "Invoice No. :" + "7" + "/26".
    QVERIFY(html.contains("<h1>Invoice No. :7/26</h1>"));
    QVERIFY(html.contains("<h2>12.50 $</h2>"));
    // No value may appear in the page as the text "null".
    QVERIFY(!html.contains("null"));
    QCOMPARE(log.severeTotal(), 0);
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
