/*
 * Exercises the conn and _sql database helpers against a TestDatabase. The helpers covered read
 * single values, fill combos, table views and row lists, and run statements. Each test pins down
 * how a helper fails: by throwing DatabaseError or NumberFormatError, by logging one severe entry
 * under the conn category, or by doing nothing silently. LogCapture counts those entries.
 * ShortLockWait, PassingLock and a second SqlConnection stage lock contention on the same file.
 * init and cleanup wrap every test function in its own ClassWideValues object.
 */
#include "ClassWideValues.h"
#include "LogCapture.h"
#include "PassingLock.h"
#include "ShortLockWait.h"
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/DatabaseError.h"
#include "base/NumberFormatError.h"
#include "base/PlainTableModel.h"
#include "base/_var.h"
#include "db/ColumnWidths.h"
#include "db/ItemCB.h"
#include "db/SqlConnection.h"
#include "db/_sql.h"
#include "db/conn.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>
#include <optional>

using namespace brevoria;

class tst_conn : public QObject {
    Q_OBJECT
private slots:
    // emplace builds a fresh ClassWideValues before each test, and reset in cleanup destroys it
    // after the test.
    void init() { kept.emplace(); }
    void cleanup() { kept.reset(); }
    void vratiPoljeBaza();
    void realsComeBackAsPlainDecimalText_data();
    void realsComeBackAsPlainDecimalText();
    void vratiPoljeBazaFailures_data();
    void vratiPoljeBazaFailures();
    void vratiPoljeBazaIntAsNesto();
    void vratiIntPolje_data();
    void vratiIntPolje();
    void vratiIntPoljeLogsDatabaseError();
    void populateCombo();
    void populateComboKeepsItemsBeforeError();
    void tablicaStupci();
    void setWidthAsPercentages_data();
    void setWidthAsPercentages();
    void widthsFollowResize();
    void populateTable();
    void populateTableKeepsModelOnError();
    void populateTableAfterMovedColumn();
    void populateTableVector();
    void runSql_data();
    void runSql();
    void inesrtUpdateData();
    void inesrtUpdateDataBindsEverything();
    void badDatabaseFiles_data();
    void badDatabaseFiles();
    void lockedDatabase();
    void operationsWaitForAPassingLock_data();
    void operationsWaitForAPassingLock();
    void statementPartsMustMatch_data();
    void statementPartsMustMatch();
    void onlyCreateDbCreatesTheFile_data();
    void onlyCreateDbCreatesTheFile();

private:
    // Holds a value only while one test function runs; the optional lets init and cleanup decide
    // when the object exists.
    std::optional<test::ClassWideValues> kept;
};

void tst_conn::vratiPoljeBaza() {
    test::TestDatabase db;
    // The values in the list bind to the ? placeholders of the condition, in order.
    QCOMPARE(conn::VratiPoljeBaza("Settings", "Value", "WHERE Parameter = ?", {"Currency"}),
             std::optional<QString>("$"));
    // a number comes back as its text; an expression is read under its own name
    QCOMPARE(conn::VratiPoljeBaza("PaymentMethods", "Active", "WHERE ID = ?", {"2"}),
             std::optional<QString>("1"));
    // With no value list the condition is used exactly as written. The column argument can be an
    // expression, read under its own text.
    QCOMPARE(conn::VratiPoljeBaza("Signatures", "LName || ' ' || FName", "WHERE ID = 1"),
             std::optional<QString>("Name2 Name1"));
    db.exec("INSERT INTO items (Code, NetPrice) VALUES ('A', NULL)");
    // A NULL column comes back as nullopt, not as an empty string.
    QCOMPARE(conn::VratiPoljeBaza("items", "NetPrice", "WHERE Code = ?", {"A"}), std::nullopt);
    db.exec("UPDATE items SET NetPrice = '125.00'");
    // NetPrice was written as the text '125.00' and is expected back as '125.0'. The table is also
    // named Items here, after items above.
    QCOMPARE(conn::VratiPoljeBaza("Items", "NetPrice", "WHERE Code = ?", {"A"}),
             std::optional<QString>("125.0"));
    // a user's value is bound, so quotes are data, not SQL
    QCOMPARE(conn::VratiPoljeBaza("Settings", "COUNT(*)", "WHERE Parameter = ?", {"x' OR '1'='1"}),
             std::optional<QString>("0"));
}

void tst_conn::realsComeBackAsPlainDecimalText_data() {
    QTest::addColumn<QString>("stored"); // SQL expression of the stored real
    QTest::addColumn<QString>("expected");
    // The expected text is the double in plain decimal with no exponent and enough digits to read
    // back the same value. For example, 1e16 gives 10000000000000000.0, and 0.1 + 0.2 keeps all 17
    // significant digits.
    QTest::newRow("small") << "0.0001"
                           << "0.0001";
    QTest::newRow("smaller") << "0.00005"
                             << "0.00005";
    QTest::newRow("negative tiny") << "-2.5e-7"
                                   << "-0.00000025";
    QTest::newRow("large whole") << "1e16"
                                 << "10000000000000000.0";
    QTest::newRow("very large whole") << "1e22"
                                      << "10000000000000000000000.0";
    QTest::newRow("every digit") << "0.1 + 0.2"
                                 << "0.30000000000000004";
    // A whole value keeps a single .0.
    QTest::newRow("whole") << "125.00"
                           << "125.0";
}

