#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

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
