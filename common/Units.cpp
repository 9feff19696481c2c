#include "common/Units.h"

#include <cfenv>
#include <cmath>

namespace common {

int roundHalfEven(double value)
{
    // The default rounding mode already sends halves to the even neighbour;
    // set it anyway so a library that changed it cannot shift a layout.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value);
    std::fesetround(saved);
    return static_cast<int>(rounded);
}

int pixelsFromUnits(int units)
{
    return roundHalfEven(pixelsFromUnitsExact(units));
}

QRect pixelsFromUnits(const QRect &units)
{
    return QRect(pixelsFromUnits(units.x()), pixelsFromUnits(units.y()), pixelsFromUnits(units.width()),
        pixelsFromUnits(units.height()));
}

QSize pixelsFromUnits(const QSize &units)
{
    return QSize(pixelsFromUnits(units.width()), pixelsFromUnits(units.height()));
}

int pixelsFromPoints(double points)
{
    return roundHalfEven(points / kPointsPerPixel);
}

} // namespace common