void tst_conn::realsComeBackAsPlainDecimalText() {
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // The German locale uses a comma as its decimal separator. The dotted expectations show that
    // the text does not follow the locale.
    test::TestDatabase db(QLocale(QLocale::German, QLocale::Germany));
    // stored is spliced in as SQL, so SQLite itself computes an expression such as 0.1 + 0.2 or
    // -2.5e-7.
    db.exec("INSERT INTO items (Code, NetPrice) VALUES ('A', " + stored + ")");
    const std::optional<QString> text =
        conn::VratiPoljeBaza("items", "NetPrice", "WHERE Code = ?", {"A"});
    QCOMPARE(text, std::optional<QString>(expected));
    // The text reads back as the very double stored.
    QCOMPARE(
        conn::VratiPoljeBaza("items", "NetPrice = CAST(? AS REAL)", "WHERE Code = ?", {*text, "A"}),
        std::optional<QString>("1"));
}

void tst_conn::vratiPoljeBazaFailures_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("condition");
    // Each row fails in a different way: no matching row, no table, and a syntax error. All three
    // throw, so a missing row is not reported as nullopt the way a NULL value is.
    QTest::newRow("no row") << "Settings"
                            << "Value"
                            << "WHERE Parameter = 'nothing'";
    QTest::newRow("no table") << "Missing"
                              << "Value"
                              << "";
    QTest::newRow("syntax") << "Settings"
                            << "Value"
                            << "WHERE WHERE";
}

void tst_conn::vratiPoljeBazaFailures() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, condition);
    test::TestDatabase db;
    test::LogCapture log;
    QVERIFY_THROWS_EXCEPTION(DatabaseError, conn::VratiPoljeBaza(table, column, condition));
    QCOMPARE(log.severeTotal(), 0); // the caller decides what to log
}

void tst_conn::vratiPoljeBazaIntAsNesto() {
    test::TestDatabase db;
    // With no active documents MAX(ID) is NULL, which is expected to come back as 0.
    QCOMPARE(conn::VratiPoljeBazaIntAsNesto("InvoicesZ", " MAX(ID) AS MAXID ", "MAXID",
                                            "WHERE ACTIVE = 1"),
             0);
    test::insertDocument(db, {.no = "1"});
    test::insertDocument(db, {.no = "2"});
    // After two documents are inserted, MAX(ID) is 2.
    QCOMPARE(conn::VratiPoljeBazaIntAsNesto("InvoicesZ", " MAX(ID) AS MAXID ", "MAXID",
                                            "WHERE ACTIVE = 1"),
             2);
    // The Currency value '$' is not a number, so the conversion throws NumberFormatError.
    QVERIFY_THROWS_EXCEPTION(NumberFormatError,
                             conn::VratiPoljeBazaIntAsNesto("Settings", "Value", "Value",
                                                            "WHERE Parameter = 'Currency'"));
    // No Settings row has ID 999, which throws DatabaseError, as it does for VratiPoljeBaza.
    QVERIFY_THROWS_EXCEPTION(DatabaseError, conn::VratiPoljeBazaIntAsNesto(
                                                "Settings", "Value", "Value", "WHERE ID = 999"));
}

void tst_conn::vratiIntPolje_data() {
    QTest::addColumn<QString>("rows");
    QTest::addColumn<int>("expected");
    // Every row is read and the last one is kept: 3,7,5 gives 5, not the largest value, 7.
    QTest::newRow("last row wins") << "3,7,5" << 5;
    QTest::newRow("no rows") << "" << 0;
    // NULL in the last row reads as 0.
    QTest::newRow("null counts as 0") << "NULL,NULL" << 0;
}

void tst_conn::vratiIntPolje() {
    QFETCH(QString, rows);
    QFETCH(int, expected);
    test::TestDatabase db;
    // A line numbered NULL is one stored without a number.
    for (const QString& v : rows.split(',', Qt::SkipEmptyParts))
        test::insertLine(db, 1, {.no = v == "NULL" ? std::nullopt : std::optional<QString>(v)});
    // ORDER BY ID returns the lines in insertion order, so the last row read is the last line
    // inserted.
    QCOMPARE(conn::VratiIntPolje("No", "SELECT No FROM InvoicesS ORDER BY ID"), expected);
}

void tst_conn::vratiIntPoljeLogsDatabaseError() {
    test::TestDatabase db;
    test::LogCapture log;
    // Unlike VratiPoljeBaza, a database error here is logged once under conn, and the call returns
    // 0 instead of throwing.
    QCOMPARE(conn::VratiIntPolje("No", "SELECT No FROM Nowhere"), 0);
    QCOMPARE(log.severe("conn"), 1);
    test::insertDocument(db, {.no = "12a"});
    // A value that is not a number is not swallowed: '12a' still throws.
    QVERIFY_THROWS_EXCEPTION(NumberFormatError,
                             conn::VratiIntPolje("No", "SELECT No FROM InvoicesZ"));
}

