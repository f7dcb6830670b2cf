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
#include <cmath>

namespace brevoria {

Q_LOGGING_CATEGORY(lcPageFit, "PageFit")

namespace {
// Each round lays the whole document out again; most documents that need
// any take one, typed widths or letters that shrink in steps a few more.
constexpr int kRounds = 8;

// Whether a line of the laid-out document is taller than it can be on a
// page.
bool tooTall(const QTextDocument& document, qreal height) {
    bool tall = false;
    CopyLayout::eachTallLine(document, height,
                             [&](const QTextBlock&, const QTextLine&, qreal) { tall = true; });
    return tall;
}

// Whether the shares move a column of the room by more than the slack: a
// column whose content cannot give way is laid out wider than its share,
// which would otherwise creep up by a little each round.
bool movesAColumn(const QTextTableFormat& shares, const QTextTableFormat& laid, qreal room) {
    const QList<QTextLength> now = laid.columnWidthConstraints();
    const QList<QTextLength> next = shares.columnWidthConstraints();
    if (shares.width() != laid.width() || now.size() != next.size())
        return true;
    for (qsizetype i = 0; i < next.size(); ++i) {
        const bool shared = now[i].type() == QTextLength::PercentageLength &&
                            next[i].type() == QTextLength::PercentageLength;
        if (shared
                ? std::abs(next[i].rawValue() - now[i].rawValue()) * room / 100 > CopyLayout::kSlack
                : next[i] != now[i])
            return true;
    }
    return false;
}

// A table too wide takes the column widths it was allotted.
void shareWideTables(const CopyRooms& rooms, CopyEdits& edits) {
    for (const auto& wide : rooms.tables())
        if (const QTextTableFormat shares = wide->shared();
            movesAColumn(shares, wide->table()->format(), wide->room()))
            edits.setTableFormat(wide->table(), shares);
}

// The changes of a round: the first step's that finds any. Typed widths
// make the room of all else; pictures and letters, once they fit, the room
// the columns' widths and the words are worked out in.
CopyEdits changesOf(const QTextDocument& document, const CopyRooms& rooms, qreal height,
                    LetterWidths& letters) {
    CopyEdits edits;
    TypedWidths::find(document, rooms, edits);
    if (!edits.isEmpty())
        return edits;
    LargePictures::find(document, rooms, height, edits);
    LargeLetters::find(document, rooms, height, letters, edits);
    if (!edits.isEmpty())
        return edits;
    shareWideTables(rooms, edits);
    LongStretches::find(rooms, letters, edits);
    return edits;
}
} // namespace

void PageFit::layOut(QTextDocument& document, qreal width, qreal height) {
    document.setTextWidth(std::max<qreal>(0, width));
    if (width <= 0 || height <= 0)
        return;
    LargePictures::makeUsable(document, width);
    TypedWidths::dropNegative(document, width);
    LetterWidths letters(document);
    for (int round = 0;; ++round) {
        const CopyRooms rooms(document, width, letters);
        const bool wide =
            document.size().width() > width + CopyLayout::kSlack || !rooms.tables().empty();
        if (!wide && !tooTall(document, height))
            return;
        CopyEdits edits;
        if (round < kRounds)
            edits = changesOf(document, rooms, height, letters);
        if (edits.isEmpty()) {
            if (wide)
                qCWarning(lcPageFit).noquote()
                    << QStringLiteral("Not everything fits the page after %1 rounds: the "
                                      "document is %2 points wide, the page %3")
                           .arg(round)
                           .arg(document.size().width(), 0, 'f', 1)
                           .arg(width, 0, 'f', 1);
            return;
        }
        edits.apply(document, width);
    }
}

} // namespace brevoria
