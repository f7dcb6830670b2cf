#pragma once

#include <QRectF>
#include <QString>
#include <optional>

namespace brevoria {

// A sheet of paper in points, kept as doubles: QPageSize would round A4's
// 594.936 x 841.536 to 595 x 842.
struct Paper {
    double width = 612.0;
    double height = 792.0;
    QRectF imageable{72.0, 72.0, 468.0, 648.0};

    // Letter, with its one-inch imageable area.
    static Paper letter() { return {}; }
    // A4 only for exactly "A4"; anything else, or nothing, is Letter.
    static Paper forFormat(const std::optional<QString>& format) {
        Paper paper;
        if (format && *format == QLatin1String("A4")) {
            paper.width = 594.936;
            paper.height = 841.536;
        }
        return paper;
    }
};

} // namespace brevoria