void tst_conn::populateCombo() {
    test::TestDatabase db;
    QComboBox combo;
    // An item that is already present stays, and fetched rows are appended after it. Three active
    // methods therefore make the count 4, with the first fetched name at index 1.
    combo.addItem("kept", "0");
    conn::PopulateCombo(&combo, "SELECT ID, Name FROM PaymentMethods WHERE Active = 1 ORDER BY ID",
                        "Name");
    QCOMPARE(combo.count(), 4);
    QCOMPARE(combo.itemText(1), QStringLiteral("TRANSFER"));
    // The item data holds the ID as text; index 3 is the third method.
    QCOMPARE(combo.itemData(3).toString(), QStringLiteral("3"));
    // ItemCB::at gives the name and the ID of the item at an index.
    QCOMPARE(ItemCB::at(&combo, 2).getName(), QStringLiteral("CARD"));
    QCOMPARE(ItemCB::at(&combo, 2).getId(), QStringLiteral("2"));
}

void tst_conn::populateComboKeepsItemsBeforeError() {
    test::TestDatabase db;
    db.exec("INSERT INTO Tax (Name, Value) VALUES ('a', 1), ('b', 2)");
    QComboBox combo;
    // the second row fails only while it is read: 1/0 is NULL in SQLite, so use abs() overflow
    QVERIFY_THROWS_EXCEPTION(
        DatabaseError,
        conn::PopulateCombo(
            &combo,
            "SELECT ID, CASE WHEN ID = 1 THEN Name ELSE abs(-9223372036854775807 - 1) END AS N "
            "FROM Tax ORDER BY ID",
            "N"));
    // Only the first row, read before the second one failed, is left in the combo. Rows are added
    // while they are read.
    QCOMPARE(combo.count(), 1);
    QCOMPARE(combo.itemText(0), QStringLiteral("a"));
}

void tst_conn::tablicaStupci() {
    QTableView grid;
    // The empty part between ;; and the empty part after the final ; are dropped, leaving two
    // columns and an empty model.
    conn::TablicaStupci(&grid, "ID;;Name;");
    auto* model = qobject_cast<PlainTableModel*>(grid.model());
    QVERIFY(model);
    QCOMPARE(model->columnNames(), QStringList({"ID", "Name"}));
    QCOMPARE(model->rowCount(), 0);
    // Names are not trimmed: the spaces around Code stay. The new list replaces the old names.
    conn::TablicaStupci(&grid, " Code ;Full name");
    QCOMPARE(qobject_cast<PlainTableModel*>(grid.model())->columnNames(),
             QStringList({" Code ", "Full name"}));
}

void tst_conn::setWidthAsPercentages_data() {
    QTest::addColumn<QList<double>>("fractions");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("preferred");
    // A fraction of 0 hides its column, and the hidden column keeps ColumnWidths::DefaultWidth.
    // The other columns get a preferred width of fraction times 10000, so .3 becomes 3000 and .4
    // becomes 4000.
    QTest::newRow("id hidden") << QList<double>{0, .3, .3, .4} << QList<int>{0}
                               << QList<int>{ColumnWidths::DefaultWidth, 3000, 3000, 4000};
    // With all six fractions at zero, the expected hidden columns are 0, 1, 2 and 5, leaving 3 and
    // 4 shown; no preferred widths are checked.
    QTest::newRow("six zeros") << QList<double>{0, 0, 0, 0, 0, 0} << QList<int>{0, 1, 2, 5}
                               << QList<int>{};
}

void tst_conn::setWidthAsPercentages() {
    QFETCH(QList<double>, fractions);
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, preferred);
    QTableView grid;
    // Builds one column named C for each fraction, so the widths and the model line up.
    conn::TablicaStupci(&grid, QStringList(fractions.size(), "C").join(';'));
    conn::setWidthAsPercentages(&grid, fractions);
    for (int c = 0; c < fractions.size(); ++c)
        QCOMPARE(grid.isColumnHidden(c), hidden.contains(c));
    for (int c = 0; c < preferred.size(); ++c)
        QCOMPARE(ColumnWidths::of(&grid)->preferredWidth(c), preferred[c]);
    QCOMPARE(grid.model()->columnCount(), fractions.size()); // hidden columns stay in the model
}

void tst_conn::widthsFollowResize() {
    QTableView grid;
    conn::TablicaStupci(&grid, "ID;A;B");
    conn::setWidthAsPercentages(&grid, {0, .25, .75});
    grid.resize(420, 200);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    const int w = grid.viewport()->width();
    // The two shown columns fill the viewport exactly; column 0 is hidden by its 0 fraction.
    QCOMPARE(grid.columnWidth(1) + grid.columnWidth(2), w);
    // .25 to .75 is a 1:3 split, and the tolerance of 3 pixels allows for rounding.
    QVERIFY(qAbs(grid.columnWidth(1) * 3 - grid.columnWidth(2)) <= 3);
    grid.resize(820, 200);
    // QTRY_COMPARE waits for the widths to catch up with the resize, because they follow it
    // through event handling.
    QTRY_COMPARE(grid.columnWidth(1) + grid.columnWidth(2), grid.viewport()->width());
    QVERIFY(grid.viewport()->width() > w);
}

