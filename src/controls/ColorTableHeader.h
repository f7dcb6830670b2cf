#pragma once

#include "controls/MyCellRenderer.h"

#include <QHeaderView>
#include <memory>
#include <optional>

namespace brevoria {

// Horizontal header of the styled tables: paints its cells with the header
// cell renderer once the table has installed one, and the platform's
// header before that.
class ColorTableHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit ColorTableHeader(QWidget* parent = nullptr);

    void setRenderer(std::unique_ptr<MyCellRenderer> renderer);
    const MyCellRenderer* renderer() const { return m_renderer.get(); }
    // Background of the header area that no cell covers.
    void setBackground(const QColor& color);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MyCellRenderer> m_renderer;
    std::optional<QColor> m_background;
};

} // namespace brevoria
