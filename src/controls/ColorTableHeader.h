#pragma once

#include "controls/MyCellRenderer.h"
#include "controls/StyledHeader.h"

#include <memory>

namespace brevoria {

// Horizontal header of the styled tables: paints its cells with the header
// cell renderer once the table has installed one, and the platform's
// header before that.
class ColorTableHeader : public StyledHeader {
    Q_OBJECT
public:
    explicit ColorTableHeader(QWidget* parent = nullptr);

    void setRenderer(std::unique_ptr<MyCellRenderer> renderer);
    const MyCellRenderer* renderer() const { return m_renderer.get(); }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    std::unique_ptr<MyCellRenderer> m_renderer;
};

} // namespace brevoria
