#include "controls/MyComboBox.h"

#include "controls/FocusKeys.h"

#include <QKeyEvent>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace brevoria {

MyComboBox::MyComboBox(QWidget* parent) : QComboBox(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
}

void MyComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The rounded border stands in for the platform's frame: the box's
    // content is drawn inside the border's insets.
    option.rect = rect().marginsRemoved(m_border.getBorderInsets(this));
    option.frame = false;
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    m_border.paintBorder(this, painter, 0, 0, width(), height());
}

void MyComboBox::keyPressEvent(QKeyEvent* event) {
    QComboBox::keyPressEvent(event);
    FocusKeys::apply(event, this, false, [this](bool next) { return focusNextPrevChild(next); });
}

} // namespace brevoria