void tst_conn::populateTable() {
    test::TestDatabase db;
    db.insert("items", {"Code", "Name", "NetPrice", "Active"}, {"P1", "Pen", "1234.5", "1"});
    db.insert("items", {"Code", "Name", "NetPrice", "Active"}, {"P2", "Ink", "12,50", "1"});
    db.exec("INSERT INTO items (Code, Name, NetPrice, Active) VALUES ('P3', NULL, 7, 1)");
    QTableView grid;
    grid.resize(600, 300);
    conn::TablicaStupci(&grid, "ID;Code;Name;Net");
    conn::setWidthAsPercentages(&grid, {0, .2, .5, .3});
    // The query returns five columns against the four names set up. The model is expected to keep
    // exactly those four names.
    conn::PopulateTable(&grid,
                        "SELECT ID, Code, Name, NetPrice, Description FROM items ORDER BY ID");
    auto* model = qobject_cast<PlainTableModel*>(grid.model());
    QVERIFY(model);
    QCOMPARE(model->columnNames(), QStringList({"ID", "Code", "Name", "Net"}));
    QCOMPARE(model->rowCount(), 3);
    // IDs come back as qint64 values, not as text.
    QCOMPARE(model->valueAt(0, 0), QVariant(qint64(1)));
    QCOMPARE(model->valueAt(0, 3).toString(),
             QStringLiteral("1,234.50"));                               // real -> two-decimal text
    QCOMPARE(model->valueAt(1, 3).toString(), QStringLiteral("12,50")); // stored as text: as read
    QCOMPARE(model->valueAt(2, 3).toString(), QStringLiteral("7.00"));  // stored as a real
    // A NULL Name stays a null QVariant instead of becoming an empty string.
    QVERIFY(model->valueAt(2, 2).isNull());
    QVERIFY(grid.isColumnHidden(0)); // kept hidden after the reload
    QVERIFY(!grid.isColumnHidden(1));

    // A further load stands for a new model: no column stays editable.
    model->setColumnEditable(2, true);
    // The reload must not bring back the column hidden by the 0 fraction, nor the editable flag
    // set on the old model.
    conn::PopulateTable(&grid, "SELECT ID, Code, Name, NetPrice FROM items WHERE Code = 'P2'");
    const QAbstractItemModel* reloaded = grid.model();
    QCOMPARE(reloaded->rowCount(), 1);
    QCOMPARE(reloaded->index(0, 2).data().toString(), QStringLiteral("Ink"));
    QVERIFY(!(reloaded->flags(reloaded->index(0, 2)) & Qt::ItemIsEditable));
    QVERIFY(grid.isColumnHidden(0));
}

void tst_conn::populateTableKeepsModelOnError() {
    test::TestDatabase db;
    QTableView grid;
    conn::TablicaStupci(&grid, "ID;Name");
    QAbstractItemModel* before = grid.model();
    test::LogCapture log;
    // Each bad query is logged, and the model in use before the call stays in place.
    conn::PopulateTable(&grid, "SELECT ID FROM PaymentMethods"); // too few columns
    QCOMPARE(grid.model(), before);
    conn::PopulateTable(&grid, "SELECT * FROM Nowhere");
    QCOMPARE(grid.model(), before);
    QCOMPARE(log.severe("conn"), 2);

    // Loaded rows and the selected one stay as they were.
    conn::PopulateTable(&grid, "SELECT 1, 'Ann' UNION ALL SELECT 2, 'Bob'");
    grid.selectRow(1);
    // One column cannot fill the two names. This third failure is logged, and the two loaded rows
    // and the selected row 1 survive.
    conn::PopulateTable(&grid, "SELECT 3");
    QCOMPARE(log.severe("conn"), 3);
    QCOMPARE(grid.model()->rowCount(), 2);
    QCOMPARE(grid.model()->index(1, 1).data().toString(), QStringLiteral("Bob"));
    QCOMPARE(grid.selectionModel()->selectedRows().value(0).row(), 1);
}

void tst_conn::populateTableAfterMovedColumn() {
    test::TestDatabase db;
    QTableView grid;
    conn::TablicaStupci(&grid, "ID;Code;Name");
    // Moving section 2 to position 1 shows Name before Code.
    grid.horizontalHeader()->moveSection(2, 1);
    conn::PopulateTable(&grid, "SELECT 1, 'P1', 'Pen'");
    // The columns are built again in their shown order.
    const auto* model = qobject_cast<PlainTableModel*>(grid.model());
    QVERIFY(model);
    QCOMPARE(model->columnNames(), QStringList({"ID", "Name", "Code"}));
    QCOMPARE(model->rowCount(), 1);
}

