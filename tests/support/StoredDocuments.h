#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace brevoria {
class SqlTransaction;
}

namespace brevoria::test {

class TestDatabase;

// A document's header row as the document editor stores it. Kind 1 is an
// invoice, 2 an offer; dates are in the stored form. The ID is the table's
// next one unless given.
struct DocumentHeader {
    QString no;
    QString date = QStringLiteral("12/1/2026");
    QString due = QStringLiteral("12/15/2026");
    int customer = 1;
    int paymentMethod = 1;
    int signature = 1;
    int kind = 1;
    bool active = true;
    std::optional<int> id = std::nullopt;
};

// One line of a document, in the stored column order. Only the values
// given are written; the others keep the table's defaults.
struct DocumentLineValues {
    std::optional<QString> no = std::nullopt;
    std::optional<QString> idProduct = std::nullopt;
    std::optional<QString> product = std::nullopt;
    std::optional<QString> quantity = std::nullopt;
    std::optional<QString> price = std::nullopt;
    std::optional<QString> amount = std::nullopt;
    std::optional<QString> discP = std::nullopt;
    std::optional<QString> disc = std::nullopt;
    std::optional<QString> subTotal = std::nullopt;
    std::optional<QString> tax = std::nullopt;
    std::optional<QString> total = std::nullopt;
    QString active = QStringLiteral("1");
    std::optional<QString> taxP = std::nullopt;
};

// Stores a header; returns its ID.
int insertDocument(TestDatabase& db, const DocumentHeader& header);
// Stores a header and its lines; returns the header's ID.
int insertDocument(TestDatabase& db, const DocumentHeader& header,
                   const QList<DocumentLineValues>& lines);
// Stores one line of the document with the given ID; returns the line's ID.
int insertLine(TestDatabase& db, int document, const DocumentLineValues& line);

// Replaces the fixture's line table, with every line in it, by the one that
// databases made by earlier builds hold: its product name declared
// STRING(100), so a name that reads as a number is stored as that number.
void useEarlierLineTable(TestDatabase& db);

// The lines of a long sample invoice: line i sells 2 of `name` (its %1 is
// i) at 12.5, taxed 25 %, or 10 % on every third line; with wrapEvery, every
// wrapEvery-th name runs on long enough to wrap in its cell.
QList<DocumentLineValues> sampleLines(int count, const QString& name, int wrapEvery = 0);

// Stores many documents through one connection in one transaction, for the
// benchmarks' large databases; nothing is kept unless commit() runs.
class DocumentBatch {
public:
    // Makes the fixture's database the program's current one.
    explicit DocumentBatch(TestDatabase& db);
    ~DocumentBatch();
    DocumentBatch(const DocumentBatch&) = delete;
    DocumentBatch& operator=(const DocumentBatch&) = delete;

    // Return the stored row's ID, as insertDocument, insertLine and
    // TestDatabase::insert do; insert() stores the rows a document refers to.
    int document(const DocumentHeader& header);
    int line(int document, const DocumentLineValues& line);
    int insert(const QString& table, const QStringList& columns, const QStringList& values);
    void commit();

private:
    std::unique_ptr<SqlTransaction> m_transaction;
};

} // namespace brevoria::test
