/*
 * Tests rounding and unit conversion in common/Units and the leading-number parser in
 * common/NumberText. Conversions from form units and from points to pixels round half to even, as
 * the worked values show.
 */
#include "common/Units.h"
#include "common/NumberText.h"

#include <gtest/gtest.h>

using namespace common;

TEST(Units, HalvesGoToTheEvenNeighbour)
{
    const std::pair<double, int> cases[]
        = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.6, 3}, {2.4, 2}};
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(roundHalfEven(value), expected) << value;
}

TEST(Units, FormUnitsAndPointsBecomePixelsByTheSameRule)
{
    // 1500 units give 100 pixels, so one pixel is 15 units, and 7 and 8 units fall on either side
    // of half a pixel.
    EXPECT_EQ(pixelsFromUnits(1500), 100);
    EXPECT_EQ(pixelsFromUnits(7), 0); // 0.47
    EXPECT_EQ(pixelsFromUnits(8), 1); // 0.53
    // Each field converts on its own: 30/15 = 2, 45/15 = 3, 3015/15 = 201 and 1500/15 = 100.
    EXPECT_EQ(pixelsFromUnits(QRect(30, 45, 3015, 1500)), QRect(2, 3, 201, 100));
    // With 4 pixels to 3 points, 0.375 points is exactly 0.5 pixel and 1.125 points is exactly 1.5
    // pixels, so both cases test the half-even rule.
    EXPECT_EQ(pixelsFromPoints(0.375), 0); // half a pixel goes to 0
    EXPECT_EQ(pixelsFromPoints(1.125), 2); // one and a half go to 2
    EXPECT_DOUBLE_EQ(pointsFromPixels(4), 3.0);
}

TEST(NumberText, LeadingNumberReadsDigitsAndOnePoint)
{
    // Only ASCII digits and the first point count, so a leading space, a minus sign or full-width
    // digits give 0.
    const std::pair<const char *, double> cases[] = {{"12abc", 12}, {"12.5%", 12.5}, {"1.2.3", 1.2},
        {"abc", 0}, {"", 0}, {".5", 0.5}, {"7.", 7}, {" 5", 0}, {"-5", 0}, {"１２", 0}};
    for (const auto &[text, expected] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf8(text)), expected) << text;
}
