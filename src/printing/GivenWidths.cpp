#include "printing/GivenWidths.h"

#include "printing/CopyLayout.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <cmath>
#include <utility>

namespace brevoria {

namespace {
void tablesIn(QTextFrame* frame, QList<QTextTable*>& out) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child))
            out.append(table);
        tablesIn(child, out);
    }
}

// A width smaller by the factor, whole points down, never below nothing.
qreal narrowed(qreal given, qreal factor) {
    return std::max<qreal>(0, std::floor(given * factor));
}
} // namespace

bool GivenWidths::narrow(QTextDocument& document, qreal width) {
    const qreal laidOut = document.size().width();
    if (laidOut <= width + CopyLayout::kSlack || width <= 0)
        return false;
    const qreal factor = width / laidOut;
    QList<std::pair<QTextTable*, QTextTableFormat>> tables;
    QList<QTextTable*> all;
    tablesIn(document.rootFrame(), all);
    for (QTextTable* table : std::as_const(all)) {
        QTextTableFormat format = table->format();
        QList<QTextLength> constraints = format.columnWidthConstraints();
        bool changed = false;
        for (QTextLength& length : constraints)
            if (length.type() == QTextLength::FixedLength && length.rawValue() > 0) {
                length = QTextLength(QTextLength::FixedLength, narrowed(length.rawValue(), factor));
                changed = true;
            }
        if (format.width().type() == QTextLength::FixedLength && format.width().rawValue() > 0) {
            format.setWidth(
                QTextLength(QTextLength::FixedLength, narrowed(format.width().rawValue(), factor)));
            changed = true;
        }
        if (changed) {
            format.setColumnWidthConstraints(constraints);
            tables.append({table, format});
        }
    }
    QList<std::pair<int, QTextBlockFormat>> blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.leftMargin() <= 0 && format.rightMargin() <= 0 && format.textIndent() <= 0)
            continue;
        format.setLeftMargin(narrowed(format.leftMargin(), factor));
        format.setRightMargin(narrowed(format.rightMargin(), factor));
        if (format.textIndent() > 0)
            format.setTextIndent(narrowed(format.textIndent(), factor));
        blocks.append({block.position(), format});
    }
    if (tables.isEmpty() && blocks.isEmpty())
        return false;
    CopyLayout::edit(document, width, [&](QTextCursor& cursor) {
        for (const auto& [table, format] : std::as_const(tables))
            table->setFormat(format);
        for (const auto& [position, format] : std::as_const(blocks)) {
            cursor.setPosition(position);
            cursor.setBlockFormat(format);
        }
    });
    return true;
}

} // namespace brevoria
