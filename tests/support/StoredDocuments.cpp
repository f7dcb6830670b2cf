/*
 * Writes documents into a TestDatabase fixture's tables. headerRow and lineRow turn a header or a
 * line into a Row of parallel column and value lists. insertDocument and insertLine send each Row
 * to TestDatabase::insert on its own, while DocumentBatch sends them all through one
 * SqlTransaction for commit() to store at once. Headers go to InvoicesZ and lines to InvoicesS,
 * and each line names its header through IDZ.
 */
#include "StoredDocuments.h"

#include "TestDatabase.h"
#include "base/_var.h"
#include "db/SqlTransaction.h"

#include <QStringList>

namespace brevoria::test {

namespace {

// The stored columns of a row and their values, in the same order.
struct Row {
    // columns[i] names the column that values[i] fills; each add appends to both lists, so they
    // always stay the same length.
    QStringList columns;
    QStringList values;
    void add(const char* column, const QString& value) {
        columns << QLatin1String(column);
        values << value;
    }
    // An unset value adds neither a column nor a value, so the insert leaves that column at the
    // table's default.
    void add(const char* column, const std::optional<QString>& value) {
        if (value)
            add(column, *value);
    }
};

Row headerRow(const DocumentHeader& header) {
    Row row;
    // Without a given ID the column is left out, and the table picks the ID.
    if (header.id)
        row.add("ID", QString::number(*header.id));
    row.add("No", header.no);
    row.add("Date", header.date);
    row.add("Date2", header.due);
    row.add("IDCustomer", QString::number(header.customer));
    row.add("IDPMethod", QString::number(header.paymentMethod));
    row.add("Dok", QString::number(header.kind));
    row.add("Active", header.active ? QStringLiteral("1") : QStringLiteral("0"));
    row.add("IDSignature", QString::number(header.signature));
    return row;
}

Row lineRow(int document, const DocumentLineValues& line) {
    Row row;
    row.add("IDZ", QString::number(document));
    row.add("No", line.no);
    row.add("IDProduct", line.idProduct);
    row.add("Product", line.product);
    row.add("Quantity", line.quantity);
    row.add("Price", line.price);
    row.add("Amount", line.amount);
    row.add("DiscP", line.discP);
    row.add("Disc", line.disc);
    row.add("SubTotal", line.subTotal);
    row.add("Tax", line.tax);
    row.add("Total", line.total);
    // active is a plain QString rather than an optional, so Active is written for every line, "1"
    // unless set otherwise.
    row.add("Active", line.active);
    row.add("TaxP", line.taxP);
    return row;
}

const QString kHeaders = QStringLiteral("InvoicesZ");
const QString kLines = QStringLiteral("InvoicesS");

} // namespace

// Example: with header IDs up to 10 stored and ID 4 given, insert() reports 10 while this returns
// 4.
int insertDocument(TestDatabase& db, const DocumentHeader& header) {
    const Row row = headerRow(header);
    const int id = db.insert(kHeaders, row.columns, row.values);
    // A given ID below the table's largest is not the one insert() reports.
    return header.id ? *header.id : id;
}

int insertDocument(TestDatabase& db, const DocumentHeader& header,
                   const QList<DocumentLineValues>& lines) {
    // The header goes in first so that each line can carry its ID.
    const int id = insertDocument(db, header);
    for (const DocumentLineValues& line : lines)
        insertLine(db, id, line);
    return id;
}

int insertLine(TestDatabase& db, int document, const DocumentLineValues& line) {
    const Row row = lineRow(document, line);
    return db.insert(kLines, row.columns, row.values);
}

void useEarlierLineTable(TestDatabase& db) {
    // Dropping the table removes every line already stored, so call this before inserting any
    // lines.
    db.exec(QStringLiteral("DROP TABLE InvoicesS"));
    db.exec(QStringLiteral(
        "CREATE TABLE \"InvoicesS\" (\n\t`ID`\tINTEGER PRIMARY KEY AUTOINCREMENT,\n"
        "\t`IDZ`\tINTEGER,\n\t`No`\tINTEGER,\n\t`IDProduct`\tINTEGER,\n"
        "\t`Product`\tSTRING(100),\n\t`Quantity`\tDOUBLE(18,3),\n\t`Price`\tDOUBLE(18,2),\n"
        "\t`Amount`\tDOUBLE(18,2),\n\t`Disc`\tDOUBLE(18,2),\n\t`SubTotal`\tDOUBLE(18,2),\n"
        "\t`Tax`\tDOUBLE(18,2),\n\t`Total`\tDOUBLE(18,2),\n\t`Active`\tINTEGER,\n"
        "\t`DiscP`\tREAL(18,2),\n\t`TaxP`\tINTEGER\n)"));
}

QList<DocumentLineValues> sampleLines(int count, const QString& name, int wrapEvery) {
    QList<DocumentLineValues> lines;
    for (int i = 1; i <= count; ++i) {
        // Every third line is taxed at 10 %: subTotal 25 (2 × 12.5) gives tax 2.5, while the other
        // lines get 6.25 at 25 %.
        const bool reduced = i % 3 == 0;
        QString product = name.arg(i);
        if (wrapEvery > 0 && i % wrapEvery == 0)
            product += QStringLiteral(" with a name long enough to wrap over more than one "
                                      "line of its cell");
        lines.append({.no = QString::number(i),
                      .product = product,
                      .quantity = QStringLiteral("2"),
                      .price = QStringLiteral("12.5"),
                      .discP = QStringLiteral("0"),
                      .subTotal = QStringLiteral("25"),
                      .tax = reduced ? QStringLiteral("2.5") : QStringLiteral("6.25"),
                      .taxP = reduced ? QStringLiteral("10") : QStringLiteral("25")});
    }
    return lines;
}

DocumentBatch::DocumentBatch(TestDatabase& db) {
    // A transaction writes to the program's database: make it this one.
    _var::psDatabase = db.path();
    m_transaction = std::make_unique<SqlTransaction>();
}

// Defined here, where SqlTransaction is a complete type, because std::unique_ptr must be able to
// destroy it.
DocumentBatch::~DocumentBatch() = default;

int DocumentBatch::document(const DocumentHeader& header) {
    const Row row = headerRow(header);
    return insert(kHeaders, row.columns, row.values);
}

int DocumentBatch::line(int document, const DocumentLineValues& line) {
    const Row row = lineRow(document, line);
    return insert(kLines, row.columns, row.values);
}

int DocumentBatch::insert(const QString& table, const QStringList& columns,
                          const QStringList& values) {
    m_transaction->InesrtUpdateData(table, columns, values, QStringLiteral("INSERT"), QString());
    // The ID is taken from the transaction itself rather than from a separate MAX(ID) query,
    // unlike TestDatabase::insert.
    return int(m_transaction->lastInsertId());
}

void DocumentBatch::commit() {
    m_transaction->commit();
}

} // namespace brevoria::test
