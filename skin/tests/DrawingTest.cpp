/*
 * Tests the low-level image helpers on RGB32 images built from the skin's own bitmaps.
 * drawNineSlice is checked for exact copies, stretched middles, undersized and empty targets, and
 * a key colour. blitTransparent is checked for its exact-key rule and for clipping at the edges,
 * and the box, focus and label drawers for where their pixels land. Each test starts from a canvas
 * of one colour and compares pixels with the source or with a copy taken before drawing, so any
 * pixel left unchanged shows up.
 */
#include "skin/core/Drawing.h"
#include "skin/core/Colour.h"
#include "skin/core/SkinBitmaps.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace skin {
namespace {

// The first frame of the button strip, cut out so its pixels index from 0; the tests treat it as 7
// by 21 with 3-pixel margins.
QImage normalFrame()
{
    return makeButtonStrip().copy(0, 0, ButtonFrameWidth, ButtonFrameHeight);
}

QImage canvas(int w, int h, QRgb colour = rgb(0x102030))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(DrawNineSlice, SameSizeReproducesTheFrame)
{
    const QImage strip = makeButtonStrip();
    QImage dest = canvas(7, 21);
    // Source and target are the same size with 3-pixel margins, so every slice is copied 1:1, the
    // result must equal the frame exactly, and the call returns true because it drew.
    EXPECT_TRUE(drawNineSlice(dest, QRect(0, 0, 7, 21), strip, QRect(0, 0, 7, 21), QMargins(3, 3, 3, 3)));
    EXPECT_EQ(dest, normalFrame());
}

TEST(DrawNineSlice, WiderKeepsCornersAndStretchesTheMiddle)
{
    const QImage frame = normalFrame();
    QImage dest = canvas(85, 25);
    // A 7 by 21 source into an 85 by 25 target with 3 by 3 corners. The right corners start at
    // 85-3 = 82 in the target and 7-3 = 4 in the source; the bottom ones at 25-3 = 22 and 21-3 =
    // 18.
    drawNineSlice(dest, QRect(0, 0, 85, 25), frame, QRect(0, 0, 7, 21), QMargins(3, 3, 3, 3));
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(dest.pixel(x, y), frame.pixel(x, y));
            EXPECT_EQ(dest.pixel(82 + x, y), frame.pixel(4 + x, y));
            EXPECT_EQ(dest.pixel(x, 22 + y), frame.pixel(x, 18 + y));
            EXPECT_EQ(dest.pixel(82 + x, 22 + y), frame.pixel(4 + x, 18 + y));
        }
    }
    // The single middle column fills the whole middle; no colour is invented.
    for (int x = 3; x < 82; ++x) {
        // The source's middle is one column wide (7-3-3 = 1), so the top and bottom edges across x
        // 3 to 81 must equal source column 3.
        EXPECT_EQ(dest.pixel(x, 0), frame.pixel(3, 0));
        EXPECT_EQ(dest.pixel(x, 24), frame.pixel(3, 20));
    }
    // The source's 15-row middle (21-3-3) is stretched over 19 target rows (25-3-3); the test
    // expects target row 12 on the left edge to read source row 10.
    EXPECT_EQ(dest.pixel(0, 12), frame.pixel(0, 10));
    // Each target row at x 40 must hold a colour from the middle column's rows 3 to 17, so the
    // stretch may repeat rows but must not blend them.
    for (int y = 3; y < 22; ++y) {
        bool found = false;
        for (int sy = 3; sy < 18; ++sy)
            found = found || dest.pixel(40, y) == frame.pixel(3, sy);
        EXPECT_TRUE(found) << "row " << y << " blends colours";
    }
}

struct SmallCase {
    int w, h;
};

class NineSliceSmall : public ::testing::TestWithParam<SmallCase> { };

