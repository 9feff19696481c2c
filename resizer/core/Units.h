#pragma once

namespace resizer {

// The resizer's windows measure in points; the screen is taken as 96 pixels
// per inch, so one pixel is three quarters of a point.
constexpr double kPointsPerPixel = 0.75;

inline double pointsFromPixels(double pixels)
{
    return pixels * kPointsPerPixel;
}
int pixelsFromPoints(double points);

} // namespace resizer
