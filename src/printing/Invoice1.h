#pragma once

#include <QString>

namespace brevoria {

// The document head and foot every printed document is wrapped in, and a
// sample invoice layout that no control of the program opens.
class Invoice1 {
public:
    Invoice1() = delete;

    // The document head: style sheet, then the opened body.
    static const QString& lsRacunStart3();
    // The same head, for the sample layouts.
    static const QString& lsRacunStart1();
    // The document foot: closes the body and the document.
    static const QString& lsRacunStart2();
    static const QString& lsRacunStop3();

    // The sample invoice around the document's active lines.
    static QString html(int documentId);
    // Renders the sample and opens it in a new maximised preview.
    static void PreviewInvoice1(int documentId);
};

} // namespace brevoria
