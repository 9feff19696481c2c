#pragma once

#include <QRect>

namespace common {

// Wherever a fractional number becomes a whole one, halves go to the even
// neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2): the one rounding rule of the
// suite's layouts, selections and previews.
int roundHalfEven(double value);

// Form layouts are given in units of 1/1440 inch; the screen is taken as 96
// pixels per inch, so 15 units make one pixel.
constexpr int kUnitsPerPixel = 15;

constexpr double pixelsFromUnitsExact(double units)
{
    return units / kUnitsPerPixel;
}
// Rounded by the rule above.
int pixelsFromUnits(int units);
QRect pixelsFromUnits(const QRect &units);
QSize pixelsFromUnits(const QSize &units);

// Some windows measure in points (1/72 inch): at 96 pixels per inch one pixel
// is three quarters of a point.
constexpr double kPointsPerPixel = 0.75;

constexpr double pointsFromPixels(double pixels)
{
    return pixels * kPointsPerPixel;
}
// Rounded by the rule above.
int pixelsFromPoints(double points);

} // namespace common
