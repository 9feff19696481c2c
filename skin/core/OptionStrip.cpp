#include "skin/core/Colour.h"
#include "skin/core/Drawing.h"
#include "skin/core/SkinBitmaps.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace skin {
namespace {

constexpr int Size = 13;
constexpr QRgb White = rgb(0xFFFFFF);

using Ring = std::array<QRgb, 7>;

// How many key pixels each row of a circle starts and ends with.
constexpr int KeyRun[Size] = {3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3};

bool isKey(int row, int col)
{
    return col < KeyRun[row] || col >= Size - KeyRun[row];
}

// The ring follows the key outline: the flat runs of the top, bottom and
// sides take the seven ring colours; the diagonal steps are softened.
bool isRing(int row, int col)
{
    if (isKey(row, col))
        return false;
    if (row == 0 || row == Size - 1)
        return true;
    return col == KeyRun[row] || col == Size - 1 - KeyRun[row];
}

QRgb ringColour(const Ring &ring, int row, int col)
{
    if (row == 0 || row == Size - 1)
        return ring[col - 3];
    if (row >= 3 && row <= 9)
        return ring[row - 3];
    return mixColour(ring[0], ring[1], 0.5);
}

struct Circle {
    Ring ring;
    QRgb (*face)(int row, int col);
};

QRgb normalFace(int row, int)
{
    // White, shaded towards the upper ring.
    static const double shade[Size] = {0, 0.2, 0.14, 0.065, 0.03, 0.01, 0, 0, 0, 0, 0, 0, 0};
    return mixColour(White, rgb(0x83A6D2), shade[row]);
}

QRgb hotFace(int row, int col)
{
    return mixColour(rgb(0xC3EAF8), rgb(0xE1F5FD), (col + row) / 24.0);
}

QRgb pressedFace(int row, int col)
{
    return mixColour(rgb(0xADE1F5), rgb(0xD5F1FD), (col + Size - 1 - row) / 24.0);
}

QRgb disabledFace(int, int)
{
    return White;
}

// Chebyshev distance from an inner pixel to the nearest ring pixel.
int ringDistance(int row, int col)
{
    int best = Size;
    for (int r = 0; r < Size; ++r) {
        for (int c = 0; c < Size; ++c) {
            if (isRing(r, c))
                best = std::min(best, std::max(std::abs(r - row), std::abs(c - col)));
        }
    }
    return best;
}

void drawCircle(QImage &strip, int top, const Circle &circle)
{
    for (int r = 0; r < Size; ++r) {
        for (int c = 0; c < Size; ++c) {
            QRgb colour;
            if (isKey(r, c)) {
                colour = KeyColour;
            } else if (isRing(r, c)) {
                colour = ringColour(circle.ring, r, c);
            } else {
                // The face blends softly into the ring.
                const int d = ringDistance(r, c);
                const double soften = d == 1 ? 0.1 : d == 2 ? 0.02 : 0.0;
                colour = mixColour(circle.face(r, c), circle.ring[3], soften);
            }
            strip.setPixel(c, top + r, colour);
        }
    }
}

void setRow(QImage &strip, int y, const std::vector<QRgb> &colours)
{
    for (int c = 0; c < int(colours.size()); ++c)
        strip.setPixel(c, y, colours[c]);
}

} // namespace

QImage makeOptionStrip()
{
    const Ring normalRing = {rgb(0xBCCFE7), rgb(0x95B3D9), rgb(0x86A8D3), rgb(0x83A6D2), rgb(0x86A8D3),
        rgb(0x95B3D9), rgb(0xBCCFE7)};
    const Ring pressedRing = {rgb(0xA4BCDD), rgb(0x7699CA), rgb(0x678BC2), rgb(0x6489C1), rgb(0x678BC2),
        rgb(0x7699CA), rgb(0xA4BCDD)};
    const Ring disabledRing = {rgb(0xDDE7F3), rgb(0xCAD9EC), rgb(0xC2D3E9), rgb(0xC1D2E8), rgb(0xC2D3E9),
        rgb(0xCAD9EC), rgb(0xDDE7F3)};
    const Circle circles[4] = {{normalRing, normalFace}, {normalRing, hotFace}, {pressedRing, pressedFace},
        {disabledRing, disabledFace}};

    QImage strip = makeSurface(Size, 4 * Size);
    for (int s = 0; s < 4; ++s)
        drawCircle(strip, s * Size, circles[s]);

    // The normal circle's shading where the upper ring meets the sides, and
    // its middle row.
    for (int c = 1; c <= 6; ++c) {
        const QRgb colour = mixColour(rgb(0xE5EDF4), rgb(0xF7F9FB), (c - 1) / 5.0);
        strip.setPixel(c, 3, colour);
        strip.setPixel(Size - 1 - c, 3, colour);
    }
    setRow(strip, 6,
        {rgb(0x83A6D2), rgb(0xF3F7FA), rgb(0xFDFEFE), White, White, White, White, White, White, White,
            rgb(0xFDFEFE), rgb(0xF3F7FA), rgb(0x83A6D2)});
    return strip;
}

} // namespace skin
