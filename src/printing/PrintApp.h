#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTextFrame;

namespace brevoria {

// Stand-alone demonstration of the pagination: a sample HTML page and its
// source, printed at once or shown in a preview window (F2).
class PrintApp : public QWidget {
    Q_OBJECT
public:
    explicit PrintApp(QWidget* parent = nullptr);

    // The HTML text shown; starts as the sample page.
    static QString htmlString;
    static QString samplePage();

    // Axes of getOffset.
    static constexpr int X_AXIS = 0;
    static constexpr int Y_AXIS = 1;
    // A laid-out frame's inset (margin, border and padding) on its left and
    // top, and the offset of its child (a block or a frame, in text order)
    // from the inside of those insets along an axis. Where the frame has no
    // such value they give 0 and write the reason to the error console.
    static int getLeftInset(const QTextFrame* view);
    static int getTopInset(const QTextFrame* view);
    static int getOffset(const QTextFrame* view, int axis, int childIndex);

    QTextEdit* editor = nullptr;
    QPlainTextEdit* editorSource = nullptr;
    QPushButton* btnPreview = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnApply = nullptr;
    QTabWidget* tab = nullptr;

private:
    void initKeyStrokes();
    void preview();
    void print();
    void showChangedSources();
};

} // namespace brevoria