void tst_conn::populateTableVector() {
    test::TestDatabase db;
    test::insertLine(db, 1,
                     {.no = "1",
                      .product = "Pen",
                      .quantity = "2",
                      .price = "6.25",
                      .subTotal = "12.5",
                      .tax = "2.5"});
    test::insertLine(db, 1,
                     {.no = "2",
                      .product = "Ink",
                      .quantity = "1",
                      .price = "12,50",
                      .subTotal = "12,50",
                      .tax = "1.25"});
    // Rows already in the list are kept and fetched rows are appended. Two lines therefore make
    // the size 3, with the first fetched row at index 1.
    QList<QVariantList> rows{{"kept"}};
    // Set to 99 to show that the total is reset before it is summed. The expected 12.5 counts only
    // the SubTotal 12.5, not the text '12,50'. Tax adds both lines: 2.5 + 1.25 = 3.75.
    conn::ldSubTotalReport = 99;
    QList<QVariantList>& result = conn::PopulateTableVector(
        rows, "SELECT No, Product, Quantity, Price, ID, SubTotal, Tax FROM InvoicesS ORDER BY ID");
    // The call returns a reference to the very list it was given.
    QCOMPARE(&result, &rows);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[1][0], QVariant(qint64(1)));
    // Column 5 is SubTotal. A real is written with two decimals inside a right-aligned div, while
    // the text '12,50' below is kept as read.
    QCOMPARE(rows[1][5].toString(), QStringLiteral("<div align=\"right\">\n12.50</div>"));
    QCOMPARE(rows[2][5].toString(), QStringLiteral("12,50"));
    QCOMPARE(conn::ldSubTotalReport, 12.5);
    QCOMPARE(conn::ldTaxReport, 3.75);

    test::LogCapture log;
    conn::PopulateTableVector(rows, "SELECT * FROM Nowhere");
    // A failed query resets the subtotal to 0, leaves the three rows untouched and logs once.
    QCOMPARE(conn::ldSubTotalReport, 0.0);
    QCOMPARE(rows.size(), 3);
    QCOMPARE(log.severe("conn"), 1);
}

void tst_conn::runSql_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<bool>("locked"); // another connection holds the write lock
    // Each would give every row the value 5 if it ran.
    QTest::newRow("database locked") << "UPDATE Settings SET Value = '5'" << true;
    // Setting ID = 1 on every row gives the key a duplicate as soon as Settings holds more than
    // one row.
    QTest::newRow("duplicate key") << "UPDATE Settings SET Value = '5', ID = 1" << false;
    QTest::newRow("no such table") << "INSERT INTO Nowhere VALUES (1)" << false;
}

void tst_conn::runSql() {
    QFETCH(QString, statement);
    QFETCH(bool, locked);
    test::TestDatabase db;
    test::LogCapture log;
    // The values bind in order: Value takes '0', and Parameter takes 'Tips'.
    conn::RunSQL("UPDATE Settings SET Value = ? WHERE Parameter = ?", {"0", "Tips"});
    QCOMPARE(conn::VratiPoljeBaza("Settings", "Value", "WHERE Parameter = 'Tips'"),
             std::optional<QString>("0"));
    {
        const test::ShortLockWait shortWait; // the lock outlasts any wait
        // A second connection to the same file. In the locked row it takes the write lock before
        // RunSQL runs, and the block ends it before the checks below.
        SqlConnection other(db.path());
        if (locked)
            other.exec("BEGIN EXCLUSIVE");
        conn::RunSQL(statement);
    }
    QCOMPARE(log.entries().size(), 0); // skipped silently
    // No row reached 5, and the Tips update made before the failure still stands.
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings WHERE Value = '5'"), 0);
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings WHERE Parameter = 'Tips' AND Value = '0'"), 1);
}

void tst_conn::inesrtUpdateData() {
    test::TestDatabase db;
    _sql sql;
    // The values are bound, so the apostrophe in O'Brien is stored as it is.
    sql.InesrtUpdateData("customers", {"Code", "Name", "Active"}, {"C1", "O'Brien", "1"}, "INSERT",
                         "");
    QCOMPARE(conn::VratiPoljeBaza("customers", "Name", "WHERE Code = ?", {"C1"}),
             std::optional<QString>("O'Brien"));
    // Two values for one UPDATE column are accepted here. Only Name changes, and the condition's ?
    // takes its value from the last list.
    sql.InesrtUpdateData("customers", {"Name"}, {"Changed", "ignored"}, "UPDATE", "WHERE ID = ?",
                         {"1"});
    QCOMPARE(conn::VratiPoljeBaza("customers", "Name", "WHERE ID = 1"),
             std::optional<QString>("Changed"));
    // The actions 'update' and 'Insert' do not match in this case, so they change nothing. The
    // count stays 1 and the name stays Changed.
    sql.InesrtUpdateData("customers", {"Name"}, {"lower"}, "update", "WHERE ID = 1");
    sql.InesrtUpdateData("customers", {"Name"}, {"other"}, "Insert", "");
    sql.InesrtUpdateData("customers", {"Name", "Code"}, {}, "DELETE",
                         ""); // any other action: nothing
    QCOMPARE(db.count("SELECT COUNT(*) FROM customers"), 1);
    QCOMPARE(conn::VratiPoljeBaza("customers", "Name", "WHERE ID = 1"),
             std::optional<QString>("Changed"));
    // In order, the calls give a missing table, fewer values than columns, more values than
    // columns for an INSERT, and fewer values for an UPDATE. Each one throws.
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             sql.InesrtUpdateData("Nowhere", {"A"}, {"1"}, "INSERT", ""));
    QVERIFY_THROWS_EXCEPTION(
        DatabaseError, sql.InesrtUpdateData("customers", {"Code", "Name"}, {"1"}, "INSERT", ""));
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             sql.InesrtUpdateData("customers", {"Code"}, {"1", "2"}, "INSERT", ""));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, sql.InesrtUpdateData("customers", {"Code", "Name"},
                                                                 {"1"}, "UPDATE", "WHERE ID = 1"));
}

