// A new database chosen where none can be made (no folder, a folder's name,
// a file that is no database): the user is told, the start file and the
// file there stay as they were, and the question comes again.
#include "FileChooserAnswer.h"
#include "MessageBoxAnswer.h"
#include "ModalScript.h"
#include "TestDatabase.h"
#include "base/_var.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>
#include <memory>
#include <optional>

using namespace brevoria;

namespace {

using test::answerBox;
using test::BoxAnswer;
using test::ModalScript;

QByteArray startFileBytes() {
    QFile file(_var::startFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

const QString question = QStringLiteral("Database not exist! Do you want create NEW database?");
const QString cannot = QStringLiteral("Cannot create database there! Choose another place?");

} // namespace

class tst_newdatabase : public QObject {
    Q_OBJECT
private slots:
    void unusablePlaceIsReported_data();
    void unusablePlaceIsReported();
};

void tst_newdatabase::unusablePlaceIsReported_data() {
    QTest::addColumn<QString>("chosen");       // relative to the working folder
    QTest::addColumn<QByteArray>("startFile"); // null: there is none
    QTest::addColumn<QString>("then");         // "no", or a usable place
    QTest::newRow("folder missing, then NO") << "nonexistent/dir/x" << QByteArray() << "no";
    QTest::newRow("folder missing, then another place")
        << "nonexistent/dir/x" << QByteArray("db=gone.db\nlang=hr\n") << "shop";
    QTest::newRow("name of a folder, then NO") << "taken" << QByteArray("db=gone.db\n") << "no";
    QTest::newRow("a file that is no database, then NO") << "notes" << QByteArray() << "no";
    QTest::newRow("that file named with its extension, then another place")
        << "notes.db" << QByteArray("db=gone.db\nlang=hr\n") << "shop";
}

void tst_newdatabase::unusablePlaceIsReported() {
    QFETCH(QString, chosen);
    QFETCH(QByteArray, startFile);
    QFETCH(QString, then);
    test::TestDatabase db(QLocale(QLocale::English, QLocale::UnitedStates), false);
    QVERIFY(QDir(db.dir()).mkdir("taken.db")); // a folder where the file would go
    const QByteArray notes("Milk, eggs, bread\n");
    {
        QFile file(QDir(db.dir()).filePath("notes.db"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(notes);
    }
    if (!startFile.isNull()) {
        QFile file(_var::startFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(startFile);
    }
    const QByteArray before = startFileBytes();
    test::TestDatabase::resetCaches();

    QStringList texts;
    const QString place = QDir(db.dir()).filePath(chosen);
    QList<ModalScript::Step> steps = {answerBox(BoxAnswer::Yes, &texts)};
    steps << test::answerFileChooser(place);
    if (QFileInfo(place).isFile())
        steps << test::answerQtBox(QMessageBox::Yes);
    steps << answerBox(BoxAnswer::Ok, &texts);
    if (then == "no")
        steps << answerBox(BoxAnswer::No, &texts);
    else
        steps << answerBox(BoxAnswer::Yes, &texts)
              << test::answerFileChooser(QDir(db.dir()).filePath(then));
    ModalScript script(steps);

    const std::optional<bool> created = _var::LoadVarCreate();
    QVERIFY(script.finished());
    QCOMPARE(texts, QStringList({question, cannot, question}));
    QFile kept(QDir(db.dir()).filePath("notes.db"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), notes);
    if (then == "no") {
        // Ends as NO does (the program ends with status 0), nothing written.
        QCOMPARE(created, std::nullopt);
        QCOMPARE(startFileBytes(), before);
        QCOMPARE(QDir(db.dir()).entryList(QDir::Files),
                 before == "(none)" ? QStringList({"notes.db"})
                                    : QStringList({"notes.db", "start.start"}));
    } else {
        QCOMPARE(created, std::optional<bool>(true));
        const QString path = QDir(db.dir()).filePath(then + ".db");
        QCOMPARE(_var::psDatabase.value_or(QString()), path);
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY(startFileBytes().contains("lang=hr"));
        QVERIFY(!startFileBytes().contains("nonexistent"));
    }
}

QTEST_MAIN(tst_newdatabase)
#include "tst_newdatabase.moc"
