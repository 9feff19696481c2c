/*
 * Builds the 9 x 20 header strip that HeaderPainter slices: three 3-pixel faces side by side for
 * normal, hot and pressed, with each column a vertical gradient.
 */
#include "skin/core/Colour.h"
#include "skin/core/Drawing.h"
#include "skin/core/SkinBitmaps.h"

namespace skin {
namespace {

constexpr int Width = 9;
constexpr int Height = 20;

// Each column of the three faces as a gradient through fixed rows; row 19,
// the bottom line, is drawn separately.
const ColourStop NormalLeft[] = {{0, rgb(0xEAF5FE)}, {9, rgb(0xEDF5FB)}, {18, rgb(0xD3E5F6)}};
// Column 1 is the one paintHeader stretches as the header background; column 2, the separator,
// darkens at rows 9 and 10.
const ColourStop NormalFace[] = {{0, rgb(0xEAF5FE)}, {9, rgb(0xD3E5F6)}};
const ColourStop NormalSeparator[]
    = {{0, rgb(0xEAF5FE)}, {9, rgb(0x7AB0D9)}, {10, rgb(0x7AB0D9)}, {18, rgb(0xD3E5F6)}};
// Each hot and pressed face is a left edge, a middle and a right edge; the right edge's dark stops
// at rows 9 and 10 stand where the normal face has its separator.
const ColourStop HotLeft[]
    = {{0, rgb(0xBDE6FD)}, {5, rgb(0x5EC2FA)}, {17, rgb(0x5EC2FA)}, {18, rgb(0x73CCFB)}};
const ColourStop HotFace[]
    = {{0, rgb(0xD3EEFE)}, {9, rgb(0xAFE1FD)}, {17, rgb(0xACE0FD)}, {18, rgb(0xA8DDFC)}};
const ColourStop HotRight[]
    = {{0, rgb(0xBDE6FD)}, {9, rgb(0x4BA2DB)}, {10, rgb(0x4BA2DB)}, {18, rgb(0x73CCFB)}};
const ColourStop PressedLeft[]
    = {{0, rgb(0x97D7FB)}, {3, rgb(0x5EC2FA)}, {12, rgb(0x5EC2FA)}, {18, rgb(0xA8E3FD)}};
const ColourStop PressedFace[]
    = {{0, rgb(0x97D7FB)}, {1, rgb(0x9FDCFF)}, {9, rgb(0xB0E7FF)}, {16, rgb(0xC8F2FF)}};
const ColourStop PressedRight[]
    = {{0, rgb(0x97D7FB)}, {9, rgb(0x4BA2DB)}, {10, rgb(0x4BA2DB)}, {18, rgb(0xA8E3FD)}};

} // namespace

QImage makeHeaderStrip()
{
    struct Column {
        const ColourStop *stops;
        int count;
    };
    // Each count matches the length of its stop array above, since gradientAt receives the pointer
    // and the count.
    const Column columns[Width] = {
        {NormalLeft, 3},
        {NormalFace, 2},
        {NormalSeparator, 4},
        {HotLeft, 4},
        {HotFace, 4},
        {HotRight, 4},
        {PressedLeft, 4},
        {PressedFace, 4},
        {PressedRight, 4},
    };
    QImage strip = makeSurface(Width, Height);
    for (int c = 0; c < Width; ++c) {
        // Rows 0 to 18 come from the gradients; row 19 is one fixed colour across every column,
        // the bottom line.
        for (int r = 0; r < Height - 1; ++r)
            strip.setPixel(c, r, gradientAt(columns[c].stops, columns[c].count, r));
        strip.setPixel(c, Height - 1, rgb(0xC0DAF2));
    }
    return strip;
}

} // namespace skin
