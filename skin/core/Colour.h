#pragma once

#include <QRgb>

namespace skin {

// Magenta marks the pixels a colour-keyed copy leaves alone.
inline constexpr QRgb KeyColour = 0xFFFF00FF;

// An opaque colour from its #RRGGBB value.
constexpr QRgb rgb(unsigned value)
{
    return 0xFF000000u | (value & 0xFFFFFFu);
}

// The colour a fraction t (0..1) of the way from a to b, rounded per channel.
QRgb mixColour(QRgb a, QRgb b, double t);

// The colour at position pos on a line through the given anchor points
// (positions ascending); before the first and after the last anchor the end
// colours hold.
struct ColourStop {
    int pos;
    QRgb colour;
};
QRgb gradientAt(const ColourStop *stops, int count, int pos);

template <int N> QRgb gradientAt(const ColourStop (&stops)[N], int pos)
{
    return gradientAt(stops, N, pos);
}

} // namespace skin
