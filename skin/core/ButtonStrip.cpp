/*
 * Builds the button strip image in code: four seven-column frames of FrameRows rows each, stacked
 * vertically as normal, hot, pressed and disabled. The normal frame comes from fixed rows with
 * per-column gradients between them. Each other frame is derived from the normal one through a
 * StateLook, which gives its border, an optional corner colour, and the top and bottom colours of
 * its edge and face columns. Its top three and bottom three rows are recoloured from the normal
 * frame's, so their shading carries over.
 */
#include "skin/core/Colour.h"
#include "skin/core/Drawing.h"
#include "skin/core/SkinBitmaps.h"

#include <algorithm>
#include <array>

namespace skin {
namespace {

using Row = std::array<QRgb, 7>;

constexpr int FrameRows = ButtonFrameHeight;

// The normal frame, row by row where its look is fixed; the rows between are
// a straight gradient.
const Row NormalRow0 = {
    rgb(0xBFE1F9), rgb(0x6BB3E3), rgb(0x2C97D8), rgb(0x1B8FD5), rgb(0x2C97D8), rgb(0x6BB3E3), rgb(0xBFE1F9)};
const Row NormalRow1 = {
    rgb(0x69B2E2), rgb(0x7EC0E7), rgb(0xE7F3FB), rgb(0xFFFFFF), rgb(0xE7F3FB), rgb(0x7EC0E7), rgb(0x69B2E2)};
const Row NormalRow2 = {
    rgb(0x2995D7), rgb(0xECF6FC), rgb(0xFFFFFF), rgb(0xFFFFFF), rgb(0xFFFFFF), rgb(0xECF6FC), rgb(0x2995D7)};
const Row NormalRow3 = {
    rgb(0x1B8FD5), rgb(0xF5FAFD), rgb(0xF1F8FC), rgb(0xF1F8FC), rgb(0xF1F8FC), rgb(0xF5FAFD), rgb(0x1B8FD5)};
const Row NormalRow10 = {
    rgb(0x1B8FD5), rgb(0xE3F0FB), rgb(0xD7EAF9), rgb(0xD7EAF9), rgb(0xD7EAF9), rgb(0xE3F0FB), rgb(0x1B8FD5)};
const Row NormalRow17 = {
    rgb(0x1B8FD5), rgb(0xC9DEF0), rgb(0xB1D0EA), rgb(0xB1D0EA), rgb(0xB1D0EA), rgb(0xC9DEF0), rgb(0x1B8FD5)};
const Row NormalRow18 = {
    rgb(0x2895D7), rgb(0xBAD7EE), rgb(0xBBD6EC), rgb(0xB0CFE9), rgb(0xBBD5EC), rgb(0xBAD7EE), rgb(0x2895D7)};
const Row NormalRow19 = {
    rgb(0x64B0E2), rgb(0x68B2E1), rgb(0xBBD8EE), rgb(0xCCE0F1), rgb(0xBBD8EE), rgb(0x68B2E1), rgb(0x62AFE1)};
const Row NormalRow20 = {
    rgb(0xCAE7FB), rgb(0x60AEE1), rgb(0x2A96D8), rgb(0x1B8FD5), rgb(0x2A96D8), rgb(0x60AEE1), rgb(0xCAE7FB)};

constexpr QRgb NormalBorder = rgb(0x1B8FD5);

using Frame = std::array<Row, FrameRows>;

Frame normalFrame()
{
    Frame f {};
    f[0] = NormalRow0;
    f[1] = NormalRow1;
    f[2] = NormalRow2;
    f[3] = NormalRow3;
    f[10] = NormalRow10;
    f[17] = NormalRow17;
    f[18] = NormalRow18;
    f[19] = NormalRow19;
    f[20] = NormalRow20;
    // Each column is interpolated on its own. Rows 4 to 16, except 10, take the gradient through
    // rows 3, 10 and 17; for example row 6 lies 3/7 of the way from row 3's colour to row 10's.
    for (int c = 0; c < 7; ++c) {
        const ColourStop stops[] = {{3, NormalRow3[c]}, {10, NormalRow10[c]}, {17, NormalRow17[c]}};
        for (int r = 4; r < 17; ++r) {
            if (r != 10)
                f[r][c] = gradientAt(stops, r);
        }
    }
    return f;
}

// The pixels of the rounded ends that belong to the border ring rather than to
// the face; the other states recolour them by their distance from the border.
bool isRing(int row, int col)
{
    // Rows 0 and 20 and columns 0 and 6 count as ring, and so do the inner corner pixels at
    // columns 1 and 5 of rows 1 and 19.
    if (row == 0 || row == 20)
        return true;
    if (col == 0 || col == 6)
        return true;
    return (row == 1 || row == 19) && (col == 1 || col == 5);
}

struct StateLook {
    QRgb border;
    QRgb corner;
    QRgb edgeTop, edgeBottom;
    QRgb faceTop, faceBottom;
};

int clampChannel(int v)
{
    return std::clamp(v, 0, 255);
}

// Moves a colour by the offset that separates two colours of the normal frame,
// so that highlights and shadows of the rounded ends carry over to a state
// with another face colour.
QRgb shifted(QRgb base, QRgb normalPixel, QRgb normalReference)
{
    // Each channel keeps the normal frame's offset from its reference row. For example, base 100,
    // normal pixel 120 and reference 110 give 110, with results clamped to 0..255.
    return qRgb(clampChannel(qRed(base) + qRed(normalPixel) - qRed(normalReference)),
        clampChannel(qGreen(base) + qGreen(normalPixel) - qGreen(normalReference)),
        clampChannel(qBlue(base) + qBlue(normalPixel) - qBlue(normalReference)));
}

// How far a ring pixel of the normal frame lies from the border towards white.
double ringFade(QRgb p)
{
    // Each channel gives 0 at the border's value and 1 at 255. The three are averaged and clamped,
    // so a pixel equal to NormalBorder gives 0.
    auto part = [](int v, int border) { return double(v - border) / (255 - border); };
    return std::clamp((part(qRed(p), qRed(NormalBorder)) + part(qGreen(p), qGreen(NormalBorder))
                          + part(qBlue(p), qBlue(NormalBorder)))
            / 3.0,
        0.0, 1.0);
}

Frame derivedFrame(const Frame &normal, const StateLook &look)
{
    Frame f {};
    for (int r = 3; r <= 17; ++r) {
        // t runs from 0 at row 3 to 1 at row 17; row 10 takes t = 0.5.
        const double t = (r - 3) / 14.0;
        const QRgb edge = mixColour(look.edgeTop, look.edgeBottom, t);
        const QRgb face = mixColour(look.faceTop, look.faceBottom, t);
        f[r] = {look.border, edge, face, face, face, edge, look.border};
    }
    for (int r : {0, 1, 2, 18, 19, 20}) {
        // Rows 0 to 2 are recoloured relative to row 3, and rows 18 to 20 relative to row 17, of
        // both frames.
        const int reference = r < 3 ? 3 : 17;
        for (int c = 0; c < 7; ++c) {
            const QRgb p = normal[r][c];
            // Face pixels are shifted by their normal-frame offset. Ring pixels are copied
            // unchanged when the border matches NormalBorder; otherwise they are mixed from the
            // state's border towards rgb(0xFFFFFF) by ringFade.
            if (!isRing(r, c))
                f[r][c] = shifted(f[reference][c], p, normal[reference][c]);
            else if (look.border == NormalBorder)
                f[r][c] = p;
            else
                f[r][c] = mixColour(look.border, rgb(0xFFFFFF), ringFade(p));
        }
    }
    // A zero corner means none, so the four outermost pixels keep their ring colour.
    if (look.corner != 0) {
        f[0][0] = f[0][6] = f[20][0] = f[20][6] = look.corner;
    }
    return f;
}

} // namespace

QImage makeButtonStrip()
{
    const Frame normal = normalFrame();
    // Hot and pressed keep NormalBorder, so their ring pixels equal the normal frame's. Only
    // disabled recolours its ring and sets corners.
    const StateLook hot {NormalBorder, 0, rgb(0x46C1FB), rgb(0x39BAF8), rgb(0xD2EEFC), rgb(0xA7D4F2)};
    const StateLook pressed {NormalBorder, 0, rgb(0x31B7F9), rgb(0x3EBFFC), rgb(0x9FD4F3), rgb(0xC3EAFD)};
    const StateLook disabled {
        rgb(0x87C3E8), rgb(0xF2F7FB), rgb(0xF6FAFC), rgb(0xDFEBF7), rgb(0xF2F7FB), rgb(0xD2E3F3)};
    const Frame frames[4]
        = {normal, derivedFrame(normal, hot), derivedFrame(normal, pressed), derivedFrame(normal, disabled)};

    // Frame s fills rows s * FrameRows to s * FrameRows + FrameRows - 1, the same offset
    // ButtonImages::renderState reads for band n.
    QImage strip = makeSurface(ButtonFrameWidth, 4 * FrameRows);
    for (int s = 0; s < 4; ++s) {
        for (int r = 0; r < FrameRows; ++r) {
            for (int c = 0; c < ButtonFrameWidth; ++c)
                strip.setPixel(c, s * FrameRows + r, frames[s][r][c]);
        }
    }
    return strip;
}

} // namespace skin
