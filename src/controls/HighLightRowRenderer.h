#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

namespace brevoria {

// List item renderer that leaves every item to the given renderer, except
// the first: when the given renderer draws items as text labels (a styled
// item delegate), the first item's text is centred and shows no focus mark.
class HighLightRowRenderer : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The given renderer stays with its owner.
    explicit HighLightRowRenderer(QAbstractItemDelegate* renderer, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPointer<QAbstractItemDelegate> delegate;
};

} // namespace brevoria
