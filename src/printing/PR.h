#pragma once

#include "printing/PageMargins.h"

#include <QWidget>
#include <memory>
#include <optional>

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
    ~PR() override;

    // Lays the view out as pages (the preview keeps its own copy).
    virtual void AddText(const QTextDocument& view);

    // How every rendering shows its document: a new maximised preview of the
    // HTML text. Returns the window, which owns itself. The window shows at
    // once; the pages follow once it has been painted, the text parsed and
    // laid out in steps between which the event loop runs.
    static PR* open(const QString& html);
    // Lays out at once the pages that open() left to later steps.
    void finishPages();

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
    // The preview placed in the window, of the document it is handed: a
    // copy of a view, or the parsed text itself.
    void addPreview(std::unique_ptr<QTextDocument> copy);
    // Queues the next step when the event loop is about to wait.
    void idle();
    void parseStep();
    void pagesStep();

    // The text open() has yet to parse, then the parsed text to lay out.
    std::optional<QString> m_html;
    std::unique_ptr<QTextDocument> m_view;
    bool m_stepQueued = false;
};

} // namespace brevoria
