#include "skin/core/Colour.h"
#include "skin/core/Drawing.h"
#include "skin/core/SkinBitmaps.h"

namespace skin {
namespace {

constexpr int Width = 15;
constexpr int Height = 18;
constexpr QRgb Border = rgb(0x4EA0D1);

// The hot face brightens towards the top; its centre column carries a
// stronger tint. The pressed face runs the other way.
const ColourStop HotSide[]
    = {{0, rgb(0xE8F9FF)}, {1, rgb(0xE6F8FE)}, {9, rgb(0xD3EDF9)}, {17, rgb(0xC0E1F3)}};
const ColourStop HotCentre[]
    = {{0, rgb(0xE8F9FF)}, {1, rgb(0xC1EEFD)}, {9, rgb(0x91D1EF)}, {16, rgb(0x65B8E3)}, {17, rgb(0xC0E1F3)}};
const ColourStop PressedSide[]
    = {{0, rgb(0xBEE1F3)}, {1, rgb(0xC0E1F3)}, {9, rgb(0xD3EDF9)}, {16, rgb(0xE4F6FD)}, {17, rgb(0xE6F8FE)}};
const ColourStop PressedCentre[]
    = {{0, rgb(0xBEE1F3)}, {1, rgb(0x61B5E2)}, {9, rgb(0x91D1EF)}, {16, rgb(0xBCEBFC)}, {17, rgb(0xE6F8FE)}};

void drawArrow(QImage &image, int top, QRgb colour)
{
    // A downward triangle 7, 5, 3 and 1 pixels wide, centred in columns 8-14.
    for (int r = 0; r < 4; ++r) {
        for (int c = 8 + r; c <= 14 - r; ++c)
            image.setPixel(c, top + r, colour);
    }
}

} // namespace

QImage makeComboStrip()
{
    QImage strip = makeSurface(Width, Height);
    for (int r = 0; r < Height; ++r) {
        const QRgb hotSide = gradientAt(HotSide, r);
        const QRgb pressedSide = gradientAt(PressedSide, r);
        const QRgb row[8] = {Border, hotSide, gradientAt(HotCentre, r), hotSide, Border, pressedSide,
            gradientAt(PressedCentre, r), pressedSide};
        for (int c = 0; c < 8; ++c)
            strip.setPixel(c, r, row[c]);
        for (int c = 8; c < Width; ++c)
            strip.setPixel(c, r, KeyColour);
    }
    drawArrow(strip, 0, rgb(0x19555F));
    drawArrow(strip, 4, rgb(0x84A5AC));
    return strip;
}

} // namespace skin
