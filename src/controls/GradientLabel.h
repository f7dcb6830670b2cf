#pragma once

#include <QColor>
#include <QLabel>

namespace brevoria {

// A label that carries a start and an end colour. It paints as a plain
// label: the two colours are kept, not drawn.
class GradientLabel : public QLabel {
    Q_OBJECT
public:
    explicit GradientLabel(QWidget* parent = nullptr);
    GradientLabel(const QString& text, const QColor& start, const QColor& end,
                  QWidget* parent = nullptr);

    QColor getStart() const { return start; }
    QColor getEnd() const { return end; }

private:
    QColor start;
    QColor end;
};

} // namespace brevoria
