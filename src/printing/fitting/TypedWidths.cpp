#include "printing/fitting/TypedWidths.h"

#include "printing/fitting/CopyEdits.h"
#include "printing/fitting/CopyLayout.h"
#include "printing/fitting/CopyRooms.h"
#include "printing/fitting/WideTable.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace brevoria {

namespace {
// A width smaller by the factor, whole units down, never below nothing.
qreal narrowed(qreal typed, qreal factor) {
    return std::max<qreal>(0, std::floor(typed * factor));
}

// Qt lays widths typed in pixels (columns, borders, paddings) out at the
// layout's dots per inch against a screen's 96.
qreal typedToLayout(const QTextDocument& document) {
    return document.documentLayout()->paintDevice()->logicalDpiX() / 96.0;
}

// Column widths typed in points that alone pass the table's room narrow to
// what its other columns leave with their widest stretches whole, each up
// to an even share.
void narrowColumns(const WideTable& wide, qreal toLayout, QTextTableFormat& format) {
    QList<QTextLength> typed = format.columnWidthConstraints();
    qreal given = 0;
    for (const QTextLength& length : std::as_const(typed))
        if (length.type() == QTextLength::FixedLength)
            given += std::max<qreal>(0, length.rawValue()) * toLayout;
    const qreal room = wide.room();
    if (given <= 0 || given + wide.overhead() <= room + CopyLayout::kSlack)
        return;
    const QList<WideTable::Column>& columns = wide.columns();
    qreal others = wide.overhead();
    for (qsizetype i = 0; i < columns.size(); ++i)
        if (i >= typed.size() || typed[i].type() != QTextLength::FixedLength)
            others += std::min(columns[i].most(), room / qreal(columns.size()));
    const qreal factor = std::max<qreal>(0, room - others) / given;
    for (QTextLength& length : typed)
        if (length.type() == QTextLength::FixedLength)
            length = QTextLength(QTextLength::FixedLength, narrowed(length.rawValue(), factor));
    format.setColumnWidthConstraints(typed);
}

// A table typed wider than its room: as wide as the room.
void narrowWidth(const WideTable& wide, qreal toLayout, QTextTableFormat& format) {
    const QTextLength width = format.width();
    if (width.type() == QTextLength::PercentageLength && width.rawValue() > 100)
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    else if (width.type() == QTextLength::FixedLength &&
             width.rawValue() * toLayout > wide.room() + CopyLayout::kSlack)
        format.setWidth(QTextLength(QTextLength::FixedLength, std::floor(wide.room() / toLayout)));
}

// The properties of a table and of its cells that set widths beside the
// cells' text.
constexpr QTextFormat::Property kTableInsets[] = {
    QTextFormat::FrameBorder,      QTextFormat::FramePadding,    QTextFormat::TableCellPadding,
    QTextFormat::TableCellSpacing, QTextFormat::FrameLeftMargin, QTextFormat::FrameRightMargin,
};
constexpr QTextFormat::Property kCellInsets[] = {
    QTextFormat::TableCellLeftPadding, QTextFormat::TableCellRightPadding,
    QTextFormat::TableCellLeftBorder, QTextFormat::TableCellRightBorder};

// Borders, paddings, spacing and margins that take more than half the
// table's room: all of them narrower alike, the cells' own as well; a
// border typed keeps a line's width at least, so that it still shows.
void narrowInsets(const WideTable& wide, QTextTableFormat& format, CopyEdits& edits) {
    const qreal by = wide.room() / 2 / wide.overhead();
    const auto narrowed = [by](qreal typed) {
        return std::max(std::min<qreal>(typed, 1), std::floor(typed * by));
    };
    format.setBorder(narrowed(format.border()));
    format.setPadding(narrowed(format.padding()));
    format.setCellPadding(narrowed(format.cellPadding()));
    format.setCellSpacing(narrowed(format.cellSpacing()));
    format.setLeftMargin(narrowed(format.leftMargin()));
    format.setRightMargin(narrowed(format.rightMargin()));
    QTextTable* table = wide.table();
    CopyLayout::eachCell(*table, [&](const QTextTableCell& cell) {
        QTextTableCellFormat own = cell.format().toTableCellFormat();
        for (const QTextFormat::Property side : kCellInsets)
            if (own.hasProperty(side))
                own.setProperty(side, narrowed(own.doubleProperty(side)));
        edits.setCellFormat(table, cell.row(), cell.column(), own);
    });
}

// Margins and indents round a block's lines that take more than half the
// room: narrower alike, a first line hanging back into the margin with it.
// Indents are the document's one width: the narrowest any block needs.
void narrowBlock(const QTextBlock& block, qreal room, qreal& indentFactor, CopyEdits& edits) {
    const qreal inset =
        CopyLayout::insetOf(block) + std::max<qreal>(0, block.blockFormat().textIndent());
    if (inset <= room / 2 + CopyLayout::kSlack)
        return;
    const qreal factor = std::max<qreal>(0, room / 2) / inset;
    QTextBlockFormat format = block.blockFormat();
    format.setLeftMargin(narrowed(format.leftMargin(), factor));
    format.setRightMargin(narrowed(format.rightMargin(), factor));
    const qreal indent = format.textIndent();
    format.setTextIndent(indent < 0 ? -narrowed(-indent, factor) : narrowed(indent, factor));
    edits.setBlockFormat(block, format);
    if (format.indent() > 0 || block.textList())
        indentFactor = std::min(indentFactor, factor);
}

template <typename Format, std::size_t N>
Format withoutNegative(Format format, const QTextFormat::Property (&properties)[N]) {
    for (const QTextFormat::Property property : properties)
        if (format.hasProperty(property) && format.doubleProperty(property) < 0)
            format.setProperty(property, qreal(0));
    return format;
}

bool anyNegative(const QTextDocument& document) {
    const QList<QTextFormat> formats = document.allFormats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QTextFormat& format) {
        if (format.isBlockFormat()) {
            const QTextBlockFormat block = format.toBlockFormat();
            return block.leftMargin() < 0 || block.rightMargin() < 0 || block.textIndent() < 0;
        }
        if (format.isTableFormat())
            return withoutNegative(format, kTableInsets) != format;
        return format.isTableCellFormat() && withoutNegative(format, kCellInsets) != format;
    });
}

