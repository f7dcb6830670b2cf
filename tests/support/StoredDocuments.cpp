#include "StoredDocuments.h"

#include "TestDatabase.h"

#include <QStringList>

namespace brevoria::test {

int insertDocument(TestDatabase& db, const DocumentHeader& header) {
    return db.insert(QStringLiteral("InvoicesZ"),
                     {QStringLiteral("No"), QStringLiteral("Date"), QStringLiteral("Date2"),
                      QStringLiteral("IDCustomer"), QStringLiteral("IDPMethod"),
                      QStringLiteral("Dok"), QStringLiteral("Active"),
                      QStringLiteral("IDSignature")},
                     {header.no, header.date, header.due, QString::number(header.customer),
                      QString::number(header.paymentMethod), QString::number(header.kind),
                      header.active ? QStringLiteral("1") : QStringLiteral("0"),
                      QString::number(header.signature)});
}

int insertDocument(TestDatabase& db, const DocumentHeader& header,
                   const QList<DocumentLineValues>& lines) {
    const int id = insertDocument(db, header);
    for (const DocumentLineValues& line : lines)
        insertLine(db, id, line);
    return id;
}

int insertLine(TestDatabase& db, int document, const DocumentLineValues& line) {
    QStringList columns{QStringLiteral("IDZ")};
    QStringList values{QString::number(document)};
    const auto add = [&](const char* column, const std::optional<QString>& value) {
        if (value) {
            columns << QLatin1String(column);
            values << *value;
        }
    };
    add("No", line.no);
    add("IDProduct", line.idProduct);
    add("Product", line.product);
    add("Quantity", line.quantity);
    add("Price", line.price);
    add("Amount", line.amount);
    add("DiscP", line.discP);
    add("Disc", line.disc);
    add("SubTotal", line.subTotal);
    add("Tax", line.tax);
    add("Total", line.total);
    add("Active", line.active);
    add("TaxP", line.taxP);
    return db.insert(QStringLiteral("InvoicesS"), columns, values);
}

} // namespace brevoria::test