// Smaller than its margins: drawn without a negative size, corners kept.
TEST_P(NineSliceSmall, StaysInsideAndKeepsTheCorner)
{
    // Every size is below 6, the sum of two margins, in at least one direction. The target sits at
    // (1, 1) in a canvas one pixel larger on every side, so any overflow would show in that
    // border.
    const auto [w, h] = GetParam();
    const QImage frame = normalFrame();
    QImage dest = canvas(w + 2, h + 2);
    const QImage before = dest;
    EXPECT_TRUE(drawNineSlice(dest, QRect(1, 1, w, h), frame, QRect(0, 0, 7, 21), QMargins(3, 3, 3, 3)));
    // A 1 by 1 target has a single pixel for both corners, so the corner checks need both sides
    // above 1. (w, h) is the last target pixel because the target starts at (1, 1).
    if (w > 1 && h > 1) {
        EXPECT_EQ(dest.pixel(1, 1), frame.pixel(0, 0));
        EXPECT_EQ(dest.pixel(w, h), frame.pixel(6, 20));
    }
    // Rows 0 and h+1 lie outside the target and must keep the canvas colour.
    for (int x = 0; x < w + 2; ++x) {
        EXPECT_EQ(dest.pixel(x, 0), before.pixel(x, 0));
        EXPECT_EQ(dest.pixel(x, h + 1), before.pixel(x, h + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, NineSliceSmall,
    ::testing::Values(SmallCase {4, 4}, SmallCase {1, 1}, SmallCase {2, 30}, SmallCase {40, 5}));

TEST(DrawNineSlice, ZeroSizeDrawsNothing)
{
    const QImage frame = normalFrame();
    QImage dest = canvas(10, 10);
    const QImage before = dest;
    // A zero-width target and a zero-height source each make drawNineSlice return false and leave
    // the canvas as it was.
    EXPECT_FALSE(drawNineSlice(dest, QRect(0, 0, 0, 10), frame, QRect(0, 0, 7, 21), QMargins(3, 3, 3, 3)));
    EXPECT_FALSE(drawNineSlice(dest, QRect(0, 0, 10, 10), frame, QRect(0, 0, 7, 0), QMargins(3, 3, 3, 3)));
    EXPECT_EQ(dest, before);
}

TEST(DrawNineSlice, KeyLeavesTheBackground)
{
    const QImage sheet = makeGlyphSheet();
    QImage dest = canvas(9, 8, rgb(0x123456));
    // Zero margins make this a plain 9 by 8 copy. The last argument makes source pixels equal to
    // KeyColour leave the target's colour in place.
    drawNineSlice(dest, QRect(0, 0, 9, 8), sheet, QRect(0, 0, 9, 8), QMargins(0, 0, 0, 0), KeyColour);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 9; ++x) {
            const QRgb source = sheet.pixel(x, y);
            EXPECT_EQ(dest.pixel(x, y), source == KeyColour ? rgb(0x123456) : source);
        }
    }
}

TEST(BlitTransparent, OnlyTheExactKeyIsSkipped)
{
    QImage source(4, 1, QImage::Format_RGB32);
    // Pixel 0 is the one expected to be skipped. Pixels 1 and 2 each differ from it by one step in
    // one channel and must still be copied, so the key match is exact, with no tolerance.
    source.setPixel(0, 0, rgb(0xFF00FF));
    source.setPixel(1, 0, rgb(0xFE00FF));
    source.setPixel(2, 0, rgb(0xFF01FF));
    source.setPixel(3, 0, rgb(0x00FF00));
    QImage dest = canvas(6, 3, rgb(0x336699));
    // Drawn at (1, 1), 4 wide and 1 high, so column 5 and row 0 lie outside and must keep the
    // canvas colour.
    blitTransparent(dest, 1, 1, 4, 1, source, 0, 0, KeyColour);
    EXPECT_EQ(dest.pixel(1, 1), rgb(0x336699));
    EXPECT_EQ(dest.pixel(2, 1), rgb(0xFE00FF));
    EXPECT_EQ(dest.pixel(3, 1), rgb(0xFF01FF));
    EXPECT_EQ(dest.pixel(4, 1), rgb(0x00FF00));
    EXPECT_EQ(dest.pixel(5, 1), rgb(0x336699));
    EXPECT_EQ(dest.pixel(2, 0), rgb(0x336699));
}

TEST(BlitTransparent, ClipsAtTheEdges)
{
    const QImage sheet = makeGlyphSheet();
    QImage dest = canvas(5, 5);
    // Placed at (-3, -3), so the first three source rows and columns fall off the top-left and
    // target (x, y) shows source (x+3, y+3); the 18 by 24 size runs past the 5 by 5 target and
    // must be clipped.
    blitTransparent(dest, -3, -3, 18, 24, sheet, 0, 0, KeyColour);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const QRgb source = sheet.pixel(x + 3, y + 3);
            EXPECT_EQ(dest.pixel(x, y), source == KeyColour ? rgb(0x102030) : source) << x << "," << y;
        }
    }
    const QImage before = dest;
    // From source (10, 10) to target (3, 3), only a 2 by 2 corner lands inside, so rows 0 to 2
    // must stay as they were.
    blitTransparent(dest, 3, 3, 18, 24, sheet, 10, 10, KeyColour);
    EXPECT_EQ(dest.copy(0, 0, 5, 3), before.copy(0, 0, 5, 3)) << "nothing above the target";
    EXPECT_EQ(dest.pixel(3, 3), sheet.pixel(10, 10));
}

