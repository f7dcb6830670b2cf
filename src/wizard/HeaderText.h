#pragma once

#include <QString>
#include <QStringList>

namespace brevoria {

// The stored header text (setting InvoiceTo): the editor's HTML lines that
// lie strictly between the "<body>" line and the "</body>" line, joined with
// nothing between them.
class HeaderText {
public:
    // The storing rule on its own. The tags count in any letter case; a body
    // start tag with attributes does not count.
    static QString fromHtml(const QString& html);
    // The lines that rule takes, in order, each unchanged.
    static QStringList bodyLines(const QString& html);
    // The stored value (empty for NULL); throws DatabaseError when it cannot
    // be read or there is no InvoiceTo row.
    static QString load();
    // Writes the value; throws DatabaseError. Without an InvoiceTo row
    // nothing changes.
    static void store(const QString& value);
};

} // namespace brevoria