void tst_conn::inesrtUpdateDataBindsEverything() {
    test::TestDatabase db;
    // The value holds a quote, a statement end and a comment marker. Reading it back whole shows
    // that it was bound as data.
    const QString hostile = "x'); DROP TABLE customers; --";
    _sql().InesrtUpdateData("customers", {"Code", "Name", "Active"}, {hostile, "", "1"}, "INSERT",
                            "");
    QCOMPARE(conn::VratiPoljeBaza("customers", "Code", "WHERE ID = 1"),
             std::optional<QString>(hostile));
    // An empty value is stored as the text '', not as NULL.
    QCOMPARE(db.count("SELECT COUNT(*) FROM customers WHERE Name = '' AND typeof(Name) = 'text'"),
             1);
    // The bound '1' is expected to be stored with the type integer.
    QCOMPARE(db.count("SELECT typeof(Active) = 'integer' FROM customers"), 1);
}

void tst_conn::badDatabaseFiles_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("directory");
    // 200 copies of a text line make a file that SQLite cannot open as a database.
    QTest::newRow("not sqlite") << QByteArray("this is not a database, only text\n").repeated(200)
                                << false;
    QTest::newRow("directory") << QByteArray() << true;
}

void tst_conn::badDatabaseFiles() {
    QFETCH(QByteArray, content);
    QFETCH(bool, directory);
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    const QString path = db.dir() + "/bad.db";
    if (directory) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Every later call uses this path as the database.
    _var::psDatabase = path;
    test::LogCapture log;
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             conn::VratiPoljeBaza("Settings", "Value", "WHERE ID = 1"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             _sql().InesrtUpdateData("Settings", {"Value"}, {"1"}, "INSERT", ""));
    // RunSQL fails without a trace. PopulateTable then leaves zero rows and makes the only log
    // entry, so the count is 1.
    conn::RunSQL("INSERT INTO Settings (Value) VALUES ('1')");
    QTableView grid;
    conn::TablicaStupci(&grid, "ID");
    conn::PopulateTable(&grid, "SELECT ID FROM Settings");
    QCOMPARE(grid.model()->rowCount(), 0);
    QCOMPARE(log.severe("conn"), 1);
    if (!directory) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content); // never overwritten
    }
}

void tst_conn::lockedDatabase() {
    test::TestDatabase db;
    const test::ShortLockWait shortWait; // the lock outlasts any wait
    // The other connection holds an exclusive lock for the whole test, outlasting the shortened
    // wait.
    SqlConnection other(db.path());
    other.exec("BEGIN EXCLUSIVE");
    test::LogCapture log;
    QVERIFY_THROWS_EXCEPTION(DatabaseError,
                             conn::VratiPoljeBaza("Settings", "Value", "WHERE ID = 1"));
    // The update gives up silently. After ROLLBACK, no Value is 'x'.
    conn::RunSQL("UPDATE Settings SET Value = 'x'");
    other.exec("ROLLBACK");
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings WHERE Value = 'x'"), 0);
}

void tst_conn::operationsWaitForAPassingLock_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected"); // what the operation gives or leaves behind
    QTest::newRow("VratiPoljeBaza") << "VratiPoljeBaza"
                                    << "$";
    // 3 is the largest PaymentMethods ID. VratiIntPolje keeps the last row of the ORDER BY ID
    // query, which is also 3.
    QTest::newRow("VratiPoljeBazaIntAsNesto") << "VratiPoljeBazaIntAsNesto"
                                              << "3";
    QTest::newRow("VratiIntPolje") << "VratiIntPolje"
                                   << "3";
    QTest::newRow("PopulateCombo") << "PopulateCombo"
                                   << "TRANSFER,CARD,CASH";
    QTest::newRow("PopulateTable") << "PopulateTable"
                                   << "TRANSFER,CARD,CASH";
    QTest::newRow("PopulateTableVector") << "PopulateTableVector"
                                         << "TRANSFER,CARD,CASH";
    // Both writers change the currency, so what is left behind is EUR.
    QTest::newRow("RunSQL") << "RunSQL"
                            << "EUR";
    QTest::newRow("ExecSQL") << "ExecSQL"
                             << "EUR";
}

