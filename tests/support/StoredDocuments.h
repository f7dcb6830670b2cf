#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace brevoria::test {

class TestDatabase;

// A document's header row as the document editor stores it. Kind 1 is an
// invoice, 2 an offer; dates are in the stored form.
struct DocumentHeader {
    QString no;
    QString date = QStringLiteral("12/1/2026");
    QString due = QStringLiteral("12/15/2026");
    int customer = 1;
    int paymentMethod = 1;
    int signature = 1;
    int kind = 1;
    bool active = true;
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

} // namespace brevoria::test
