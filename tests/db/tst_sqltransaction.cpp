/*
 * Exercises SqlTransaction against a fresh TestDatabase: its writes persist after commit, while
 * leaving its scope or a failed statement discards them, and once committed it refuses further
 * commit and prepare calls with DatabaseError. It also checks lastInsertId, that InesrtUpdateData
 * writes nothing when the action is written in lower case, the text and values that
 * _sql::insertUpdate builds, and prepared statements that are cached by their text and rebound row
 * by row.
 */
#include "StoredDocuments.h"
#include "TestDatabase.h"
#include "base/DatabaseError.h"
#include "base/_var.h"
#include "db/SqlStatement.h"
#include "db/SqlTransaction.h"
#include "db/_sql.h"

#include <QtTest>
#include <optional>

using namespace brevoria;

class tst_sqltransaction : public QObject {
    Q_OBJECT
private slots:
    void commitKeepsEveryWrite();
    void endWithoutCommitKeepsNothing_data();
    void endWithoutCommitKeepsNothing();
    void lastInsertIdIsThisInsert();
    void otherActionWritesNothing();
    void preparedStatementRunsRowByRow();
};

void tst_sqltransaction::commitKeepsEveryWrite() {
    test::TestDatabase db;
    {
        SqlTransaction t;
        // The arguments are table, columns, values, action, then a clause appended to the
        // generated text along with that clause's parameters; this insert adds a fourth row to the
        // three seeded methods.
        t.InesrtUpdateData("PaymentMethods", {"Name", "Active"}, {"A", "1"}, "INSERT", {});
        // ID 1 is the seeded TRANSFER row, so exactly one row ends up named 'renamed'.
        t.InesrtUpdateData("PaymentMethods", {"Name"}, {"renamed"}, "UPDATE", " WHERE ID = ?",
                           {"1"});
        t.exec("UPDATE PaymentMethods SET Active = ? WHERE Name = ?", {"0", "CARD"});
        t.commit();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t.commit()); // ended
    }
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods"), 4);
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods WHERE Name = 'renamed'"), 1);
    // This query yields CARD's Active value, which the exec above set to 0.
    QCOMPARE(db.count("SELECT Active FROM PaymentMethods WHERE Name = 'CARD'"), 0);
}

void tst_sqltransaction::endWithoutCommitKeepsNothing_data() {
    QTest::addColumn<bool>("failing");
    QTest::newRow("scope left") << false;
    QTest::newRow("second statement fails") << true;
}

void tst_sqltransaction::endWithoutCommitKeepsNothing() {
    QFETCH(bool, failing);
    test::TestDatabase db;
    // The trigger makes SQLite abort any insert of the name 'bad' with the message 'refused',
    // which the DatabaseError then carries.
    db.exec("CREATE TRIGGER refuse BEFORE INSERT ON PaymentMethods WHEN NEW.Name = 'bad' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    try {
        SqlTransaction t;
        t.InesrtUpdateData("PaymentMethods", {"Name", "Active"}, {"good", "1"}, "INSERT", {});
        if (failing)
            t.InesrtUpdateData("PaymentMethods", {"Name", "Active"}, {"bad", "1"}, "INSERT", {});
        // leaving the scope without commit
    } catch (const DatabaseError& e) {
        QVERIFY(failing);
        QVERIFY(QString::fromUtf8(e.what()).contains("refused"));
    }
    // Three is the seeded count alone: the 'good' row is gone in both data rows, whether the scope
    // ended normally or through the exception.
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods"), 3);
    // The database is not left locked: the next writer gets through.
    _sql().InesrtUpdateData("PaymentMethods", {"Name", "Active"}, {"after", "1"}, "INSERT", {});
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods"), 4);
}

void tst_sqltransaction::lastInsertIdIsThisInsert() {
    test::TestDatabase db;
    // A larger ID among inactive rows does not matter: the insert's own ID counts.
    test::insertDocument(db, {.no = "old", .active = false, .id = 40});
    db.exec("DELETE FROM InvoicesZ WHERE ID = 40");
    SqlTransaction t;
    t.InesrtUpdateData("InvoicesZ", {"No", "Active", "Dok"}, {"1", "1", "1"}, "INSERT", {});
    QCOMPARE(t.lastInsertId(), 41);
    t.InesrtUpdateData("InvoicesS", {"IDZ", "Active"}, {"41", "1"}, "INSERT", {});
    // lastInsertId follows the latest insert on any table: the first InvoicesS row gets ID 1.
    QCOMPARE(t.lastInsertId(), 1);
    t.commit();
    QCOMPARE(db.count("SELECT COUNT(*) FROM InvoicesZ"), 1);
}

void tst_sqltransaction::otherActionWritesNothing() {
    test::TestDatabase db;
    SqlTransaction t;
    // The lower-case action matches neither INSERT nor UPDATE, so commit succeeds with nothing
    // written.
    t.InesrtUpdateData("PaymentMethods", {"Name"}, {"x"}, "insert", {});
    t.commit();
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods"), 3);
    // The statement text is the builder's own.
    const std::optional<_sql::Statement> s =
        _sql::insertUpdate("T", {"A", "B"}, {"1", "2"}, "UPDATE", " WHERE ID = ?", {"7"});
    QVERIFY(s);
    // For UPDATE the columns become 'A = ?,B = ?' followed by a space, and the clause brings its
    // own leading space, which gives two spaces; the values are the column values followed by the
    // clause parameters.
    QCOMPARE(s->text, QStringLiteral("UPDATE T SET A = ?,B = ?  WHERE ID = ?"));
    QCOMPARE(s->values, QStringList({"1", "2", "7"}));
}

void tst_sqltransaction::preparedStatementRunsRowByRow() {
    test::TestDatabase db;
    {
        SqlTransaction t;
        SqlStatement& insert = t.prepare("INSERT INTO PaymentMethods (Name, Active) VALUES (?, ?)");
        // prepare returns the same statement object for the same text instead of preparing it
        // again.
        QCOMPARE(&t.prepare("INSERT INTO PaymentMethods (Name, Active) VALUES (?, ?)"), &insert);
        insert.bindTexts({QString::fromUtf8("Überweisung"), "1"});
        insert.run();
        insert.reset();
        insert.bindTexts({"", "0"});
        insert.run();
        // After a reset the previous row's values are never run again: a
        // placeholder left out refuses, wherever it is.
        insert.reset();
        insert.bindTexts({"1"}, 2);
        QVERIFY_THROWS_EXCEPTION(DatabaseError, insert.run());
        insert.reset();
        insert.bindTexts({"left"});
        QVERIFY_THROWS_EXCEPTION(DatabaseError, insert.run());
        t.commit();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, t.prepare("SELECT 1"));
    }
    // Five is the three seeded rows plus the two runs that succeeded; the two refused runs add
    // nothing.
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods"), 5);
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods WHERE Name = 'Überweisung' AND "
                      "Active = 1"),
             1);
    // An empty value is an empty text, not NULL.
    QCOMPARE(db.count("SELECT COUNT(*) FROM PaymentMethods WHERE Name = '' AND Active = 0"), 1);
}

QTEST_MAIN(tst_sqltransaction)
#include "tst_sqltransaction.moc"