// Another connection holds the database for a moment: every operation waits
// for it and then does what it does on a free database, nothing logged.
void tst_conn::operationsWaitForAPassingLock() {
    QFETCH(QString, operation);
    QFETCH(QString, expected);
    test::TestDatabase db;
    const QString methods = "SELECT ID, Name FROM PaymentMethods ORDER BY ID";
    const QString currency = "UPDATE Settings SET Value = 'EUR' WHERE Parameter = 'Currency'";
    QComboBox combo;
    QTableView grid;
    conn::TablicaStupci(&grid, "ID;Name");
    QList<QVariantList> rows;
    QString result;
    test::LogCapture log;
    try {
        // The lock lives in the try block only, so it is gone before the results are gathered and
        // checked.
        const test::PassingLock lock(db.path());
        if (operation == "VratiPoljeBaza")
            result = conn::VratiPoljeBaza("Settings", "Value", "WHERE Parameter = 'Currency'")
                         .value_or("null");
        else if (operation == "VratiPoljeBazaIntAsNesto")
            result = QString::number(conn::VratiPoljeBazaIntAsNesto(
                "PaymentMethods", " MAX(ID) AS MAXID ", "MAXID", ""));
        else if (operation == "VratiIntPolje")
            result = QString::number(conn::VratiIntPolje("ID", methods));
        else if (operation == "PopulateCombo")
            conn::PopulateCombo(&combo, methods, "Name");
        else if (operation == "PopulateTable")
            conn::PopulateTable(&grid, methods);
        else if (operation == "PopulateTableVector")
            conn::PopulateTableVector(rows, methods);
        else if (operation == "RunSQL")
            conn::RunSQL(currency);
        else
            _sql().ExecSQL(currency);
    } catch (const DatabaseError& e) {
        // A failure puts its message into result, so a mismatch shows why the call failed.
        result = "failed: " + e.message();
    }
    QStringList names;
    for (int i = 0; i < combo.count(); ++i)
        names << combo.itemText(i);
    for (int i = 0; i < grid.model()->rowCount(); ++i)
        names << grid.model()->index(i, 1).data().toString();
    for (const QVariantList& row : rows)
        names << row.value(1).toString();
    // For the three fillers, result becomes the names from whichever container received rows.
    if (!names.isEmpty())
        result = names.join(',');
    // For the two writers, the stored currency after the lock is what gets compared.
    if (operation.endsWith("SQL"))
        result = conn::VratiPoljeBaza("Settings", "Value", "WHERE Parameter = 'Currency'")
                     .value_or("null");
    QCOMPARE(result, expected);
    QCOMPARE(log.severeTotal(), 0);
}

void tst_conn::statementPartsMustMatch_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("statement"); // the condition for the readers
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("outcome"); // throws, logged, silent or runs
    // If it ran, the two-statement text would add the methods x and y.
    const QString twoInserts = "INSERT INTO PaymentMethods (Name) VALUES ('x'); "
                               "INSERT INTO PaymentMethods (Name) VALUES ('y')";
    QTest::newRow("ExecSQL value missing")
        << "ExecSQL"
        << "UPDATE Settings SET Value = ? WHERE Parameter = ?" << QStringList{"x"} << "throws";
    QTest::newRow("UPDATE without its condition value")
        << "UPDATE"
        << "WHERE Parameter = ?" << QStringList{"x"} << "throws";
    QTest::newRow("ExecSQL second statement")
        << "ExecSQL" << twoInserts << QStringList{} << "throws";
    QTest::newRow("VratiPoljeBaza value missing")
        << "VratiPoljeBaza"
        << "WHERE Parameter = ?" << QStringList{} << "throws";
    QTest::newRow("VratiPoljeBaza second statement")
        << "VratiPoljeBaza"
        << "WHERE Parameter = 'Tips'; DELETE FROM Settings" << QStringList{} << "throws";
    QTest::newRow("VratiIntPolje value missing")
        << "VratiIntPolje"
        << "SELECT ID FROM Settings WHERE Parameter = ?" << QStringList{} << "logged";
    QTest::newRow("RunSQL second statement") << "RunSQL" << twoInserts << QStringList{} << "silent";
    QTest::newRow("RunSQL value missing")
        << "RunSQL"
        << "UPDATE Settings SET Value = ? WHERE Parameter = 'Tips'" << QStringList{} << "silent";
    // One statement followed by a semicolon and a comment still counts as a single statement, and
    // it runs.
    QTest::newRow("ExecSQL closing semicolon and comment")
        << "ExecSQL"
        << "UPDATE Settings SET Value = ? WHERE Parameter = 'Tips';  -- done\n"
        << QStringList{"x"} << "runs";
    QTest::newRow("RunSQL closing semicolon")
        << "RunSQL" << twoInserts.section(';', 0, 0) + ";" << QStringList{} << "runs";
}

