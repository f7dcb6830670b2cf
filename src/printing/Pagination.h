#pragma once

#include <QList>
#include <QPainterPath>
#include <QRect>
#include <map>
#include <optional>
#include <vector>

class QPointF;
class QTextBlock;
class QTextDocument;
class QTextFrame;
class QTextLine;
class QTextTable;

namespace brevoria {

// Where the pages of a laid-out document begin and end, and which text lines
// each page draws. A page ends at the top of the highest line that would
// cross its bottom edge, so that line stands whole at the top of the next
// page. Every line belongs to the page on which its top lies and is drawn on
// that page alone; a line taller than a page fits on none and is drawn on
// none. The last page is the first that reaches the lowest drawing that
// prints: a line's text, picture or rule, or below them a border or a
// background (a box of empty lines left for a signature); so no page begins
// for what holds no drawing. And a page does not show, above its first line,
// the rest of a box whose lines stand on the page before (its bottom padding
// or border), which would stand alone at its top. The document must already
// be laid out at the printable width; nothing here changes it.
//
// Page ends come from every line near the page's bottom edge, not from hit
// tests across the page: where lines overlap (the empty line Qt keeps
// round a table lies over the table's edge), a hit test answers for one of
// them only, and a line it never answers for would be cut at the page edge.
// The lines outside tables are gathered once; a table's rows only where a
// page edge or a drawing needs them, since Qt takes tens of microseconds to
// place one table cell (bench_printing, BM_Pagination, times the page ends
// of long invoices).
class Pagination {
public:
    // A leaf view, which in Qt's layout is a text line, in document
    // coordinates: its rectangle truncated once to whole points; the whole
    // points that cover it, which the page ends use, since a page edge at a
    // whole point runs through the one exactly when it runs through the
    // other; its exact rectangle; and the y of its baseline. Its drawing may
    // reach beyond its rectangle: a list item's number or bullet stands
    // left of its first line, in the item's indent. It prints when some
    // character of it does (a picture does; blanks and line breaks do not) or
    // its block draws a rule.
    struct Leaf {
        QRect rect;
        QRect cover;
        QRectF exact;
        double baseline = 0;
        QRectF drawing;
        bool prints = false;
    };

    struct Page {
        int startY = 0;
        // Its own lines are those whose top lies from startY up to here:
        // where the next page begins or, on the last page, its bottom edge.
        int linesEnd = 0;
        // Page-local (origin at the printable area's top-left corner): the
        // band of the document the page shows, from its start (or from below
        // the end of a table whose lines stand on the page before) down to
        // linesEnd or, where one of its own lines reaches lower, to that
        // line's bottom.
        QPainterPath shape;
    };

    // width x height: the printable area.
    Pagination(const QTextDocument* document, int width, int height);

    int documentHeight() const { return m_documentHeight; }
    // The root view by its allocation, as Qt's layout has no view objects:
    // the document's laid-out area; points outside it hold no line.
    QRect rootView() const { return m_rootView; }

    // The line that the position nearest to the point lies on; none for a
    // point outside the root view.
    std::optional<Leaf> getLeafViewAtPoint(const QPoint& point) const;
    // A line's allocation: with no view tree to walk up, its block's place
    // in the document plus the line's place in the block.
    static Leaf getAllocation(const QTextBlock& block, const QTextLine& line);
    // The y at which the page that begins at start ends.
    int getEndPageY(int start) const;
    // The band a page beginning at pageStartY shows when its own lines are
    // those whose top lies above linesEnd.
    QPainterPath getPageShape(int pageStartY, int linesEnd, int width, int height) const;
    // All pages, the first beginning at 0. A printable height of 0 or less
    // gives one page, on which no line fits: it shows nothing.
    QList<Page> calculatePageInfo() const;

    // Whether the page draws the line: it is the page's own and fits on it.
    bool draws(const Page& page, const Leaf& line) const;
    // The line a text item belongs to, from its baseline origin and width
    // in document coordinates; none for text outside every line.
    std::optional<Leaf> lineOfText(const QPointF& origin, double width) const;
    // The line whose drawing holds the area (an inline picture, a
    // text background, a one-line block's background or rule); none for an
    // area no line holds.
    std::optional<Leaf> lineHolding(const QRectF& area) const;

private:
    // Lines ordered by top.
    struct Lines {
        QList<Leaf> rects;
        int tallest = 0;
        void sort();
        void around(double y, QList<Leaf>& out) const;
        // The top of the highest line reaching below y, if above best.
        double nextTop(double y, double best) const;
    };
    // Its rows stand one under the other, so the rows round a y are found by
    // bisection on the top of each row's first cell; a table with a cell
    // spanning rows has all its lines gathered at once.
    struct Table {
        QTextTable* table = nullptr;
        std::vector<double> rowTops; // NaN until needed
        std::map<int, QList<Leaf>> rowLines;
        std::optional<Lines> all;
        // The bottom of its lowest line.
        std::optional<double> linesBottom;
    };

    void gather(const QTextFrame* frame);
    // The block's lines as getAllocation gives them.
    void appendLines(const QTextBlock& block, QList<Leaf>& out) const;
    // A line of the block, whose text and layout's origin are given, in
    // document coordinates.
    static Leaf lineAt(const QTextBlock& block, const QString& text, const QTextLine& line,
                       const QPointF& origin);
    bool spansRows(const Table& table, int row) const;
    void gatherAll(Table& table) const;
    std::optional<double> rowTop(Table& table, int row) const;
    const QList<Leaf>* rowLines(Table& table, int row) const;
    // The first row whose first cell's text begins below y; none where a
    // row spans others.
    std::optional<int> rowBelow(Table& table, double y) const;
    void tableAround(Table& table, double y, QList<Leaf>& out) const;
    double tableNextTop(Table& table, double y, double best) const;
    double linesBottom(Table& table) const;
    // Whether a table whose lines all stand above y may reach below it.
    bool tableEndsBelow(double y) const;
    // Lines whose whole points reach y, and maybe a few more.
    QList<Leaf> linesAround(double y) const;
    Page page(int startY, int linesEnd) const;
    // Down to where a page beginning at startY shows the document: linesEnd,
    // or the lowest bottom of its own lines that fit on it.
    int bandEnd(int startY, int linesEnd) const;
    // From where a page beginning at startY shows the document: startY, or
    // below what the page before holds the lines of and that ends before
    // this page's first line (a box's bottom padding, a table's bottom
    // border).
    double bandTop(int startY) const;
    // The top of the highest line reaching below y; infinity for none.
    double nextLineTop(double y) const;
    // The bottom of the lowest line that prints and fits on a page; 0 for
    // none.
    int lowestPrintedLine() const;
    // Where the document's content ends: above its bottom margin, padding
    // and border.
    double contentBottom() const;
    // The bottom of the lowest border or background reaching below y; y
    // for none.
    double lowestMarkBelow(int y) const;

    const QTextDocument* m_document;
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
