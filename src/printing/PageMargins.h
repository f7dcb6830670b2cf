#pragma once

namespace brevoria {

// Margins of a printed page in whole points.
struct PageMargins {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

} // namespace brevoria
