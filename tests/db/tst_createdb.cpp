/*
 * Checks the database a fresh TestDatabase starts with: the exact CREATE text that SQLite keeps in
 * sqlite_master for each of the nine tables, the seeded rows of PaymentMethods, Settings,
 * Signatures and tblTheme, and the storage class SQLite gives the stored values. It also checks
 * that running CreateDB again on an existing file adds only what is missing. Each test builds its
 * own TestDatabase, and QtTest runs init before and cleanup after every test function, so one
 * ClassWideValues object lives for exactly one test. Checks read through SqlConnection and
 * SqlStatement with bound text parameters, or through the database's count helper.
 */
#include "ClassWideValues.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "db/SqlConnection.h"
#include "db/SqlStatement.h"
#include "db/conn.h"

#include <QtTest>
#include <optional>

using namespace brevoria;

class tst_createdb : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before each test function and each of its data rows, so every test starts
    // with a newly built ClassWideValues; cleanup destroys it afterwards, and the optional member
    // is what allows this per-test lifetime inside one test object.
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void schemaText_data();
    void schemaText();
    void defaultRows();
    void settingsDefaults_data();
    void settingsDefaults();
    void productNameLikeANumber_data();
    void productNameLikeANumber();
    void existingDatabaseKeepsItsRows();

private:
    std::optional<test::ClassWideValues> kept;
};

// Each row holds one table's statement exactly as stored, and the check compares it character for
// character, so the mix of double-quoted and backquoted names, the tabs and newlines, and the
// one-line items statement must all match what creation writes.
void tst_createdb::schemaText_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("sql");
    // Product is declared TEXT here, which is what lets productNameLikeANumber keep a
    // numeric-looking name as text in a new database.
    QTest::newRow("InvoicesS") << "InvoicesS"
                               << "CREATE TABLE \"InvoicesS\" (\n\t`ID`\tINTEGER PRIMARY KEY "
                                  "AUTOINCREMENT,\n\t`IDZ`\tINTEGER,\n"
                                  "\t`No`\tINTEGER,\n\t`IDProduct`\tINTEGER,\n\t`Product`\tTEXT,\n"
                                  "\t`Quantity`\tDOUBLE(18,3),\n"
                                  "\t`Price`\tDOUBLE(18,2),\n\t`Amount`\tDOUBLE(18,2),\n\t`Disc`"
                                  "\tDOUBLE(18,2),\n\t`SubTotal`\tDOUBLE(18,2),\n"
                                  "\t`Tax`\tDOUBLE(18,2),\n\t`Total`\tDOUBLE(18,2),\n\t`Active`"
                                  "\tINTEGER,\n\t`DiscP`\tREAL(18,2),\n"
                                  "\t`TaxP`\tINTEGER\n)";
    QTest::newRow("InvoicesZ") << "InvoicesZ"
                               << "CREATE TABLE \"InvoicesZ\" (\n\t`ID`\tINTEGER PRIMARY KEY "
                                  "AUTOINCREMENT,\n\t`No`\tTEXT,\n\t`Date`\tTEXT,\n"
                                  "\t`Date2`\tTEXT,\n\t`IDCustomer`\tINTEGER,\n\t`IDPMethod`"
                                  "\tINTEGER,\n\t`Active`\tINTEGER,\n"
                                  "\t`IDSignature`\tINTEGER,\n\t`Dok`\tINTEGER\n)";
    QTest::newRow("PaymentMethods")
        << "PaymentMethods"
        << "CREATE TABLE `PaymentMethods` (\n\t`ID`\tINTEGER PRIMARY KEY "
           "AUTOINCREMENT,\n\t`Name`\tTEXT,\n\t`Active`\tINTEGER\n)";
    QTest::newRow("Settings") << "Settings"
                              << "CREATE TABLE `Settings` (\n\t`ID`\tINTEGER PRIMARY KEY "
                                 "AUTOINCREMENT,\n\t`Parameter`\tTEXT,\n\t`Value`\tTEXT\n)";
    QTest::newRow("Signatures") << "Signatures"
                                << "CREATE TABLE \"Signatures\" (\n\t`ID`\tINTEGER PRIMARY KEY "
                                   "AUTOINCREMENT,\n\t`Signature`\tTEXT,\n"
                                   "\t`FName`\tTEXT,\n\t`LName`\tTEXT,\n\t`Active`\tINTEGER\n)";
    QTest::newRow("Tax")
        << "Tax"
        << "CREATE TABLE `Tax` (\n\t`ID`\tINTEGER PRIMARY KEY AUTOINCREMENT,\n\t`Name`\tTEXT,\n"
           "\t`Value`\tDOUBLE(18,2),\n\t`Active`\tINTEGER\n)";
    QTest::newRow("customers") << "customers"
                               << "CREATE TABLE \"customers\" (\n\t`ID`\tINTEGER PRIMARY KEY "
                                  "AUTOINCREMENT,\n\t`Code`\tTEXT,\n\t`Name`\tTEXT,\n"
                                  "\t`Street`\tTEXT,\n\t`Postcode`\tTEXT,\n\t`City`\tTEXT,\n\t`"
                                  "Country`\tTEXT,\n\t`IDN`\tTEXT,\n\t`Active`\tINTEGER\n)";
    QTest::newRow("items") << "items"
                           << "CREATE TABLE items (ID INTEGER PRIMARY KEY AUTOINCREMENT, Code "
                              "TEXT, Name TEXT, NetPrice DOUBLE(18,2), "
                              "Tax DOUBLE(18,2), GrossPrice DOUBLE(18,2), Currency VARCHAR, "
                              "Description VARCHAR, Active INTEGER)";
    QTest::newRow("tblTheme") << "tblTheme"
                              << "CREATE TABLE \"tblTheme\" (\n\t`ID`\tINTEGER PRIMARY KEY "
                                 "AUTOINCREMENT,\n\t`pcHeaderBackground`\tTEXT,\n"
                                 "\t`pcHeaderForeground`\tTEXT,\n\t`pcFormBackground`\tTEXT,\n\t`"
                                 "pcFormForeground`\tTEXT,\n"
                                 "\t`pcButtonTopColor`\tTEXT,\n\t`pcButtonBottomColor`\tTEXT,\n\t`"
                                 "pcButtonForeground`\tTEXT\n)";
}

