#pragma once

#include <QWidget>

class QPushButton;
class QScrollArea;
class QTextDocument;

namespace brevoria {

class EditorPanePrinter;
class PageSetupPanel;

// The demo's preview window (a plain window despite its name): the pages of
// a document on Letter with quarter-inch margins and a print button.
class PreviewDialog : public QWidget {
    Q_OBJECT
public:
    // The owner is not used: the window stands on its own.
    PreviewDialog(QWidget* owner, const QTextDocument& view);

    EditorPanePrinter* pnlPreview = nullptr;
    PageSetupPanel* pnlPageSetupPanel = nullptr;
    QPushButton* btnPrint = nullptr;

private:
    void initListeners();
    // Lays the preview out again on the page setup's paper and margins.
    void apply();

    QScrollArea* scroll = nullptr;
};

} // namespace brevoria
