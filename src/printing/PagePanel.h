#pragma once

#include "printing/Pagination.h"

#include <QWidget>

class QLabel;

namespace brevoria {

class EditorPanePrinter;

// One sheet of the preview: the paper, and inside its margins the inner
// page that shows the page's band of the document.
class PagePanel : public QWidget {
    Q_OBJECT
public:
    PagePanel(EditorPanePrinter* owner, const Pagination::Page& band);

    // Where the page's band of the document begins, its shape, and which
    // lines it draws.
    const Pagination::Page band;
    int pageStartY() const { return band.startY; }
    const QPainterPath& pageShape() const { return band.shape; }
    bool isPrinting = false;

    QWidget* innerPage() const { return m_innerPage; }
    // The "Page:i of n" label in the bottom margin, if page numbers are on.
    QLabel* pageNumberLabel() const { return m_label; }
    void setPageNumberLabel(QLabel* label) { m_label = label; }
    EditorPanePrinter* owner() const { return m_owner; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    EditorPanePrinter* m_owner;
    QWidget* m_innerPage;
    QLabel* m_label = nullptr;
};

} // namespace brevoria
