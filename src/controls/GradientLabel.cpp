/*
 * Builds the label with its two kept colours: the text-less constructor takes them from the
 * platform colour set, the other from its arguments.
 */
#include "controls/GradientLabel.h"

#include "controls/PlatformColors.h"

namespace brevoria {

GradientLabel::GradientLabel(QWidget* parent)
    : QLabel(parent), start(PlatformColors::gradientLabelStart),
      end(PlatformColors::gradientLabelEnd) {}

GradientLabel::GradientLabel(const QString& text, const QColor& startColor, const QColor& endColor,
                             QWidget* parent)
    : QLabel(text, parent), start(startColor), end(endColor) {}

} // namespace brevoria
