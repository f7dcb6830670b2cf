/*
 * Tests PropertiesFile, which reads and writes a key and value text format, and the _var start-up
 * settings built on it and on the database. parse turns bytes into Entries and handles separators,
 * comments, line continuations, escapes and Latin-1 bytes. serialize writes Entries as pure ASCII
 * with escapes, so that parse gives them back. read opens only regular files and reports why
 * others fail. The database tests run _var::createDatabase and _var::UcitajParametre against a
 * TestDatabase and check the values loaded, the values left alone and the severe entries logged by
 * LogCapture.
 */
#include "ClassWideValues.h"
#include "LogCapture.h"
#include "NamedPipe.h"
#include "TestDatabase.h"
#include "base/PropertiesFile.h"
#include "base/_var.h"
#include "db/conn.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <optional>

using namespace brevoria;

namespace {
// The file is truncated or created, and it is closed when f leaves scope, before the test reads
// it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class tst_var : public QObject {
    Q_OBJECT
private slots:
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void parse_data();
    void parse();
    void roundTrip_data();
    void roundTrip();
    void writesCommentAndDateFirst();
    void windowsPathLine();
    void readsOnlyRegularFiles_data();
    void readsOnlyRegularFiles();
    void createKeepsOtherKeys();
    void ucitajParametre();
    void ucitajParametreStopsAtMissingKey();
    void ucitajParametreNullValue();
    void ucitajParametreNoDatabase();

private:
    std::optional<test::ClassWideValues> kept;
};

// Each row gives the raw bytes, a key and the value expected for it. The C++ escapes halve the
// backslashes, so the equals row really holds db=C\:\\Data\\shop.db, which parses to
// C:\Data\shop.db.
void tst_var::parse_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("equals") << QByteArray("db=C\\:\\\\Data\\\\shop.db\n") << "db"
                            << "C:\\Data\\shop.db";
    QTest::newRow("colon") << QByteArray("db:x.db") << "db"
                           << "x.db";
    // A run of blanks separates key and value like = does, and the trailing \r\n is not part of
    // the value.
    QTest::newRow("blank separator") << QByteArray("db   x.db\r\n") << "db"
                                     << "x.db";
    QTest::newRow("blanks around equals") << QByteArray("  db = x.db") << "db"
                                          << "x.db";
    QTest::newRow("comment lines") << QByteArray("# db=no\n! db=no\ndb=yes") << "db"
                                   << "yes";
    // A backslash at the end of a line joins the next line and drops that line's leading blanks,
    // so "C:/a\" and "     /b.db" give C:/a/b.db.
    QTest::newRow("continuation") << QByteArray("db=C:/a\\\n     /b.db\n") << "db"
                                  << "C:/a/b.db";
    // A lone \r ends a line, so a=1 and db=2 are separate entries.
    QTest::newRow("cr line ends") << QByteArray("a=1\rdb=2\r") << "db"
                                  << "2";
    QTest::newRow("unicode escape")
        << QByteArray("db=\\u017Eaba\\u00E9.db") << "db" << QString::fromUtf8("žabaé.db");
    // Byte 0xE9 is not valid UTF-8, and it is read as Latin-1 é.
    QTest::newRow("latin1 byte") << QByteArray("db=caf\xe9") << "db" << QString::fromUtf8("café");
    QTest::newRow("escapes") << QByteArray("db=a\\tb\\nc\\rd\\fe\\=\\:\\#\\!") << "db"
                             << "a\tb\nc\rd\fe=:#!";
    QTest::newRow("escaped key") << QByteArray("my\\ key=v") << "my key"
                                 << "v";
    QTest::newRow("empty value") << QByteArray("db=") << "db"
                                 << "";
    QTest::newRow("malformed unicode kept") << QByteArray("db=\\uZZ") << "db"
                                            << "\\uZZ";
    // Only \u with four hexadecimal digits is an escape; the rest stays as typed.
    QTest::newRow("lower-case hex")
        << QByteArray("db=caf\\u00e9") << "db" << QString::fromUtf8("café");
    QTest::newRow("non-hex digits kept") << QByteArray("db=\\uZZZZ.db") << "db"
                                         << "\\uZZZZ.db";
    QTest::newRow("0x prefix kept") << QByteArray("db=\\u0x41") << "db"
                                    << "\\u0x41";
    QTest::newRow("plus sign kept") << QByteArray("db=\\u+041") << "db"
                                    << "\\u+041";
    QTest::newRow("blank kept") << QByteArray("db=\\u 41A") << "db"
                                << "\\u 41A";
    QTest::newRow("three digits at the end kept") << QByteArray("db=x\\u041") << "db"
                                                  << "x\\u041";
    // An escaped blank is kept even though blanks right after the separator are skipped.
    QTest::newRow("escaped blank first") << QByteArray("db=\\ lead") << "db"
                                         << " lead";
}

