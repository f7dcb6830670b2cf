/*
 * Reports fixed point-based metrics: 72 dots per inch, a 2^20-dot square page, 32-bit depth and a
 * pixel ratio of 1; any other metric goes to QPaintDevice.
 */
#include "base/PointDevice.h"

#include <climits>

namespace brevoria {

int PointDevice::metric(PaintDeviceMetric metric) const {
    constexpr int side = 1 << 20;
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
        return side;
    case PdmWidthMM:
    case PdmHeightMM:
        // Millimetres from points: 1048576 × 25.4 / 72 is about 369914.3, truncated to 369914.
        return int(side * 25.4 / 72);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 72;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

} // namespace brevoria
