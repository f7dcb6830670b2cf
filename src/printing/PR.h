#pragma once

#include "printing/PageMargins.h"

#include <QWidget>

class QScrollArea;
class QTextDocument;

namespace brevoria {

class ColorPanel;
class EditorPanePrinter;
class PageSetupPanel;
class jtButton;

// The print preview window of every printed document: a toolbar with Print,
// and the document's pages on the paper of the PaperFormat setting. Plain
// window, not modal, one per printed document; it deletes itself when closed
// once it shows a document.
class PR : public QWidget {
    Q_OBJECT
public:
    explicit PR(QWidget* parent = nullptr);

    // Lays the view out as pages (the preview keeps its own copy).
    virtual void AddText(const QTextDocument& view);

    // How every rendering shows its document: a new maximised preview of the
    // HTML text. Returns the window, which owns itself.
    static PR* open(const QString& html);

    EditorPanePrinter* pnlPreview = nullptr;
    PageSetupPanel* pnlPageSetupPanel = nullptr;
    jtButton* btnPrint = nullptr;
    ColorPanel* colorPanel1 = nullptr;
    ColorPanel* colorPanel2 = nullptr;
    QScrollArea* jScrollPane1 = nullptr;
    jtButton* jtButton6 = nullptr;
    QWidget* pnl = nullptr;
    // The margins handed to the preview; their bottom reads 55 afterwards.
    PageMargins margins;

private:
    void initComponents();
};

} // namespace brevoria
