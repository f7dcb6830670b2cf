#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace brevoria {

// The tables of a new database and their default rows, exactly as the
// program creates them (conn::CreateDB runs them one by one).
class Schema {
public:
    // One INSERT statement and the rows it writes into one table.
    struct Seed {
        QString table;
        QString statement;
        QList<QStringList> rows;
    };

    // The nine CREATE TABLE statements, in the order of creation.
    static QStringList createStatements();
    // Default rows, table by table, in the order of writing.
    static QList<Seed> defaultRows();
};

} // namespace brevoria
