#include "skin/core/Colour.h"
#include "skin/core/Drawing.h"
#include "skin/core/SkinBitmaps.h"

#include <utility>

namespace skin {
namespace {

constexpr int Width = 18;
constexpr int Height = 24;

// The tick, as column ranges per row of its 9 x 8 cell.
const std::pair<int, int> TickRuns[8][2] = {
    {{8, 8}, {-1, -1}},
    {{7, 8}, {-1, -1}},
    {{6, 8}, {-1, -1}},
    {{0, 1}, {5, 7}},
    {{0, 2}, {4, 6}},
    {{1, 5}, {-1, -1}},
    {{2, 4}, {-1, -1}},
    {{3, 3}, {-1, -1}},
};

void drawTick(QImage &sheet, int left, QRgb top, QRgb bottom)
{
    for (int r = 0; r < 8; ++r) {
        const QRgb colour = mixColour(top, bottom, r / 7.0);
        for (const auto &[from, to] : TickRuns[r]) {
            for (int c = from; from >= 0 && c <= to; ++c)
                sheet.setPixel(left + c, r, colour);
        }
    }
}

void drawSquare(QImage &sheet, int left, QRgb top, QRgb bottom)
{
    for (int r = 0; r < 7; ++r) {
        const QRgb colour = mixColour(top, bottom, r / 6.0);
        for (int c = 0; c < 7; ++c)
            sheet.setPixel(left + c, 9 + r, colour);
    }
}

// Half way to white, halves rounded down.
QRgb halfwayToWhite(QRgb c)
{
    return qRgb((qRed(c) + 255) / 2, (qGreen(c) + 255) / 2, (qBlue(c) + 255) / 2);
}

// The 5 x 5 dot: a green disc, darker towards the bottom, with lighter rims.
// Its corners stay key colour. `pale` washes it out for the disabled look.
void drawDot(QImage &sheet, int left, bool pale)
{
    const QRgb rows[5][5] = {
        {KeyColour, rgb(0x87CC60), rgb(0x5CBA28), rgb(0x87CC60), KeyColour},
        {rgb(0x7CC653), rgb(0x4FB119), rgb(0x4FB119), rgb(0x4FB119), rgb(0x7CC653)},
        {rgb(0x76C04D), rgb(0x47A712), rgb(0x47A712), rgb(0x47A712), rgb(0x76C04D)},
        {rgb(0x70BA47), rgb(0x3F9D0B), rgb(0x3F9D0B), rgb(0x3F9D0B), rgb(0x70BA47)},
        {KeyColour, rgb(0x78BD51), rgb(0x54A627), rgb(0x78BD51), KeyColour},
    };
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            QRgb colour = rows[r][c];
            if (pale && colour != KeyColour)
                colour = halfwayToWhite(colour);
            sheet.setPixel(left + c, 18 + r, colour);
        }
    }
}

} // namespace

QImage makeGlyphSheet()
{
    QImage sheet = makeSurface(Width, Height);
    sheet.fill(KeyColour);
    drawTick(sheet, 0, rgb(0x54B71D), rgb(0x359102));
    drawTick(sheet, 9, rgb(0xA8DA8C), rgb(0x98C77E));
    drawSquare(sheet, 1, rgb(0x51B41B), rgb(0x399606));
    drawSquare(sheet, 10, rgb(0xA6D98B), rgb(0x9AC980));
    drawDot(sheet, 2, false);
    drawDot(sheet, 11, true);
    return sheet;
}

} // namespace skin