TEST(Boxes, FillAndFrameStayInsideTheRectangle)
{
    QImage image = canvas(6, 6, rgb(0));
    // A 4 by 4 box at (1, 1) covers pixels 1 to 4. The frame takes the outermost of them, the fill
    // shows at 2 and 3, and 0 and 5 are left untouched.
    fillBox(image, 1, 1, 4, 4, rgb(0xAAAAAA));
    frameBox(image, 1, 1, 4, 4, rgb(0x0000FF));
    EXPECT_EQ(image.pixel(0, 0), rgb(0));
    EXPECT_EQ(image.pixel(5, 5), rgb(0));
    EXPECT_EQ(image.pixel(1, 1), rgb(0x0000FF));
    EXPECT_EQ(image.pixel(4, 4), rgb(0x0000FF));
    EXPECT_EQ(image.pixel(2, 2), rgb(0xAAAAAA));
    EXPECT_EQ(image.pixel(3, 3), rgb(0xAAAAAA));
}

TEST(DrawFocusBox, DottedOutlineThatUndoesItself)
{
    QImage image = canvas(10, 8, rgb(0xFFFFFF));
    const QImage before = image;
    // The dots alternate along the edge starting on the corner: (2, 2) and (4, 2) change, (3, 2)
    // does not. Drawing the same box again must give back the original image exactly.
    drawFocusBox(image, 2, 2, 6, 4);
    EXPECT_EQ(image.pixel(2, 2), rgb(0x000000));
    EXPECT_EQ(image.pixel(3, 2), rgb(0xFFFFFF));
    EXPECT_EQ(image.pixel(4, 2), rgb(0x000000));
    EXPECT_EQ(image.pixel(4, 4), rgb(0xFFFFFF)) << "inside stays";
    drawFocusBox(image, 2, 2, 6, 4);
    EXPECT_EQ(image, before);
}

