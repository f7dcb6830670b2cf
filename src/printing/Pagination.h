#pragma once

#include <QList>
#include <QPainterPath>
#include <QRect>
#include <map>
#include <optional>
#include <vector>

class QTextBlock;
class QTextDocument;
class QTextFrame;
class QTextLine;
class QTextTable;

namespace brevoria {

// Where the pages of a laid-out document begin and end, and which lines each
// page leaves out because they cross its top or bottom edge. A page ends at
// the top of a line that would cross its bottom edge, so that line stands
// whole at the top of the next page. The document must already be laid out
// at the printable width; nothing here changes it.
//
// The page ends and shapes come from the lines each probe line crosses: the
// lines outside tables are gathered once, a table's rows where a probe needs
// them, and each is confirmed by a few hit tests. The plain form, a hit test
// at every x across the page, gives the same results and stays only as the
// fallback for a line those few hit tests do not confirm. bench_printing
// measured the gain on its invoice of 500 and 2,000 lines: page ends and
// shapes alone (BM_Pagination) 2 ms against 189 ms and 8 ms against
// 1,075 ms; the whole wait for the preview (BM_OpenPreview) 258 ms against
// 400 ms and 987 ms against 1,918 ms.
class Pagination {
public:
    struct Page {
        int startY = 0;
        int endY = 0;
        // Page-local (origin at the printable area's top-left corner): the
        // printable area less each line it cuts out, from the line's exact
        // top to its exact bottom, since the line above or below it may end
        // or begin within the same whole point.
        QPainterPath shape;
        // Document y between which the page's band holds none of the lines it
        // cuts out at its top and bottom (startY and startY + height when it
        // cuts none), and none either of those that reach across its edges
        // by less than a point.
        double cutTop = 0;
        double cutBottom = 0;
        double clearTop = 0;
        double clearBottom = 0;
    };

    // pageWidth: the sheet's width (the page-end probes run across all of
    // it); width x height: the printable area.
    Pagination(const QTextDocument* document, int pageWidth, int width, int height);

    int documentHeight() const { return m_documentHeight; }
    // The root view by its allocation, as Qt's layout has no view objects:
    // the document's laid-out area; points outside it hold no line.
    QRect rootView() const { return m_rootView; }

    // A leaf view, which in Qt's layout is a text line, in document
    // coordinates: its rectangle truncated once to whole points; the whole
    // points that cover it, which the page ends and the crossing tests use,
    // since a page edge at a whole point runs through the one exactly when
    // it runs through the other; and its exact rectangle.
    struct Leaf {
        QRect rect;
        QRect cover;
        QRectF exact;
        bool operator==(const Leaf& other) const { return rect == other.rect; }
        // What a page leaves out of it: across its whole points, from its
        // exact top to its exact bottom.
        QRectF cutOut() const {
            return QRectF(cover.x(), exact.y(), cover.width(), exact.height());
        }
    };

    // The line that the position nearest to the point lies on; none for a
    // point outside the root view.
    std::optional<Leaf> getLeafViewAtPoint(const QPoint& point) const;
    // A line's allocation: with no view tree to walk up, its block's place
    // in the document plus the line's place in the block.
    static Leaf getAllocation(const QTextBlock& block, const QTextLine& line);
    // The y at which the page that begins at start ends.
    int getEndPageY(int start) const;
    // The page's printable area less every line crossing its top or bottom.
    QPainterPath getPageShape(int pageStartY, int width, int height) const;
    // All pages, the first beginning at 0. A printable height of 0 or less
    // gives one page holding the whole document.
    QList<Page> calculatePageInfo() const;

private:
    // Lines ordered by top.
    struct Lines {
        QList<Leaf> rects;
        int tallest = 0;
        void sort();
        void crossing(int edge, QList<Leaf>& out) const;
    };
    // Its rows stand one under the other, so the rows an edge runs through
    // are found by bisection on the top of each row's first cell; a table
    // with a cell spanning rows has all its lines gathered at once.
    struct Table {
        const QTextTable* table = nullptr;
        std::vector<double> rowTops; // NaN until needed
        std::map<int, QList<Leaf>> rowLines;
        std::optional<Lines> all;
    };

    void gather(const QTextFrame* frame);
    // Lines crossing the edge or a point above or below it, unconfirmed.
    void linesNear(int edge, QList<Leaf>& out) const;
    // The block's lines as getAllocation gives them.
    void appendLines(const QTextBlock& block, QList<Leaf>& out) const;
    bool spansRows(const Table& table, int row) const;
    void gatherAll(Table& table) const;
    std::optional<double> rowTop(Table& table, int row) const;
    const QList<Leaf>* rowLines(Table& table, int row) const;
    void tableCrossing(Table& table, int edge, QList<Leaf>& out) const;
    // The lines whose rectangle the edge runs through (strictly inside), each
    // confirmed by a hit test at x in [1, xLimit - 1] and y = edge; none when
    // a line cannot be confirmed.
    std::optional<QList<Leaf>> crossingLines(int edge, int xLimit) const;
    // The lines crossing the edge, by the fast pass where it can confirm
    // them, else by the per-x scan.
    QList<Leaf> cutLines(int edge, int width) const;
    // The per-x scan: the page end found by moving the probe up to each line
    // it meets, and the distinct lines it meets crossing the edge.
    int scanEndPageY(int start) const;
    QList<Leaf> scanCrossing(int edge, int width) const;
    // A page from its start: its shape and the band between its cut lines.
    Page cut(int pageStartY, int width, int height) const;

    const QTextDocument* m_document;
    int m_pageWidth;
    int m_width;
    int m_height;
    int m_documentHeight;
    QRect m_rootView;
    // Lines outside tables.
    Lines m_lines;
    // Tables outside tables (one inside a cell belongs to that cell's lines).
    mutable std::vector<Table> m_tables;
};

} // namespace brevoria
