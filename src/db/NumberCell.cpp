/*
 * Wraps a number's two-decimal locale text in right-aligned markup inside a QVariant of its own
 * type, so printing can recognise such cells by type alone.
 */
#include "db/NumberCell.h"

#include "base/func.h"

#include <QMetaType>

namespace brevoria {

// The function-local static registers the QString converter once, before any cell exists, so
// asking a cell for its text yields its markup.
QVariant NumberCell::of(double value, const QLocale& locale) {
    // Once, before the first cell is asked for its text.
    static const bool readsAsText =
        QMetaType::registerConverter<NumberCell, QString>(&NumberCell::toString);
    Q_UNUSED(readsAsText);
    return QVariant::fromValue(NumberCell{QStringLiteral("<div align=\"right\">\n") +
                                          func::twoDecimals(value, locale) +
                                          QStringLiteral("</div>")});
}

bool NumberCell::holds(const QVariant& cell) {
    return cell.metaType() == QMetaType::fromType<NumberCell>();
}

} // namespace brevoria