// The caption's ink lies in its rectangle, centred; a long one is cut.
TEST(DrawLabel, CentredAndCut)
{
    // Draws the text into a box inset by 2 on every side and returns the first and last columns
    // holding any non-white pixel; (width, -1) means no ink.
    auto inkColumns = [](const QString &text, int width) {
        QImage image = canvas(width, 24, rgb(0xFFFFFF));
        QPainter painter(&image);
        painter.setPen(Qt::black);
        drawLabel(painter, text, 2, 2, width - 4, 20);
        painter.end();
        int left = width, right = -1;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < width; ++x) {
                if (image.pixel(x, y) != rgb(0xFFFFFF)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        return std::pair(left, right);
    };
    const auto [left, right] = inkColumns(QStringLiteral("OK"), 80);
    ASSERT_LE(left, right);
    // For an 80-wide image the box spans columns 2 to 77, centred at 39.5, so centred ink gives
    // left + right close to 80, within 4.
    EXPECT_NEAR(left + right, 80, 4);
    const auto [longLeft, longRight] = inkColumns(QStringLiteral("A caption far wider than its button"), 60);
    // A caption too wide for its 56-pixel box must keep its ink within columns 2 to 57.
    EXPECT_GE(longLeft, 2);
    EXPECT_LE(longRight, 57);
}

// A caption that does not fit ends in "...": the last inked columns are the
// low dots of the ellipsis, not a tall letter cut at the edge.
TEST(DrawLabel, TooLongEndsInAnEllipsis)
{
    QImage image = canvas(60, 30, rgb(0xFFFFFF));
    QPainter painter(&image);
    QFont font = painter.font();
    // A 16-pixel font makes a whole H clearly taller than the dots of the ellipsis.
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    drawLabel(painter, QStringLiteral("HHHHHHHHHHHHHHHHHHHH"), 2, 2, 56, 26);
    painter.end();
    auto columnInk = [&image](int x) {
        int top = image.height(), bottom = -1;
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != rgb(0xFFFFFF)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return std::pair(top, bottom);
    };
    int right = image.width() - 1;
    // Scans leftward from the right edge to the last column with any ink.
    while (right >= 0 && columnInk(right).second < 0)
        --right;
    // A last column above 30 shows the text spans most of the box, and 57 or less keeps it inside
    // the box's right edge.
    ASSERT_GT(right, 30);
    EXPECT_LE(right, 57);
    const auto [dotTop, dotBottom] = columnInk(right);
    int tallest = 0;
    for (int x = 0; x < right; ++x) {
        const auto [top, bottom] = columnInk(x);
        tallest = std::max(tallest, bottom - top + 1);
    }
    EXPECT_LE(dotBottom - dotTop + 1, 4) << "the last thing drawn is a dot";
    EXPECT_GE(tallest, 8) << "the letters before it are whole";
    // The box runs from y 2 to 28 with its middle at 2 + 13 = 15, so the dot must start below
    // that.
    EXPECT_GT(dotTop, 2 + 26 / 2) << "the dot sits low, on the baseline";
}

// "&" in a caption that is cut still underlines its letter.
TEST(DrawLabel, MnemonicSurvivesTheEllipsis)
{
    auto ink = [](const QString &text) {
        QImage image = canvas(60, 24, rgb(0xFFFFFF));
        QPainter painter(&image);
        painter.setPen(Qt::black);
        drawLabel(painter, text, 2, 2, 56, 20);
        painter.end();
        return image;
    };
    const QString longText = QStringLiteral("Save all the files to disk now");
    // Draws the same cut text with and without a leading & and compares the two images row by row.
    const QImage marked = ink(QLatin1Char('&') + longText);
    const QImage plain = ink(longText);
    // Only the underline's rows differ: the "&" itself takes no room.
    std::vector<int> rows;
    for (int y = 0; y < marked.height(); ++y) {
        if (marked.copy(0, y, marked.width(), 1) != plain.copy(0, y, plain.width(), 1))
            rows.push_back(y);
    }
    ASSERT_FALSE(rows.empty());
    // At most two rows may differ, and they must lie below row 12, in the lower part of the
    // 2-to-22 box, where an underline goes.
    EXPECT_LE(rows.size(), 2u);
    EXPECT_GT(rows.front(), 12);
}

TEST(DrawLabel, AmpersandMarksTheNextLetter)
{
    auto ink = [](const QString &text) {
        QImage image = canvas(80, 24, rgb(0xFFFFFF));
        QPainter painter(&image);
        painter.setPen(Qt::black);
        drawLabel(painter, text, 2, 2, 76, 20);
        painter.end();
        // Counts every non-white pixel, so a larger count means more was drawn.
        int count = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 80; ++x)
                count += image.pixel(x, y) != rgb(0xFFFFFF);
        }
        return count;
    };
    // A single "&" is not drawn but underlines "A"; "&&" draws one "&".
    EXPECT_GT(ink(QStringLiteral("&AB")), ink(QStringLiteral("AB")));
    // An underline adds fewer pixels than a drawn &, so &AB must fall strictly between AB and
    // &&AB.
    EXPECT_LT(ink(QStringLiteral("&AB")), ink(QStringLiteral("&&AB")));
}

} // namespace
} // namespace skin