// The key is checked before the value, so a missing key fails apart from a wrong value.
void tst_var::parse() {
    QFETCH(QByteArray, text);
    QFETCH(QString, key);
    QFETCH(QString, value);
    const auto entries = PropertiesFile::parse(text);
    QVERIFY(entries.contains(key));
    QCOMPARE(entries.value(key), value);
}

// Each value needs escaping on the way out: backslashes, non-ASCII, separator and comment
// characters, control characters, leading blanks and blanks inside a key.
void tst_var::roundTrip_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("windows path") << "db"
                                  << "C:\\Data\\shop.db";
    QTest::newRow("unicode") << "db" << QString::fromUtf8("/home/željko/€.db");
    QTest::newRow("specials") << "k=:#!"
                              << "v=:#!\t\n\r\f";
    QTest::newRow("leading blank") << "db"
                                   << "  two blanks";
    QTest::newRow("blank in key") << "a key"
                                  << "inner blanks stay";
    QTest::newRow("control char") << "db" << QString("a") + QChar(1) + "b";
}

void tst_var::roundTrip() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    PropertiesFile::Entries entries{{key, value}, {"other", "kept"}};
    const QByteArray bytes = PropertiesFile::serialize(entries, "c");
    for (char c : bytes)
        QVERIFY2(uchar(c) < 0x80, "written as ASCII with escapes");
    QCOMPARE(PropertiesFile::parse(bytes), entries);
}

// For one entry, the output is three lines: the given comment after #, a second # line longer than
// ten characters, then the entry.
void tst_var::writesCommentAndDateFirst() {
    const QByteArray bytes = PropertiesFile::serialize({{"db", "x"}}, "/* properties updated */");
    const QList<QByteArray> lines = bytes.trimmed().split('\n');
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].trimmed(), QByteArray("#/* properties updated */"));
    QVERIFY(lines[1].startsWith('#') && lines[1].size() > 10);
    QCOMPARE(lines[2].trimmed(), QByteArray("db=x"));
}

// The drive colon and each backslash are escaped, and the entry starts on a line of its own.
void tst_var::windowsPathLine() {
    const QByteArray bytes = PropertiesFile::serialize({{"db", "C:\\Data\\shop.db"}}, "c");
    QVERIFY(bytes.contains("\ndb=C\\:\\\\Data\\\\shop.db"));
}

// The expected report is the path followed by the error text. An empty error means the read
// succeeds.
void tst_var::readsOnlyRegularFiles_data() {
    QTest::addColumn<QString>("node");  // what stands at the path
    QTest::addColumn<QString>("error"); // after the path; empty when it reads
    QTest::newRow("regular file") << "file"
                                  << "";
    QTest::newRow("nothing") << "none"
                             << " (No such file or directory)";
    QTest::newRow("directory") << "directory"
                               << " (Is a directory)";
    QTest::newRow("named pipe") << "pipe"
                                << " (Not a regular file)";
}