void tst_conn::statementPartsMustMatch() {
    QFETCH(QString, operation);
    QFETCH(QString, statement);
    QFETCH(QStringList, values);
    QFETCH(QString, outcome);
    test::TestDatabase db;
    // The row count before the call lets the last check catch an insert or delete that slipped
    // through.
    const qint64 settings = db.count("SELECT COUNT(*) FROM Settings");
    // Counts any trace of a run: a Settings Value that is 'x' or NULL, or an inserted method named
    // x or y.
    const auto changed = [&db] {
        return db.count("SELECT COUNT(*) FROM Settings WHERE Value IS NULL OR Value = 'x'") +
               db.count("SELECT COUNT(*) FROM PaymentMethods WHERE Name IN ('x', 'y')");
    };
    test::LogCapture log;
    bool threw = false;
    try {
        if (operation == "ExecSQL")
            _sql().ExecSQL(statement, values);
        else if (operation == "UPDATE")
            _sql().InesrtUpdateData("Settings", {"Value"}, values, "UPDATE", statement);
        else if (operation == "VratiPoljeBaza")
            conn::VratiPoljeBaza("Settings", "Value", statement, values);
        else if (operation == "VratiIntPolje")
            QCOMPARE(conn::VratiIntPolje("ID", statement, values), 0);
        else
            conn::RunSQL(statement, values);
    } catch (const DatabaseError&) {
        threw = true;
    }
    QCOMPARE(threw, outcome == "throws");
    QCOMPARE(log.severe("conn"), outcome == "logged" ? 1 : 0);
    QCOMPARE(log.entries().size(), outcome == "logged" ? 1 : 0);
    // A row marked "runs" leaves exactly one trace: either one Value of 'x' or one method named x.
    QCOMPARE(changed(), outcome == "runs" ? 1 : 0);
    QCOMPARE(db.count("SELECT COUNT(*) FROM Settings"), settings);
}

void tst_conn::onlyCreateDbCreatesTheFile_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("outcome"); // throws, logged or silent
    QTest::newRow("VratiPoljeBaza") << "VratiPoljeBaza"
                                    << "throws";
    QTest::newRow("VratiPoljeBazaIntAsNesto") << "VratiPoljeBazaIntAsNesto"
                                              << "throws";
    // The two reading helpers log the failure once and return an empty result instead of throwing.
    QTest::newRow("VratiIntPolje") << "VratiIntPolje"
                                   << "logged";
    QTest::newRow("VratiStringPolje") << "VratiStringPolje"
                                      << "logged";
    QTest::newRow("PopulateCombo") << "PopulateCombo"
                                   << "throws";
    QTest::newRow("PopulateTable") << "PopulateTable"
                                   << "logged";
    QTest::newRow("PopulateTableVector") << "PopulateTableVector"
                                         << "logged";
    QTest::newRow("RunSQL") << "RunSQL"
                            << "silent";
    QTest::newRow("InesrtUpdateData") << "InesrtUpdateData"
                                      << "throws";
}

void tst_conn::onlyCreateDbCreatesTheFile() {
    QFETCH(QString, operation);
    QFETCH(QString, outcome);
    test::TestDatabase db;
    // The file was moved away after the program found it.
    QVERIFY(QFile::rename(db.path(), db.path() + ".moved"));
    test::LogCapture log;
    bool threw = false;
    const QString query = "SELECT ID, Value FROM Settings";
    try {
        if (operation == "VratiPoljeBaza") {
            conn::VratiPoljeBaza("Settings", "Value", "WHERE ID = 1");
        } else if (operation == "VratiPoljeBazaIntAsNesto") {
            conn::VratiPoljeBazaIntAsNesto("Settings", "MAX(ID) AS M", "M", "");
        } else if (operation == "VratiIntPolje") {
            QCOMPARE(conn::VratiIntPolje("ID", query), 0);
        } else if (operation == "VratiStringPolje") {
            QCOMPARE(conn::VratiStringPolje("Value", query), QString());
        } else if (operation == "PopulateCombo") {
            QComboBox combo;
            conn::PopulateCombo(&combo, query, "Value");
        } else if (operation == "PopulateTable") {
            QTableView grid;
            conn::TablicaStupci(&grid, "ID;Value");
            conn::PopulateTable(&grid, query);
        } else if (operation == "PopulateTableVector") {
            QList<QVariantList> rows;
            QCOMPARE(conn::PopulateTableVector(rows, query).size(), 0);
        } else if (operation == "RunSQL") {
            conn::RunSQL("UPDATE Settings SET Value = 'x'");
        } else {
            _sql().InesrtUpdateData("Settings", {"Value"}, {"x"}, "INSERT", "");
        }
    } catch (const DatabaseError&) {
        threw = true;
    }
    QCOMPARE(threw, outcome == "throws");
    QCOMPARE(log.severe("conn"), outcome == "logged" ? 1 : 0);
    // No operation, whether it failed or not, may create a new database file at the moved path.
    QVERIFY(!QFile::exists(db.path()));

    // Creating the database is what makes a new file.
    conn::CreateDB();
    QVERIFY(QFile::exists(db.path()));
    // The new database already holds Settings, with Currency set to '$'.
    QCOMPARE(conn::VratiPoljeBaza("Settings", "Value", "WHERE Parameter = 'Currency'"),
             std::optional<QString>("$"));
}

QTEST_MAIN(tst_conn)
#include "tst_conn.moc"
