#pragma once

#include <QColor>
#include <QHeaderView>
#include <optional>

namespace brevoria {

// Horizontal header of the styled tables: the area right of the last cell
// shows the header's own background once the table has given it one.
class StyledHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit StyledHeader(QWidget* parent = nullptr);

    // Background of the header area that no cell covers.
    void setBackground(const QColor& color);

protected:
    // The title of the section (empty without a model).
    QString sectionText(int logicalIndex) const;
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> m_background;
};

} // namespace brevoria
