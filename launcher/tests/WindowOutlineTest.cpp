#include <QPainter>

#include <gtest/gtest.h>

#include "launcher/core/WindowOutline.h"

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);

QImage whiteSurface(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

TEST(WindowOutline, AllWhiteGivesAnEmptyOutline)
{
    EXPECT_TRUE(launcher::makeWindowShape(whiteSurface(450, 321), kWhite, {450, 321}).isEmpty());
}

struct PixelCase {
    const char *name;
    QPoint pixel; // the one non-white pixel
    QRegion expected;
};

class SinglePixel : public ::testing::TestWithParam<PixelCase> { };

TEST_P(SinglePixel, OnlyPixelsPastColumnAndRowZeroCount)
{
    QImage surface = whiteSurface(20, 10);
    surface.setPixel(GetParam().pixel, qRgb(0, 0, 0));
    EXPECT_EQ(launcher::makeWindowShape(surface, kWhite, surface.size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Corners, SinglePixel,
    ::testing::Values(PixelCase {"TopLeftCorner", {0, 0}, QRegion()},
        PixelCase {"ColumnZero", {0, 5}, QRegion()}, PixelCase {"RowZero", {7, 0}, QRegion()},
        PixelCase {"OneOne", {1, 1}, QRegion(1, 1, 1, 1)},
        // A run that reaches the last row ends one row below the window.
        PixelCase {"LastRow", {4, 9}, QRegion(4, 9, 1, 2)},
        PixelCase {"LastColumn", {19, 3}, QRegion(19, 3, 1, 1)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WindowOutline, ComparesTheColourExactlyAndIgnoresAlpha)
{
    QImage surface = whiteSurface(6, 6);
    surface.setPixel(2, 2, qRgb(254, 255, 255)); // near white is not white
    surface.setPixel(3, 3, qRgba(255, 255, 255, 0)); // the alpha byte is not part of the colour
    EXPECT_EQ(launcher::makeWindowShape(surface, kWhite, surface.size()), QRegion(2, 2, 1, 1));
}

TEST(WindowOutline, RoundedWhiteCornersAreCutAway)
{
    QImage surface = whiteSurface(450, 321);
    {
        QPainter painter(&surface);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x70, 0xC0, 0x70));
        painter.drawRoundedRect(QRect(0, 0, 450, 321), 24, 24);
    }
    const QRegion outline = launcher::makeWindowShape(surface, kWhite, surface.size());
    for (QPoint corner : {QPoint(2, 2), QPoint(447, 2), QPoint(2, 318), QPoint(447, 318)})
        EXPECT_FALSE(outline.contains(corner)) << corner.x() << "," << corner.y();
    for (QPoint inside :
        {QPoint(225, 160), QPoint(1, 160), QPoint(449, 160), QPoint(225, 1), QPoint(225, 320)})
        EXPECT_TRUE(outline.contains(inside)) << inside.x() << "," << inside.y();
    // Everything the surface paints, and nothing it leaves white.
    for (int y = 1; y < 321; y += 7) {
        for (int x = 1; x < 450; x += 3)
            ASSERT_EQ(outline.contains(QPoint(x, y)), surface.pixel(x, y) != kWhite) << x << "," << y;
    }
}

TEST(WindowOutline, PixelsBeyondASmallerSurfaceCountAsPainted)
{
    const QRegion outline = launcher::makeWindowShape(whiteSurface(10, 10), kWhite, {12, 10});
    EXPECT_EQ(outline, QRegion(10, 1, 2, 10));
}

} // namespace
