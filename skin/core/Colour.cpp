/*
 * Mixes two colours per channel and reads a colour off a piecewise-linear gradient through sorted
 * stops.
 */
#include "skin/core/Colour.h"

#include <cmath>

namespace skin {

QRgb mixColour(QRgb a, QRgb b, double t)
{
    // Each channel is rounded with lround. Alpha is not mixed: qRgb makes the result opaque.
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return qRgb(channel(qRed(a), qRed(b)), channel(qGreen(a), qGreen(b)), channel(qBlue(a), qBlue(b)));
}

QRgb gradientAt(const ColourStop *stops, int count, int pos)
{
    // Needs count of at least 1. A pos equal to a later stop gives t = 1 and so that stop's colour
    // exactly.
    if (pos <= stops[0].pos)
        return stops[0].colour;
    for (int i = 1; i < count; ++i) {
        if (pos <= stops[i].pos) {
            const ColourStop &from = stops[i - 1];
            const ColourStop &to = stops[i];
            return mixColour(from.colour, to.colour, double(pos - from.pos) / (to.pos - from.pos));
        }
    }
    return stops[count - 1].colour;
}

} // namespace skin
