#pragma once

#include "printing/Pagination.h"

#include <QPainterPath>
#include <QWidget>

class QLabel;

namespace brevoria {

class EditorPanePrinter;

// One sheet of the preview: the paper, and inside its margins the inner
// page that shows the page's band of the document.
class PagePanel : public QWidget {
    Q_OBJECT
public:
    PagePanel(EditorPanePrinter* owner, int pageStartY, int pageEndY,
              const QPainterPath& pageShape);

    int pageStartY = 0;
    // Where the next page's band begins; kept, drawing does not use it.
    int pageEndY = 0;
    QPainterPath pageShape;
    // Where the page's band lies and which lines it draws.
    Pagination::Page band;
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
