#pragma once

#include <QString>
#include <QVariant>

class QLocale;

namespace brevoria {

// A printed table's number cell: the value's two-decimal locale text inside
// right-aligned markup. It reads as that markup wherever a text is asked for;
// its own type tells it apart from a record text, which a printed document
// escapes while this markup must stay markup.
class NumberCell {
public:
    static QVariant of(double value, const QLocale& locale);
    static bool holds(const QVariant& cell);

    QString toString() const { return markup; }

    QString markup;
};

} // namespace brevoria
