#pragma once

#include <QPaintDevice>

namespace brevoria {

// A paint device measured in points, as the documents are laid out: 72 dots
// per inch, one dot per device pixel, and room for any document. For
// devices that take a drawing to pass it on or keep it, not to show it.
class PointDevice : public QPaintDevice {
protected:
    int metric(PaintDeviceMetric metric) const override;
};

} // namespace brevoria
