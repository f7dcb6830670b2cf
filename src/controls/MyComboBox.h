#pragma once

#include "controls/RoundedCornerBorder.h"

#include <QComboBox>

namespace brevoria {

// Combo box with a rounded outline. Enter, Page Up, Page Down and Tab move
// the focus on (the page keys without changing the choice); Up and Down stay
// with the list.
class MyComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit MyComboBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RoundedCornerBorder m_border;
};

} // namespace brevoria
