#pragma once

#include "controls/StyledHeader.h"

#include <QFont>
#include <optional>

namespace brevoria {

// Header of the light table: once the table has styled it, each cell is a
// two-tone grey band with an edge on the top and right, a blue bottom line
// and the centred title in the default text colour; before that the
// platform paints it.
class ColorTable1Header : public StyledHeader {
    Q_OBJECT
public:
    explicit ColorTable1Header(QWidget* parent = nullptr);

    // Switches to the band cells; the label font is the given one.
    void setBandCells(const QFont& labelFont);
    bool hasBandCells() const { return m_labelFont.has_value(); }
    std::optional<QFont> labelFont() const { return m_labelFont; }

    // One header cell, as the header paints it.
    void paintCell(QPainter& painter, const QRect& cell, const QString& text) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    std::optional<QFont> m_labelFont;
};

} // namespace brevoria
