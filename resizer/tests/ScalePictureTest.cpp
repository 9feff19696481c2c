/*
 * Tests scalePicture and targetSizeFor. They check nearest-pixel sampling when shrinking and
 * enlarging, that the last row and column take the source's edge after rounding, that the target
 * is never smaller than 1 x 1, and that cancellation stops after the column being drawn. The
 * cancel flag is an atomic that scalePicture checks once per column. The optional callback runs
 * after each column and may set that flag.
 */
#include "resizer/core/ScalePicture.h"

#include "TestPictures.h"

#include <gtest/gtest.h>

namespace resizer {
namespace {

// Runs a scale that is never cancelled and returns whether it finished.
bool scale(const QImage &source, float s, QImage &target)
{
    std::atomic<bool> cancel {false};
    return scalePicture(source, s, target, cancel);
}

TEST(ScalePicture, HalfTakesEveryOtherPixel)
{
    const QImage source = test::patterned(640, 480);
    QImage target;
    ASSERT_TRUE(scale(source, 0.5f, target));
    ASSERT_EQ(target.size(), QSize(320, 240));
    for (int j = 0; j < 240; ++j)
        for (int i = 0; i < 320; ++i)
            ASSERT_EQ(target.pixel(i, j), source.pixel(2 * i, 2 * j)) << i << "," << j;
}

TEST(ScalePicture, TwentyPercentTakesEveryFifthPixel)
{
    const QImage source = test::patterned(4000, 30);
    QImage target;
    ASSERT_TRUE(scale(source, 0.2f, target));
    // 4000 x 30 at 0.2 gives 800 x 6, and target row 1 samples source row 5.
    ASSERT_EQ(target.size(), QSize(800, 6));
    for (int i = 0; i < 800; ++i)
        ASSERT_EQ(target.pixel(i, 1), source.pixel(5 * i, 5)) << i;
}

TEST(ScalePicture, EnlargingRepeatsPixels)
{
    const QImage source = test::patterned(2, 2);
    QImage target;
    ASSERT_TRUE(scale(source, 1.5f, target));
    ASSERT_EQ(target.size(), QSize(3, 3));
    // Nearest source pixel of 0, 0.67, 1.33 is 0, 1, 1.
    const int from[3] = {0, 1, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(target.pixel(i, j), source.pixel(from[i], from[j])) << i << "," << j;
}

struct EnlargeCase {
    QSize source;
    float scale;
    QSize target;
};

class EnlargingEdgeTest : public ::testing::TestWithParam<EnlargeCase> { };

// Rounding puts the last target row or column half a pixel past the source
// (921 / 1.2 = 767.5 rounds to row 768 of 768); it must repeat the source's
// edge instead of staying blank, and the picture keeps its size. The
// pattern's red and green say which source column and row a pixel came from.
TEST_P(EnlargingEdgeTest, LastRowAndColumnComeFromTheSourceEdge)
{
    const EnlargeCase c = GetParam();
    const QImage source = test::patterned(c.source.width(), c.source.height());
    QImage target;
    ASSERT_TRUE(scale(source, c.scale, target));
    ASSERT_EQ(target.size(), c.target);
    const int lastX = c.target.width() - 1, lastY = c.target.height() - 1;
    for (int i = 0; i <= lastX; ++i)
        ASSERT_EQ(qGreen(target.pixel(i, lastY)), (c.source.height() - 1) % 256) << "column " << i;
    for (int j = 0; j <= lastY; ++j)
        ASSERT_EQ(qRed(target.pixel(lastX, j)), (c.source.width() - 1) % 256) << "row " << j;
}

// The sizes are the product rounded: 1024 x 1.2 = 1228.8 gives 1229, and 1536 x 1.2 = 1843.2 gives
// 1843. 3 x 1.5 = 4.5 gives 4, while 5 x 1.5 = 7.5 gives 8.
INSTANTIATE_TEST_SUITE_P(Sizes, EnlargingEdgeTest,
    ::testing::Values(EnlargeCase {{1, 1}, 1.5f, {2, 2}}, EnlargeCase {{1024, 768}, 1.2f, {1229, 922}},
        EnlargeCase {{2048, 1536}, 1.2f, {2458, 1843}}, EnlargeCase {{3, 5}, 1.5f, {4, 8}}));

TEST(ScalePicture, TinyPictureStillGivesOnePixel)
{
    // 7 x 0.05 = 0.35 and 5 x 0.05 = 0.25 both round to 0, and each side is raised to 1.
    EXPECT_EQ(targetSizeFor(QSize(7, 5), 0.05f), QSize(1, 1));
}

TEST(ScalePicture, CancelSetBeforehandDrawsExactlyOneColumn)
{
    QImage source(10, 4, QImage::Format_BGR888);
    source.fill(Qt::black);
    std::atomic<bool> cancel {true};
    int columns = 0;
    QImage target;
    // Even with cancel already set, the first column is drawn and reported before the flag stops
    // the run, and the call returns false.
    EXPECT_FALSE(scalePicture(source, 0.5f, target, cancel, [&] { ++columns; }));
    EXPECT_EQ(columns, 1);
    // The target is allocated at its full 5 x 2 size even though the run stopped early.
    ASSERT_EQ(target.size(), QSize(5, 2));
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(target.pixel(0, j), qRgb(0, 0, 0));
        // Column 0 comes from the black source, and column 1, never drawn, is white.
        EXPECT_EQ(target.pixel(1, j), qRgb(255, 255, 255));
    }
}

TEST(ScalePicture, CancelDuringRunStopsAfterThatColumn)
{
    const QImage source = test::patterned(40, 40);
    std::atomic<bool> cancel {false};
    int columns = 0;
    QImage target;
    // The callback sets cancel after the third column, so columns 0 to 2 are drawn.
    EXPECT_FALSE(scalePicture(source, 1.0f / 2, target, cancel, [&] {
        if (++columns == 3)
            cancel = true;
    }));
    EXPECT_EQ(columns, 3);
    // Column 2 of row 5 samples source (4, 10) at half scale, and column 3 stays white because it
    // was never drawn.
    EXPECT_EQ(target.pixel(2, 5), source.pixel(4, 10));
    EXPECT_EQ(target.pixel(3, 5), qRgb(255, 255, 255));
}

} // namespace
} // namespace resizer
