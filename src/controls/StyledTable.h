#pragma once

#include <QAbstractItemDelegate>
#include <QColor>
#include <QObject>
#include <functional>

class QAbstractItemModel;
class QAbstractScrollArea;
class QFont;
class QModelIndex;
class QPainter;
class QStyle;
class QStyleOptionViewItem;
class QTableView;

namespace brevoria {

class StyledHeader;

// What the styled grids have in common, whatever their look: one whole row
// selected that cannot be cleared, a selection colour that does not fade,
// paint-only cell renderers on the named columns, the thumb-only scroll
// bars of the pane around them.
class StyledTable {
public:
    using IsRenderer = std::function<bool(QAbstractItemDelegate*)>;
    using MakeRenderer = std::function<QAbstractItemDelegate*()>;

    // Any renderer of the given class, or only its column renderers.
    template <class Renderer> static IsRenderer anyOf() {
        return [](QAbstractItemDelegate* d) { return qobject_cast<Renderer*>(d) != nullptr; };
    }
    template <class Renderer> static IsRenderer columnsOf() {
        return [](QAbstractItemDelegate* d) {
            auto* renderer = qobject_cast<Renderer*>(d);
            return renderer && renderer->kind() == Renderer::Kind::Column;
        };
    }

    // Whole-row single selection, forced once the table has a model, in a
    // colour that stays when the table loses the focus.
    static void setUpSelection(QTableView* table, const QColor& selection);
    // Gives the table the model; a new model gets a forced selection that
    // keeps the selected row index. False when the table had that model.
    static bool replaceModel(QTableView* table, QAbstractItemModel* model);
    // Calls drop whenever the table's model, if a plain one, is renewed
    // (its columns then count as new ones); the call for the previous
    // model goes.
    static void followRenewals(QTableView* table, QMetaObject::Connection& renewal,
                               std::function<void()> drop);
    // The model row that is selected, -1 when none is.
    static int selectedRow(const QTableView* table);

    // One renderer on the first shown column of each title (a column with
    // an editor of its own keeps it); renderers it replaces are deleted.
    // Raises renderedColumns above the last column given one. False when
    // no column is shown.
    static bool installColumnRenderers(QTableView* table, const IsRenderer& isRenderer,
                                       const MakeRenderer& make, int& renderedColumns);
    // Takes the column renderers off the columns below renderedColumns.
    static void dropColumnRenderers(QTableView* table, const IsRenderer& isColumnRenderer,
                                    int& renderedColumns);
    // The table's default renderer; the one it had goes when the table owns it.
    static void replaceDefaultRenderer(QTableView* table, QAbstractItemDelegate* renderer);

    // Background and text colour of the header's area and its font.
    static void styleHeader(StyledHeader* header, const QColor& background, const QColor& text,
                            const QFont& font);
    // The thumb-only bars of a scroll pane in the given style.
    static void styleScrollPane(QAbstractScrollArea* pane, QStyle* style);
    // The scroll pane the table sits in as the pane's widget, if any.
    static QAbstractScrollArea* enclosingPane(const QTableView* table);

    // One cell as the renderers paint it: the background, the display text
    // (elided, in the model's alignment) inside the platform's no-focus
    // border, or padded 4 left and right with the focus frame.
    static void paintCell(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index, const QColor& background,
                          const QColor& foreground, bool padded);
};

} // namespace brevoria
