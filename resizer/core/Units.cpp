/*
 * Turns points into whole pixels, rounding under the current floating-point mode.
 */
#include "resizer/core/Units.h"

#include <cmath>

namespace resizer {

int pixelsFromPoints(double points)
{
    return static_cast<int>(std::nearbyint(points / kPointsPerPixel));
}

} // namespace resizer