void tst_createdb::schemaText() {
    QFETCH(QString, table);
    QFETCH(QString, sql);
    test::TestDatabase db;
    SqlConnection c(db.path());
    // The sql column of sqlite_master keeps the CREATE statement as it was issued; the bound name
    // matches one table, and next() failing means that table was never created.
    SqlStatement s(c, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
    s.bindTexts({table});
    QVERIFY(s.next());
    QCOMPARE(s.text(0), sql);
}

void tst_createdb::defaultRows() {
    test::TestDatabase db;
    // sqlite_sequence is excluded because SQLite creates it by itself for AUTOINCREMENT tables;
    // the remaining nine are the tables listed in schemaText_data.
    QCOMPARE(db.count("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name <> "
                      "'sqlite_sequence'"),
             9);
    SqlConnection c(db.path());
    {
        // typeof(Active) checks the storage class, so an Active stored as the text '1' would fail
        // here even though its value reads as 1.
        SqlStatement s(c,
                       "SELECT ID, Name, Active, typeof(Active) FROM PaymentMethods ORDER BY ID");
        const QStringList names{"TRANSFER", "CARD", "CASH"};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(s.next());
            // IDs run 1, 2, 3 in the order TRANSFER, CARD, CASH, so the seeding order decides
            // which ID each method gets.
            QCOMPARE(s.value(0).toLongLong(), i + 1);
            QCOMPARE(s.text(1), names[i]);
            QCOMPARE(s.value(2), QVariant(qint64(1)));
            QCOMPARE(s.text(3), QStringLiteral("integer"));
        }
        QVERIFY(!s.next());
    }
    // The values of these seeded rows are checked key by key in settingsDefaults.
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings"), 11);
    QCOMPARE(db.count("SELECT COUNT(*) FROM Signatures"), 1);
    {
        SqlStatement s(c, "SELECT Signature, FName, LName, Active FROM Signatures");
        QVERIFY(s.next());
        // The expected signature text is 32 underscores, a newline, then 24 spaces before the
        // label, compared exactly.
        QCOMPARE(s.text(0), QString(32, '_') + "\n" + QString(24, ' ') + "(potpis)");
        QCOMPARE(s.text(1), QStringLiteral("Name1"));
        QCOMPARE(s.text(2), QStringLiteral("Name2"));
        QCOMPARE(s.value(3), QVariant(qint64(1)));
    }
    {
        SqlStatement s(c,
                       "SELECT ID, pcHeaderBackground, pcHeaderForeground, pcFormBackground, "
                       "pcFormForeground, "
                       "pcButtonTopColor, pcButtonBottomColor, pcButtonForeground FROM tblTheme");
        QVERIFY(s.next());
        QCOMPARE(s.value(0).toLongLong(), 1);
        // The seven theme columns after ID are compared as text in column order, and a single
        // seeded row is expected.
        const QStringList expected{"-14602435", "-1",        "-13350562", "-3355444",
                                   "-12162676", "-13350562", "-1"};
        for (int i = 0; i < 7; ++i)
            QCOMPARE(s.text(i + 1), expected[i]);
        QVERIFY(!s.next());
    }
}

