#pragma once

#include <QStyledItemDelegate>

namespace brevoria {

// Spare number renderer of the record grids (no grid installs it): the
// cell's number with two fraction digits, no grouping and no zero before
// the separator below one (0.5 as ".50"), in the locale's separator.
class DecimalFormatRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    static QString format(double value, const QLocale& locale);
};

} // namespace brevoria
