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

QSize MyComboBox::sizeHint() const {
    // The border's insets come on top of what the box needs for its text.
    return QComboBox::sizeHint().grownBy(m_border.getBorderInsets(this));
}

QSize MyComboBox::minimumSizeHint() const {
    return QComboBox::minimumSizeHint().grownBy(m_border.getBorderInsets(this));
}

void MyComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The rounded border stands in for the platform's frame: inside its
    // insets go only the arrow and the text, no platform button face.
    option.rect = rect().marginsRemoved(m_border.getBorderInsets(this));
    option.frame = false;
    QStyleOption arrow(option);
    arrow.rect =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    arrow.state &= ~(QStyle::State_Sunken | QStyle::State_HasFocus);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    m_border.paintBorder(this, painter, 0, 0, width(), height());
}

void MyComboBox::keyPressEvent(QKeyEvent* event) {
    // Page Up and Page Down only move on: moving on must not change the choice.
    const bool pageKey = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
    if (!pageKey)
        QComboBox::keyPressEvent(event);
    FocusKeys::apply(event, this, false, [this](bool next) { return focusNextPrevChild(next); });
}

} // namespace brevoria
