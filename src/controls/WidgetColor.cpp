/*
 * Changes single palette roles by copying the widget's palette, setting one role and setting the
 * palette back, so the other roles keep their values.
 */
#include "controls/WidgetColor.h"

#include <QWidget>

namespace brevoria {

void WidgetColor::set(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette p = widget->palette();
    p.setColor(role, color);
    widget->setPalette(p);
}

void WidgetColor::setBackground(QWidget* widget, const QColor& color) {
    set(widget, QPalette::Window, color);
    widget->setAutoFillBackground(true);
}

} // namespace brevoria
