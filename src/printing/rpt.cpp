/*
 * Turns a QTableView into a printable HTML list. html follows the header's visual order and the
 * grid's hidden state to choose columns and rows, escapes their texts, and passes them to
 * prc::TablicaPodaci between the invoice's opening and closing fragments. Preview gives that text
 * to PR::open.
 */
#include "printing/rpt.h"

#include "db/ColumnWidths.h"
#include "printing/HeaderBlock.h"
#include "printing/Invoice1.h"
#include "printing/PR.h"
#include "printing/prc.h"

#include <QHeaderView>
#include <QTableView>

namespace brevoria {

QString rpt::html(const QTableView* grid, const QString& title) {
    QString html = Invoice1::lsRacunStart3() +
                   prc::Tablica2Kolone(HeaderBlock::read(), QString(), QStringLiteral("100%")) +
                   prc::Center(prc::FontH1Text(title)) + QStringLiteral("<br>\n") +
                   QStringLiteral("<hr>\n") + QStringLiteral("<br>\n");
    const QAbstractItemModel* model = grid->model();
    const QHeaderView* header = grid->horizontalHeader();
    ColumnWidths* widths = ColumnWidths::of(const_cast<QTableView*>(grid));
    QList<int> columns;
    QStringList titles;
    QList<int> percent;
    // Visual positions give the on-screen order, and logicalIndex maps each position back to the
    // model's column.
    for (int visual = 0; model && visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        // A hidden column keeps a preferred width, so the width alone would print it.
        if (header->isSectionHidden(column) || widths->isZeroWidth(column))
            continue;
        const int preferred = widths->preferredWidth(column);
        if (preferred <= 0)
            continue;
        columns << column;
        titles << prc::FontBold(
            prc::escape(model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()));
        // This is integer division: a preferred width of 250 gives 2 percent, and anything under
        // 100 gives 0.
        percent = addElement(percent, preferred / 100);
    }
    QList<QVariantList> rows;
    const QHeaderView* vertical = grid->verticalHeader();
    // Rows also follow the vertical header, so a sorted or moved view prints in the order shown.
    for (int visual = 0; model && visual < model->rowCount(); ++visual) {
        const int row = vertical->logicalIndex(visual);
        if (grid->isRowHidden(row))
            continue;
        QVariantList cells;
        for (int column : columns) {
            const QVariant value = model->index(row, column).data(Qt::DisplayRole);
            // A null value stays an empty QVariant, which TablicaPodaci prints as null; every
            // other value becomes escaped text.
            cells << (value.isNull() ? QVariant() : QVariant(prc::escape(prc::cellText(value))));
        }
        rows << cells;
    }
    html += prc::TablicaPodaci(rows, titles, QStringLiteral("#f2f2f2"), percent);
    html += QStringLiteral("<br>\n") + Invoice1::lsRacunStart2();
    return html;
}

void rpt::Preview(const QTableView* grid, const QString& title) {
    PR::open(html(grid, title));
}

QList<int> rpt::addElement(const QList<int>& numbers, int number) {
    QList<int> longer = numbers;
    longer.append(number);
    return longer;
}

} // namespace brevoria