// A block's margins no less than nothing, its first line hanging back no
// further than its left inset.
QTextBlockFormat withoutNegative(const QTextBlock& block) {
    const QTextBlockFormat typed = block.blockFormat();
    const qreal indents = CopyLayout::insetOf(block) - typed.leftMargin() - typed.rightMargin();
    QTextBlockFormat format = typed;
    format.setLeftMargin(std::max<qreal>(0, typed.leftMargin()));
    format.setRightMargin(std::max<qreal>(0, typed.rightMargin()));
    format.setTextIndent(std::max(typed.textIndent(), -(indents + format.leftMargin())));
    return format;
}

void dropNegativeIn(QTextFrame::iterator it, CopyEdits& edits) {
    CopyLayout::eachItem(
        it, [&](const QTextBlock& block) { edits.setBlockFormat(block, withoutNegative(block)); },
        [&](QTextTable* table) {
            edits.setTableFormat(table, withoutNegative(table->format(), kTableInsets));
            CopyLayout::eachCell(*table, [&](const QTextTableCell& cell) {
                edits.setCellFormat(
                    table, cell.row(), cell.column(),
                    withoutNegative(cell.format(), kCellInsets).toTableCellFormat());
                dropNegativeIn(cell.begin(), edits);
            });
        });
}
} // namespace

void TypedWidths::dropNegative(QTextDocument& document, qreal width) {
    if (!anyNegative(document))
        return;
    CopyEdits edits;
    dropNegativeIn(document.rootFrame()->begin(), edits);
    if (!edits.isEmpty())
        edits.apply(document, width);
}

void TypedWidths::find(const QTextDocument& document, const CopyRooms& rooms, CopyEdits& edits) {
    const qreal toLayout = typedToLayout(document);
    for (const auto& wide : rooms.tables()) {
        QTextTableFormat format = wide->table()->format();
        narrowWidth(*wide, toLayout, format);
        narrowColumns(*wide, toLayout, format);
        if (wide->overhead() > wide->room() / 2 + CopyLayout::kSlack)
            narrowInsets(*wide, format, edits);
        edits.setTableFormat(wide->table(), format);
    }
    qreal indentFactor = 1;
    for (const CopyRooms::Block& each : rooms.blocks())
        narrowBlock(each.block, each.room.width, indentFactor, edits);
    if (indentFactor < 1 && document.indentWidth() > 0)
        edits.setIndentWidth(std::floor(document.indentWidth() * indentFactor));
}

} // namespace brevoria
