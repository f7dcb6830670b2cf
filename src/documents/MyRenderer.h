#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace brevoria {

// Spare cell renderer of the record grids (no grid installs it): the
// value's text on a background that alternates by row; selection and focus
// change nothing.
class MyRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static inline const QColor oddRows{238, 238, 238};
    static inline const QColor evenRows{255, 255, 255};

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // The text shown for a value: empty for a missing one.
    static QString text(const QVariant& value);
};

} // namespace brevoria
