#pragma once

#include <QColor>
#include <QWidget>

namespace brevoria {

// A plain panel framed by a solid line of a given width and colour that
// reports a click of any mouse button (press and release on the panel).
class LinePanel : public QWidget {
    Q_OBJECT
public:
    LinePanel(const QColor& lineColor, int lineWidth, QWidget* parent = nullptr);

    // The background colour (the panel is opaque).
    void setColor(const QColor& color);
    QColor color() const;

signals:
    void clicked(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor lineColor;
    int lineWidth;
    Qt::MouseButtons pressed;
};

} // namespace brevoria
