#pragma once

#include <QList>
#include <QString>

class QTableView;

namespace brevoria {

// The record-list rendering: the header block, a title and the grid's
// shown columns and rows.
class rpt {
public:
    rpt() = delete;

    // The list's HTML text: columns in their on-screen order, hidden ones
    // left out, each at its preferred width / 100 percent; the cells as the
    // grid shows them. Throws DatabaseError when a header setting cannot be
    // read.
    static QString html(const QTableView* grid, const QString& title);
    // Renders the list, then opens it in a new maximised preview; on an error
    // nothing opens and the error goes to the caller.
    static void Preview(const QTableView* grid, const QString& title);
    // The numbers followed by one more.
    static QList<int> addElement(const QList<int>& numbers, int number);
};

} // namespace brevoria
