/*
 * Takes shots of the two grid classes, the date picker and the plain entry fields. gridPane loads
 * either grid through the conn helpers from SQL that rows() generates. A jtGrid can be passed as a
 * ColorTable*, because jtGrid derives from it. color-table reuses one window for two files,
 * reloading and disabling the grid between the saves. entry-fields places text, decimal, date,
 * empty-date and combo fields under labels on a tinted background.
 */
#include "ShotRegistry.h"

#include "controls/ColorTable.h"
#include "controls/MyCalendar.h"
#include "controls/MyComboBox.h"
#include "controls/MyDateField.h"
#include "controls/MyDecimalField.h"
#include "controls/jtGrid.h"
#include "controls/myTextBox.h"
#include "db/conn.h"

#include <QLabel>
#include <QScrollArea>
#include <memory>

using namespace brevoria;

namespace {

// Joins one literal SELECT per row with UNION ALL. For i = 2 this gives "SELECT 2, 'Bruno Keller',
// 'Street 2', 34.5", where %3 is 2 × 17 = 34 followed by ".5". Names repeat every five rows, and a
// count of 0 returns an empty string.
QString rows(int count) {
    QString query;
    const QStringList names = {QStringLiteral("Anna Novak"), QStringLiteral("Bruno Keller"),
                               QStringLiteral("Clara Jensen"), QStringLiteral("David Horvat"),
                               QStringLiteral("Eva Lindqvist")};
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            query += QStringLiteral(" UNION ALL ");
        query += QStringLiteral("SELECT %1, '%2', 'Street %1', %3.5")
                     .arg(i)
                     .arg(names.at((i - 1) % names.size()), QString::number(i * 17));
    }
    return query;
}

// A grid in its scroll pane, loaded the way the record lists load theirs.
QScrollArea* gridPane(ColorTable* table, QWidget* parent, int rowCount) {
    auto* pane = new QScrollArea(parent);
    pane->setWidgetResizable(true);
    pane->setWidget(table);
    // Columns are set first, then rows are loaded, then widths are applied. The widths give ID a
    // zero share and split the rest 40/40/20.
    conn::TablicaStupci(table, QStringLiteral("ID;Name;Street;Amount"));
    conn::PopulateTable(table, rows(rowCount));
    conn::setWidthAsPercentages(table, {0, .4, .4, .2});
    return pane;
}

const shots::Registration datePicker(QStringLiteral("date-picker"), [] {
    // A fixed date keeps the picture independent of today's date.
    MyCalendar calendar(QStringLiteral("Date"), nullptr, true, QDate(2024, 12, 18));
    shots::save(&calendar, QStringLiteral("date-picker"));
});

const shots::Registration colorTable(QStringLiteral("color-table"), [] {
    auto window = std::make_unique<QWidget>();
    auto* table = new ColorTable;
    QScrollArea* pane = gridPane(table, window.get(), 30);
    pane->setGeometry(10, 10, 500, 260);
    // Header top and bottom get the same colour, so the header gradient comes out flat.
    table->set_ColorHeaderTop(QColor(7, 121, 180));
    table->set_ColorHeaderBottom(QColor(7, 121, 180));
    table->set_HeaderForeground(Qt::white);
    table->selectRow(2);
    shots::save(window.get(), QStringLiteral("color-table"), QSize(520, 280));

    // After a reload the default renderer paints; disabled, the even rows change.
    conn::TablicaStupci(table, QStringLiteral("ID;Name;Street;Amount"));
    conn::PopulateTable(table, rows(30));
    conn::setWidthAsPercentages(table, {0, .4, .4, .2});
    table->setEnabled(false);
    shots::save(window.get(), QStringLiteral("color-table-disabled"), QSize(520, 280));
});

// Only six rows are loaded. The header and the two row colours are set after loading, and row 1 is
// selected.
const shots::Registration olderGrid(QStringLiteral("jt-grid"), [] {
    auto window = std::make_unique<QWidget>();
    auto* grid = new jtGrid;
    QScrollArea* pane = gridPane(grid, window.get(), 6);
    pane->setGeometry(10, 10, 500, 200);
    grid->set_ColorHeaderBottom(QColor(48, 60, 72));
    grid->set_ColorHeaderTop(QColor(78, 109, 140));
    grid->set_HeaderForeground(QColor(153, 255, 153));
    grid->set_RowBackColor(QColor(85, 111, 137));
    grid->set_RowBackColorAlternate(QColor(140, 163, 186));
    grid->selectRow(1);
    shots::save(window.get(), QStringLiteral("jt-grid"), QSize(520, 220));
});

const shots::Registration entryFields(QStringLiteral("entry-fields"), [] {
    auto window = std::make_unique<QWidget>();
    QPalette p = window->palette();
    p.setColor(QPalette::Window, QColor(230, 236, 244));
    window->setPalette(p);
    // Auto fill makes the tinted Window colour paint behind the fields.
    window->setAutoFillBackground(true);
    // The lambda captures window by reference. Labels are 110 pixels wide at x 10, and every field
    // starts at x 130.
    const auto label = [&](const QString& text, int y) {
        auto* l = new QLabel(text, window.get());
        l->setGeometry(10, y, 110, 24);
    };
    label(QStringLiteral("Text:"), 10);
    auto* text = new myTextBox(window.get());
    text->setGeometry(130, 10, 250, 24);
    text->setText(QStringLiteral("Anna Novak"));
    label(QStringLiteral("Decimal:"), 44);
    auto* decimal = new MyDecimalField(window.get());
    decimal->setGeometry(130, 44, 100, 22);
    decimal->setText(QStringLiteral("1,234.50"));
    label(QStringLiteral("Date:"), 76);
    auto* date = new MyDateField(window.get());
    date->setGeometry(130, 76, 180, 20);
    date->setValue(QDate(2024, 12, 18));
    label(QStringLiteral("Empty date:"), 104);
    auto* empty = new MyDateField(window.get());
    empty->setGeometry(130, 104, 180, 20);
    // A null QDate shows how the date field looks with no value.
    empty->setValue(QDate());
    label(QStringLiteral("Choice:"), 132);
    auto* combo = new MyComboBox(window.get());
    combo->setGeometry(130, 132, 200, 30);
    combo->addItems({QStringLiteral("Cash"), QStringLiteral("Bank transfer")});
    shots::save(window.get(), QStringLiteral("entry-fields"), QSize(400, 175));
});

} // namespace
