#include "printing/fitting/PageFit.h"

#include "printing/fitting/CopyEdits.h"
#include "printing/fitting/CopyLayout.h"
#include "printing/fitting/CopyRooms.h"
#include "printing/fitting/LargeLetters.h"
#include "printing/fitting/LargePictures.h"
#include "printing/fitting/LetterWidths.h"
#include "printing/fitting/LongStretches.h"
#include "printing/fitting/TypedWidths.h"
#include "printing/fitting/WideTable.h"

#include <QAbstractTextDocumentLayout>
#include <QLoggingCategory>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

namespace brevoria {

Q_LOGGING_CATEGORY(lcPageFit, "PageFit")

namespace {
// Each round lays the whole document out again; most documents that need
// any take one, typed widths or letters that shrink in steps a few more.
constexpr int kRounds = 8;

// Whether a line of the laid-out document is taller than it can be on a
// page.
bool tooTall(const QTextDocument& document, qreal height) {
    const qreal firstTop = CopyLayout::firstLineTop(document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            // No line's room is less than this: most lines need no place.
            if (line.textLength() == 0 ||
                line.height() <= height - 1 - firstTop - CopyLayout::kSlack)
                continue;
            const qreal top = document.documentLayout()->blockBoundingRect(block).top() + line.y();
            if (line.height() > CopyLayout::lineRoom(top, firstTop, height))
                return true;
        }
    }
    return false;
}

bool fits(const QTextDocument& document, qreal width, qreal height) {
    return document.size().width() <= width + CopyLayout::kSlack && !tooTall(document, height);
}

// A table too wide takes the column widths it was allotted.
void shareWideTables(const CopyRooms& rooms, CopyEdits& edits) {
    for (const auto& wide : rooms.tables())
        if (const QTextTableFormat format = wide->shared(); format != wide->table()->format())
            edits.setTableFormat(wide->table(), format);
}
} // namespace

void PageFit::layOut(QTextDocument& document, qreal width, qreal height) {
    document.setTextWidth(std::max<qreal>(0, width));
    if (width <= 0 || height <= 0)
        return;
    LargePictures::makeUsable(document, width);
    LetterWidths letters(document);
    int round = 0;
    for (; round < kRounds && !fits(document, width, height); ++round) {
        const CopyRooms rooms(document, width, letters);
        CopyEdits edits;
        TypedWidths::find(document, rooms, edits);
        if (edits.isEmpty()) {
            LargePictures::find(document, rooms, height, edits);
            LargeLetters::find(document, rooms, height, letters, edits);
        }
        if (edits.isEmpty()) {
            shareWideTables(rooms, edits);
            LongStretches::find(rooms, letters, edits);
        }
        if (edits.isEmpty())
            break;
        edits.apply(document, width);
    }
    if (document.size().width() > width + CopyLayout::kSlack)
        qCWarning(lcPageFit).noquote()
            << QStringLiteral("The document stays %1 points wider than the page after %2 rounds")
                   .arg(document.size().width() - width, 0, 'f', 1)
                   .arg(round);
}

} // namespace brevoria
