/*
 * Supplies the SQL that builds a new database: nine CREATE TABLE statements and, for four of the
 * tables, an INSERT statement with its default rows. Nothing here touches a database;
 * conn::CreateDB runs each text on its own connection and skips the seeds of tables that already
 * existed. Each Seed's rows must match its statement's placeholders value for value: a row with
 * fewer values fails in SqlStatement::next, and one with more fails in bindText. The seed's table
 * name is what CreateDB compares, lowercased, with the tables it found.
 */
#include "db/Schema.h"

#include <QDir>

namespace brevoria {

QStringList Schema::createStatements() {
    // Builds one CREATE TABLE text with the columns on tab-indented lines. For example, the name
    // `Tax` with columns {id, "`Name`\tTEXT"} gives "CREATE TABLE `Tax` (\n\t`ID`\tINTEGER PRIMARY
    // KEY AUTOINCREMENT,\n\t`Name`\tTEXT\n)".
    const auto table = [](const QString& name, const QStringList& columns) {
        return QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" (\n\t") +
               columns.join(QStringLiteral(",\n\t")) + QStringLiteral("\n)");
    };
    // Every table built through the lambda starts with this key column; the items table is written
    // out in full and declares the same key itself.
    const QString id = QStringLiteral("`ID`\tINTEGER PRIMARY KEY AUTOINCREMENT");
    // A line's product name is text, as the product's own name is: with a
    // numeric type a name such as 007 or 1e3 would be kept as a number.
    // Files made with the numeric type keep it; nothing converts them.
    return {
        table(QStringLiteral("\"InvoicesS\""),
              {id, "`IDZ`\tINTEGER", "`No`\tINTEGER", "`IDProduct`\tINTEGER", "`Product`\tTEXT",
               "`Quantity`\tDOUBLE(18,3)", "`Price`\tDOUBLE(18,2)", "`Amount`\tDOUBLE(18,2)",
               "`Disc`\tDOUBLE(18,2)", "`SubTotal`\tDOUBLE(18,2)", "`Tax`\tDOUBLE(18,2)",
               "`Total`\tDOUBLE(18,2)", "`Active`\tINTEGER", "`DiscP`\tREAL(18,2)",
               "`TaxP`\tINTEGER"}),
        table(QStringLiteral("\"InvoicesZ\""),
              {id, "`No`\tTEXT", "`Date`\tTEXT", "`Date2`\tTEXT", "`IDCustomer`\tINTEGER",
               "`IDPMethod`\tINTEGER", "`Active`\tINTEGER", "`IDSignature`\tINTEGER",
               "`Dok`\tINTEGER"}),
        table(QStringLiteral("`PaymentMethods`"), {id, "`Name`\tTEXT", "`Active`\tINTEGER"}),
        table(QStringLiteral("`Settings`"), {id, "`Parameter`\tTEXT", "`Value`\tTEXT"}),
        table(QStringLiteral("\"Signatures\""),
              {id, "`Signature`\tTEXT", "`FName`\tTEXT", "`LName`\tTEXT", "`Active`\tINTEGER"}),
        table(QStringLiteral("`Tax`"),
              {id, "`Name`\tTEXT", "`Value`\tDOUBLE(18,2)", "`Active`\tINTEGER"}),
        table(QStringLiteral("\"customers\""),
              {id, "`Code`\tTEXT", "`Name`\tTEXT", "`Street`\tTEXT", "`Postcode`\tTEXT",
               "`City`\tTEXT", "`Country`\tTEXT", "`IDN`\tTEXT", "`Active`\tINTEGER"}),
        QStringLiteral("CREATE TABLE items (ID INTEGER PRIMARY KEY AUTOINCREMENT, Code TEXT, "
                       "Name TEXT, NetPrice DOUBLE(18,2), Tax DOUBLE(18,2), GrossPrice "
                       "DOUBLE(18,2), Currency VARCHAR, Description VARCHAR, Active INTEGER)"),
        table(QStringLiteral("\"tblTheme\""),
              {id, "`pcHeaderBackground`\tTEXT", "`pcHeaderForeground`\tTEXT",
               "`pcFormBackground`\tTEXT", "`pcFormForeground`\tTEXT", "`pcButtonTopColor`\tTEXT",
               "`pcButtonBottomColor`\tTEXT", "`pcButtonForeground`\tTEXT"}),
    };
}

