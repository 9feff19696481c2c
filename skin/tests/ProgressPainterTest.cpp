/*
 * Checks paintProgress by painting a ProgressLook onto a black RGB32 image and counting the pixels
 * of the fill colour along one line through the trough. Each parameterised case gives the range,
 * value, orientation and image size, and the number of trough pixels it should fill. A separate
 * test checks that a vertical bar grows from the bottom.
 */
#include "skin/core/ProgressPainter.h"
#include "skin/core/FrameColours.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace skin {
namespace {

// The fill colour the bar is expected to use. Pixels are compared exactly, so a change to the
// painter's fill colour breaks every count.
constexpr QRgb Fill = 0xFF4CD6F6;

QImage paint(const ProgressLook &look)
{
    QImage image(look.size, QImage::Format_RGB32);
    // A black background keeps unpainted pixels from matching Fill or the frame colours.
    image.fill(Qt::black);
    QPainter painter(&image);
    paintProgress(painter, look);
    return image;
}

// The filled length of the 96 x 16 trough inside a 100 x 20 bar, measured
// along the bar.
int filledLength(const QImage &image, bool vertical)
{
    int n = 0;
    if (vertical) {
        // Skips two rows at each end, where the frame and the white line are, leaving 96 rows of a
        // 100-high image. Column 5 lies inside the trough.
        for (int y = 2; y < image.height() - 2; ++y)
            n += image.pixel(5, y) == Fill;
    } else {
        // Row 10 is the middle of a 20-high horizontal bar, and columns 2 to 97 are its 96 trough
        // pixels.
        for (int x = 2; x < image.width() - 2; ++x)
            n += image.pixel(x, 10) == Fill;
    }
    return n;
}

struct Case {
    const char *name;
    ProgressLook look;
    int filled;
};

class ProgressFill : public ::testing::TestWithParam<Case> { };

TEST_P(ProgressFill, OnTheBarsOwnRange)
{
    const QImage image = paint(GetParam().look);
    // The frame colour is checked at two opposite corners, then the white line one pixel in,
    // before the fill is counted.
    EXPECT_EQ(image.pixel(0, 0), FrameColour);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), FrameColour);
    EXPECT_EQ(image.pixel(1, 1), WhiteColour) << "the white line inside the frame";
    EXPECT_EQ(filledLength(image, GetParam().look.vertical), GetParam().filled);
}

// Horizontal: 100 x 20, trough 96 long. Vertical: 20 x 100, trough 96 high.
INSTANTIATE_TEST_SUITE_P(Values, ProgressFill,
    ::testing::Values(Case {"Empty", {0, 100, 0, false, {100, 20}}, 0},
        Case {"HalfOfAHundredFillsHalf", {0, 100, 50, false, {100, 20}}, 48},
        Case {"AThird", {0, 30000, 10000, false, {100, 20}}, 32},
        Case {"OffsetRange", {-50, 50, 0, false, {100, 20}}, 48},
        Case {"Full", {0, 100, 100, false, {100, 20}}, 96},
        Case {"BeyondTheEndIsFull", {0, 100, 250, false, {100, 20}}, 96},
        Case {"BeforeTheStartIsEmpty", {0, 100, -1, false, {100, 20}}, 0},
        Case {"EmptyRangeIsAnEmptyTrough", {0, 0, 0, false, {100, 20}}, 0},
        Case {"VerticalHalf", {0, 100, 50, true, {20, 100}}, 48},
        Case {"VerticalQuarter", {0, 100, 25, true, {20, 100}}, 24}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ProgressFill, VerticalGrowsFromTheBottom)
{
    // 5 pixels of trough at half: the bar covers the lower 3 (2.5 -> top 2),
    // down to the last row.
    const QImage image = paint({0, 100, 50, true, {20, 9}});
    // The trough rows of this 9-high image are 2 to 6. Half of 5 is 2.5, which becomes a top
    // offset of 2, so rows 4, 5 and 6 are filled.
    EXPECT_EQ(image.pixel(5, 2 + 4), Fill);
    EXPECT_EQ(image.pixel(5, 2 + 2), Fill);
    // The row just above the fill shows WhiteColour, not black, so the unfilled trough is painted
    // and not left empty.
    EXPECT_EQ(image.pixel(5, 2 + 1), WhiteColour);
}

} // namespace
} // namespace skin
