/*
 * Tests the check-box and option-button painters pixel by pixel on their 13 x 13 results, and the
 * vertical placement from checkGlyphTop. Expected pixels are either fixed colours or pixels read
 * from the skin's glyph sheet and option strip, built once and shared through bitmaps(); each case
 * pairs a CheckLook with the points to compare.
 */
#include "skin/core/CheckPainter.h"
#include "skin/core/FrameColours.h"

#include <gtest/gtest.h>
#include <vector>

namespace skin {
namespace {

// Built on the first call and kept for the whole run.
const SkinBitmaps &bitmaps()
{
    static const SkinBitmaps built = buildSkinBitmaps();
    return built;
}

// Where an expected pixel comes from: a fixed colour, or a pixel of one of
// the skin's bitmaps.
enum class From { Colour, Glyphs, Options };

struct Pixel {
    int x, y;
    From from;
    QRgb colour; // From::Colour
    int sx = 0, sy = 0; // the others

    // Bitmap pixels are read at comparison time, not when the case list is made.
    QRgb expected() const
    {
        switch (from) {
        case From::Glyphs:
            return bitmaps().GlyphSheet.pixel(sx, sy);
        case From::Options:
            return bitmaps().OptionStrip.pixel(sx, sy);
        default:
            return colour;
        }
    }
};

Pixel colourAt(int x, int y, QRgb colour)
{
    return {x, y, From::Colour, colour};
}
Pixel glyphAt(int x, int y, int sx, int sy)
{
    return {x, y, From::Glyphs, 0, sx, sy};
}

constexpr auto Normal = VisualState::Normal;
constexpr auto Hot = VisualState::Hot;
constexpr auto Pressed = VisualState::Pressed;

// A box case: its name, the look to paint, and the points to compare.
struct BoxCase {
    const char *name;
    CheckLook look;
    std::vector<Pixel> pixels;
};

class CheckBoxLooks : public ::testing::TestWithParam<BoxCase> { };

// Hot and pressed boxes take their inside from the same state's circle in OptionStrip, hot from
// row 13 and pressed from row 26; disabled glyphs sit 9 columns right of their enabled ones, tick
// column 17 for 8 and square column 10 for 1.
TEST_P(CheckBoxLooks, Pixels)
{
    const QImage box = paintCheckBox(bitmaps(), GetParam().look);
    ASSERT_EQ(box.size(), QSize(13, 13));
    for (const Pixel &p : GetParam().pixels)
        EXPECT_EQ(box.pixel(p.x, p.y), p.expected()) << "at " << p.x << ", " << p.y;
}

// The tick's top pixel is column 8 of its first row; at (2, 2) in the box it
// lands on (10, 2). Its cell's (0, 0) is key colour, so (2, 2) stays white.
INSTANTIATE_TEST_SUITE_P(Looks, CheckBoxLooks,
    ::testing::Values(BoxCase {"Unchecked", {Normal, Qt::Unchecked, true},
                          {colourAt(0, 0, FrameColour), colourAt(12, 6, FrameColour),
                              colourAt(6, 6, WhiteColour), colourAt(10, 2, WhiteColour)}},
        BoxCase {"CheckedTickAtTwoTwo", {Normal, Qt::Checked, true},
            {glyphAt(10, 2, 8, 0), glyphAt(5, 8, 3, 6), colourAt(2, 2, WhiteColour)}},
        BoxCase {"HotFillsWithTheHotCircleMiddle", {Hot, Qt::Unchecked, true},
            {colourAt(0, 0, FrameColour), {1, 1, From::Options, 0, 1, 17},
                {11, 11, From::Options, 0, 11, 21}}},
        BoxCase {"PressedDarkerFrame", {Pressed, Qt::Unchecked, true},
            {colourAt(0, 0, FramePressedColour), {6, 6, From::Options, 0, 6, 32}}},
        BoxCase {"DisabledCheckedPaleTickWhiteBox", {Hot, Qt::Checked, false},
            {colourAt(0, 0, FrameDisabledColour), glyphAt(10, 2, 17, 0), colourAt(1, 1, WhiteColour),
                colourAt(11, 11, WhiteColour)}},
        BoxCase {"IndeterminateSquareNoTick", {Normal, Qt::PartiallyChecked, true},
            {glyphAt(3, 3, 1, 9), glyphAt(9, 9, 7, 15), colourAt(10, 2, WhiteColour),
                colourAt(2, 3, WhiteColour)}},
        BoxCase {"DisabledIndeterminatePaleSquare", {Normal, Qt::PartiallyChecked, false},
            {glyphAt(3, 3, 10, 9), colourAt(0, 0, FrameDisabledColour)}}),
    [](const auto &info) { return std::string(info.param.name); });

struct CircleCase {
    const char *name;
    CheckLook look;
    int circleRow; // where the state's circle starts in OptionStrip
    bool dot;
};

class OptionLooks : public ::testing::TestWithParam<CircleCase> { };

TEST_P(OptionLooks, CircleCornersAndDot)
{
    const CircleCase &c = GetParam();
    const QImage circle = paintOptionButton(bitmaps(), c.look);
    ASSERT_EQ(circle.size(), QSize(13, 13));
    EXPECT_EQ(qAlpha(circle.pixel(0, 0)), 0) << "the background shows in the corners";
    EXPECT_EQ(qAlpha(circle.pixel(12, 12)), 0);
    EXPECT_EQ(circle.pixel(6, 0), bitmaps().OptionStrip.pixel(6, c.circleRow)) << "the ring";
    // The dot's centre is (2, 2) of its 5 x 5 cell, placed at (4, 4).
    const int dotColumn = c.look.enabled ? 2 : 11;
    // Dot cells start at row 18 of the sheet, so their centre row is 20; the disabled dot sits 9
    // columns right of the enabled one.
    const QRgb dotCentre = bitmaps().GlyphSheet.pixel(dotColumn + 2, 20);
    // Without a dot the centre shows the circle's own middle, six rows below its top.
    if (c.dot)
        EXPECT_EQ(circle.pixel(6, 6), dotCentre);
    else
        EXPECT_EQ(circle.pixel(6, 6), bitmaps().OptionStrip.pixel(6, c.circleRow + 6));
}

// Circles are 13 rows each, normal, hot, pressed and disabled from rows 0, 13, 26 and 39; a
// disabled look uses row 39 even with the Hot state.
INSTANTIATE_TEST_SUITE_P(Looks, OptionLooks,
    ::testing::Values(CircleCase {"NormalEmpty", {Normal, Qt::Unchecked, true}, 0, false},
        CircleCase {"NormalChecked", {Normal, Qt::Checked, true}, 0, true},
        CircleCase {"Hot", {Hot, Qt::Checked, true}, 13, true},
        CircleCase {"Pressed", {Pressed, Qt::Unchecked, true}, 26, false},
        CircleCase {"DisabledPaleDot", {Hot, Qt::Checked, false}, 39, true}),
    [](const auto &info) { return std::string(info.param.name); });

// The 13-pixel glyph's top is (height - 13) / 2 rounded half to even: 20 gives 3.5, so 4; 18 gives
// 2.5, so 2; 10 gives -1.5, so -2.
TEST(CheckGlyphTop, CentredHalvesToEven)
{
    const struct {
        int height, top;
    } cases[] = {{20, 4}, {18, 2}, {13, 0}, {14, 0}, {16, 2}, {10, -2}};
    for (const auto &c : cases)
        EXPECT_EQ(checkGlyphTop(c.height), c.top) << "height " << c.height;
}

} // namespace
} // namespace skin