void tst_createdb::settingsDefaults_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Empty defaults are listed too, so settingsDefaults also checks that an empty value is stored
    // as text.
    QTest::newRow("InvoiceTo")
        << "InvoiceTo"
        << "    <b><font color=\"#3300ff\" size=\"5\">DEMO INVOICE NAME</font></b><br><b><font "
           "color=\"#ff0000\" "
           "size=\"5\">Address     10</font><br><font color=\"#666666\">City 3000000<br>Tel: "
           "000/000-0000</font></b><br><br><br>";
    QTest::newRow("LogoW") << "LogoW"
                           << "50";
    QTest::newRow("LogoH") << "LogoH"
                           << "40";
    QTest::newRow("Currency") << "Currency"
                              << "$";
    QTest::newRow("PaperFormat") << "PaperFormat"
                                 << "Letter";
    QTest::newRow("InvText") << "InvText"
                             << "Invoice No. :";
    QTest::newRow("OffText") << "OffText"
                             << "Offer No. :";
    QTest::newRow("InvSufix") << "InvSufix"
                              << "";
    QTest::newRow("OffSufix") << "OffSufix"
                              << "";
    QTest::newRow("Tips") << "Tips"
                          << "1";
}

void tst_createdb::settingsDefaults() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    test::TestDatabase db;
    SqlConnection c(db.path());
    // Only the storage class tells an empty string from NULL, so it is read next to the value;
    // next() failing means the key was never seeded.
    SqlStatement s(c, "SELECT Value, typeof(Value) FROM Settings WHERE Parameter = ?");
    s.bindTexts({key});
    QVERIFY(s.next());
    QCOMPARE(s.text(1), QStringLiteral("text")); // never NULL, also when empty
    QCOMPARE(s.text(0), value);
}

void tst_createdb::productNameLikeANumber_data() {
    QTest::addColumn<bool>("earlierFile"); // the line table as files made before declare it
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("new database") << false << "text" << QVariant(QStringLiteral("123"));
    QTest::newRow("file made earlier") << true << "integer" << QVariant(qint64(123));
}

// A new database keeps a line's product name 123 as the text typed; a file
// made with the numeric declaration keeps it and stores the number, as ever.
void tst_createdb::productNameLikeANumber() {
    // SQLite applies column affinity on insert: a TEXT column keeps '123' as text, while a column
    // declared with a numeric type turns the well-formed number into the integer 123, so the same
    // insert gives different storage classes.
    QFETCH(bool, earlierFile);
    QFETCH(QString, type);
    QFETCH(QVariant, stored);
    test::TestDatabase db;
    // The line table is switched to the earlier declaration before the insert, so that the insert
    // meets that column's affinity.
    if (earlierFile)
        test::useEarlierLineTable(db);
    test::insertLine(db, 1, {.product = "123"});
    SqlConnection c(db.path());
    SqlStatement s(c, "SELECT Product, typeof(Product) FROM InvoicesS");
    QVERIFY(s.next());
    QCOMPARE(s.text(1), type);
    // value(0) returns what SQLite stored, so the expected variant's type follows the storage
    // class checked on the line above.
    QCOMPARE(s.value(0), stored);
}

void tst_createdb::existingDatabaseKeepsItsRows() {
    test::TestDatabase db;
    // Changing one seeded value means a later reseed that rewrote Settings would show up as a
    // missing EUR row.
    db.exec("UPDATE Settings SET Value = 'EUR' WHERE Parameter = 'Currency'");
    conn::CreateDB(); // the chosen file already holds a database
    // Counts equal to the fresh defaults show that the second CreateDB seeded no table a second
    // time.
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods"), 3);
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings"), 11);
    QCOMPARE(db.count("SELECT COUNT(*) FROM Signatures"), 1);
    QCOMPARE(db.count("SELECT COUNT(*) FROM tblTheme"), 1);
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings WHERE Value = 'EUR'"), 1);

    // a table missing from the file is created and seeded
    db.exec("DROP TABLE Signatures");
    // Only the dropped table is rebuilt with its one default row; PaymentMethods staying at three
    // shows that existing tables are not seeded again.
    conn::CreateDB();
    QCOMPARE(db.count("SELECT COUNT(*) FROM Signatures"), 1);
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods"), 3);
}

QTEST_GUILESS_MAIN(tst_createdb)
#include "tst_createdb.moc"