// Each Seed pairs a table name with one parameterised INSERT and its rows, all as text; the
// engine's column affinity decides how each value is stored.
QList<Schema::Seed> Schema::defaultRows() {
    // The default invoice header is markup, stored as the text of the InvoiceTo setting.
    const QString demoHeader =
        QStringLiteral("    ") +
        QStringLiteral("<b><font color=\"#3300ff\" size=\"5\">DEMO INVOICE NAME</font></b><br>") +
        QStringLiteral("<b><font color=\"#ff0000\" size=\"5\">Address     10</font><br>") +
        QStringLiteral("<font color=\"#666666\">City 3000000<br>Tel: 000/000-0000") +
        QStringLiteral("</font></b><br><br><br>");
    // Built with the platform's own separator so the path names a real file
    // on every platform (a backslash on Windows).
    const QString logo =
        QDir::toNativeSeparators(QDir::currentPath() + QStringLiteral("/logo.png"));
    // Setting pairs in the order they are inserted; each becomes one two-value row for the
    // Parameter and Value placeholders.
    const QList<QPair<QString, QString>> settings = {
        {QStringLiteral("InvoiceTo"), demoHeader},
        {QStringLiteral("Logo"), logo},
        {QStringLiteral("LogoW"), QStringLiteral("50")},
        {QStringLiteral("LogoH"), QStringLiteral("40")},
        {QStringLiteral("Currency"), QStringLiteral("$")},
        {QStringLiteral("PaperFormat"), QStringLiteral("Letter")},
        {QStringLiteral("InvText"), QStringLiteral("Invoice No. :")},
        {QStringLiteral("OffText"), QStringLiteral("Offer No. :")},
        {QStringLiteral("InvSufix"), QLatin1String("")},
        {QStringLiteral("OffSufix"), QLatin1String("")},
        {QStringLiteral("Tips"), QStringLiteral("1")},
    };
    // Turns each pair into the row form a Seed needs. For example, {"LogoW", "50"} becomes the
    // QStringList {"LogoW", "50"}.
    QList<QStringList> settingRows;
    for (const auto& [key, value] : settings)
        settingRows << QStringList{key, value};
    // Seeds in writing order, with one entry per table that gets default rows. PaymentMethods rows
    // carry two values, Signatures four and tblTheme seven, which is exactly the number of
    // placeholders in each statement. The theme values are stored as text in TEXT columns.
    return {
        {QStringLiteral("PaymentMethods"),
         QStringLiteral("INSERT INTO PaymentMethods (Name, Active) VALUES (?, ?)"),
         {{QStringLiteral("TRANSFER"), QStringLiteral("1")},
          {QStringLiteral("CARD"), QStringLiteral("1")},
          {QStringLiteral("CASH"), QStringLiteral("1")}}},
        {QStringLiteral("Settings"),
         QStringLiteral("INSERT INTO Settings (Parameter, Value) VALUES (?, ?)"), settingRows},
        {QStringLiteral("Signatures"),
         QStringLiteral(
             "INSERT INTO Signatures (Signature, FName, LName, Active) VALUES (?, ?, ?, ?)"),
         {{QString(32, QLatin1Char('_')) + QLatin1Char('\n') + QString(24, QLatin1Char(' ')) +
               QStringLiteral("(potpis)"),
           QStringLiteral("Name1"), QStringLiteral("Name2"), QStringLiteral("1")}}},
        {QStringLiteral("tblTheme"),
         QStringLiteral("INSERT INTO tblTheme (pcHeaderBackground, pcHeaderForeground, "
                        "pcFormBackground, pcFormForeground, pcButtonTopColor, "
                        "pcButtonBottomColor, pcButtonForeground) VALUES (?, ?, ?, ?, ?, ?, ?)"),
         {{QStringLiteral("-14602435"), QStringLiteral("-1"), QStringLiteral("-13350562"),
           QStringLiteral("-3355444"), QStringLiteral("-12162676"), QStringLiteral("-13350562"),
           QStringLiteral("-1")}}},
    };
}

} // namespace brevoria