// Nothing but a regular file is opened: a named pipe with no writer would
// keep the read waiting for ever.
void tst_var::readsOnlyRegularFiles() {
    QFETCH(QString, node);
    QFETCH(QString, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("start.start");
    if (node == "file")
        writeFile(path, "db=shop.db\n");
    else if (node == "directory")
        QVERIFY(QDir().mkdir(path));
    else if (node == "pipe") {
        // kNamedPipes is false where the platform has no named pipes, and the row is skipped.
        if (!test::kNamedPipes)
            QSKIP("no named pipes on this platform");
        QVERIFY(test::makeNamedPipe(path));
    }
    QString reported;
    // On failure read returns nullopt and writes its report through the pointer.
    const auto entries = PropertiesFile::read(path, &reported);
    if (error.isEmpty()) {
        QCOMPARE(entries, std::optional(PropertiesFile::Entries{{"db", "shop.db"}}));
    } else {
        QCOMPARE(entries, std::nullopt);
        QCOMPARE(reported, path + error);
    }
}

// start.start is written to the current directory by a relative path. createDatabase adds .db to
// the chosen name, sets psDatabase and creates the file. It rewrites only the db key, keeps lang,
// and the new database already holds Tips = 1 in Settings.
void tst_var::createKeepsOtherKeys() {
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    writeFile("start.start", "lang=hr\ndb=old.db\n");
    const QString chosen = db.dir() + "/shop";
    _var::createDatabase(chosen);
    QCOMPARE(_var::psDatabase, std::optional<QString>(chosen + ".db"));
    QVERIFY(QFileInfo::exists(chosen + ".db"));
    const auto entries = PropertiesFile::read("start.start");
    QVERIFY(entries);
    QCOMPARE(entries->value("lang"), QStringLiteral("hr"));
    QCOMPARE(entries->value("db"), chosen + ".db");
    QCOMPARE(conn::VratiPoljeBaza("Settings", "Value", "WHERE Parameter = 'Tips'"),
             std::optional<QString>("1"));
}

// The test database's Settings rows give these values, and a full load logs nothing severe.
void tst_var::ucitajParametre() {
    test::TestDatabase db;
    test::LogCapture log;
    _var::UcitajParametre();
    QCOMPARE(_var::psCurrency, std::optional<QString>("$"));
    QCOMPARE(_var::psPaperFormat, std::optional<QString>("Letter"));
    QCOMPARE(_var::psInvText, std::optional<QString>("Invoice No. :"));
    QCOMPARE(_var::psOffText, std::optional<QString>("Offer No. :"));
    QCOMPARE(_var::psInvSufix, std::optional<QString>(""));
    QCOMPARE(_var::psOffSufix, std::optional<QString>(""));
    QCOMPARE(_var::psTips, std::optional<QString>("1"));
    QCOMPARE(log.severeTotal(), 0);
}

// With InvText gone, Currency and PaperFormat are still read, so EUR arrives. The load then stops:
// psInvText and psTips keep their preset values, psOffText stays absent, and exactly one severe
// entry is logged, under _var.
void tst_var::ucitajParametreStopsAtMissingKey() {
    test::TestDatabase db;
    db.exec("DELETE FROM Settings WHERE Parameter = 'InvText'");
    db.exec("UPDATE Settings SET Value = 'EUR' WHERE Parameter = 'Currency'");
    _var::psInvText = "previous";
    _var::psTips = "previous tips";
    test::LogCapture log;
    _var::UcitajParametre();
    QCOMPARE(_var::psCurrency, std::optional<QString>("EUR"));
    QCOMPARE(_var::psPaperFormat, std::optional<QString>("Letter"));
    QCOMPARE(_var::psInvText, std::optional<QString>("previous"));
    QCOMPARE(_var::psTips, std::optional<QString>("previous tips"));
    QVERIFY(!_var::psOffText);
    QCOMPARE(log.severe("_var"), 1);
    QCOMPARE(log.severeTotal(), 1);
}

// A NULL value makes that setting absent but does not stop the load, since psTips is still read.
void tst_var::ucitajParametreNullValue() {
    test::TestDatabase db;
    db.exec("UPDATE Settings SET Value = NULL WHERE Parameter = 'Currency'");
    _var::psCurrency = "old";
    _var::UcitajParametre();
    QVERIFY(!_var::psCurrency); // NULL makes the value absent
    QCOMPARE(_var::psTips, std::optional<QString>("1"));
}

// 4096 bytes of 'x' are no database. The load leaves psCurrency absent and logs one severe entry
// for _var.
void tst_var::ucitajParametreNoDatabase() {
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    writeFile("not.db", QByteArray(4096, 'x'));
    _var::psDatabase = QDir::current().filePath("not.db");
    test::LogCapture log;
    _var::UcitajParametre();
    QVERIFY(!_var::psCurrency);
    QCOMPARE(log.severe("_var"), 1);
}

QTEST_MAIN(tst_var)
#include "tst_var.moc"
