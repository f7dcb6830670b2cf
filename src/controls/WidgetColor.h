#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace brevoria {

// Fixed colours of single widgets, set through their palettes.
class WidgetColor {
public:
    // One role of the widget's palette, in every colour group.
    static void set(QWidget* widget, QPalette::ColorRole role, const QColor& color);
    // An opaque background of the given colour.
    static void setBackground(QWidget* widget, const QColor& color);
};

} // namespace brevoria
