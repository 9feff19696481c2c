/*
 * Tests the pure geometry helpers behind the capture selection, using worked numbers. The helpers
 * span a selection from a drag, move it with clamping to the screen, place and drag the eight
 * resize handles, place the toolbar and the style panel, keep stroke points inside the selection,
 * round a selection to pixels, and build arrow barbs. Most cases are parameterised suites whose
 * names describe each case.
 */
#include "capture/core/Geometry.h"
#include "capture/core/Arrow.h"

#include <gtest/gtest.h>

using namespace capture;

namespace {
// The screen bounds the moves, and the handle size shifts the handle positions by half a handle.
const QSizeF kScreen(1920, 1080);
const QSizeF kHandle(4, 4);
} // namespace

struct SpanCase {
    const char *name;
    QPointF anchor, pointer;
    Selection expected;
};

class SpanTest : public ::testing::TestWithParam<SpanCase> { };

TEST_P(SpanTest, DrawsTheSameRectangleFromEveryCorner)
{
    const SpanCase &c = GetParam();
    // The helper hands this value back untouched when the pointer is level with the anchor on
    // either axis.
    const Selection before {1, 2, 3, 4};
    EXPECT_EQ(spannedSelection(before, c.anchor, c.pointer), c.expected);
}

// Whatever the drag direction, the result is the same 200 x 100 rectangle whose top left is (100,
// 50).
INSTANTIATE_TEST_SUITE_P(Directions, SpanTest,
    ::testing::Values(SpanCase {"downRight", {100, 50}, {300, 150}, {100, 50, 200, 100}},
        SpanCase {"downLeft", {300, 50}, {100, 150}, {100, 50, 200, 100}},
        SpanCase {"upRight", {100, 150}, {300, 50}, {100, 50, 200, 100}},
        SpanCase {"upLeft", {300, 150}, {100, 50}, {100, 50, 200, 100}},
        // Level with the anchor on one axis: nothing changes.
        SpanCase {"sameX", {100, 50}, {100, 150}, {1, 2, 3, 4}},
        SpanCase {"sameY", {100, 50}, {300, 50}, {1, 2, 3, 4}}),
    [](const auto &info) { return info.param.name; });

struct MoveCase {
    const char *name;
    QPointF pointer;
    float left, top;
};

class MoveTest : public ::testing::TestWithParam<MoveCase> { };

TEST_P(MoveTest, StopsAtTheScreenEdgeWithTheSizeKept)
{
    // A 200 x 100 selection at (500, 400), grabbed at (550, 450).
    const Selection s {500, 400, 200, 100};
    const MoveCase &c = GetParam();
    // The pointer was grabbed 50 px right of and below the corner, so the corner follows the
    // pointer minus (50, 50). For "right", 1900 − 50 = 1850 is clamped to 1920 − 200 = 1720. For
    // "bottom", 1079 − 50 = 1029 becomes 1080 − 100 = 980.
    const Selection moved = movedSelection(s, {500, 400}, {550, 450}, c.pointer, kScreen);
    EXPECT_EQ(moved.left, c.left);
    EXPECT_EQ(moved.top, c.top);
    EXPECT_EQ(moved.width, 200);
    EXPECT_EQ(moved.height, 100);
}

INSTANTIATE_TEST_SUITE_P(Edges, MoveTest,
    ::testing::Values(MoveCase {"inside", {560, 470}, 510, 420}, MoveCase {"left", {10, 450}, 0, 400},
        MoveCase {"top", {550, 5}, 500, 0}, MoveCase {"right", {1900, 450}, 1720, 400},
        MoveCase {"bottom", {550, 1079}, 500, 980}, MoveCase {"corner", {-300, -300}, 0, 0}),
    [](const auto &info) { return info.param.name; });

TEST(HandlePositions, SitAroundTheSelectionWithHandleTwoPulledIn)
{
    // The selection spans 100..140 by 50..70, and the handles sit half a handle (2) up and to the
    // left of the points they mark. They go clockwise from the top left, with the middle handles
    // placed by midpoints. Handle 2 sits at 140 − 4 / 1.5 instead of 138.
    const auto p = handlePlaces(Selection {100, 50, 40, 20}, kHandle);
    const QPointF expected[8]
        = {{98, 48}, {118, 48}, {140 - 4 / 1.5, 48}, {98, 58}, {98, 68}, {118, 68}, {138, 68}, {138, 58}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_DOUBLE_EQ(p[size_t(i)].x(), expected[i].x()) << "handle " << i;
        EXPECT_DOUBLE_EQ(p[size_t(i)].y(), expected[i].y()) << "handle " << i;
    }
}

struct HandleCase {
    int handle;
    QPointF pointer;
    Selection expected;
};

class HandleDragTest : public ::testing::TestWithParam<HandleCase> { };

TEST_P(HandleDragTest, ResizesFromTheFrozenEdges)
{
    // Selection (100, 50) to (300, 150).
    const Edges edges {100, 50, 300, 150};
    const Selection current {100, 50, 200, 100};
    const HandleCase &c = GetParam();
    // Edges holds the left, top, right and bottom that stay fixed while a handle is dragged.
    EXPECT_EQ(dragHandle(c.handle, edges, current, c.pointer, kHandle), c.expected) << "handle " << c.handle;
}

// For handle 0 at (80, 30), the position becomes the pointer plus half a handle, (82, 32). The
// size is measured from the pointer to the frozen edges: 300 − 80 = 220 and 150 − 30 = 120.
INSTANTIATE_TEST_SUITE_P(EachHandle, HandleDragTest,
    ::testing::Values(HandleCase {0, {80, 30}, {82, 32, 220, 120}},
        HandleCase {1, {0, 30}, {100, 32, 200, 120}}, HandleCase {2, {320, 30}, {100, 32, 222, 120}},
        HandleCase {3, {80, 0}, {82, 50, 220, 100}}, HandleCase {4, {80, 170}, {82, 50, 220, 120}},
        HandleCase {5, {0, 170}, {100, 50, 200, 120}}, HandleCase {6, {320, 170}, {100, 50, 220, 120}},
        HandleCase {7, {320, 0}, {100, 50, 220, 100}},
        // Past the opposite edge: the position follows, the
        // last valid size stays.
        HandleCase {0, {350, 200}, {352, 202, 200, 100}}, HandleCase {6, {90, 40}, {100, 50, 200, 100}},
        HandleCase {5, {0, 10}, {100, 50, 200, 100}}, HandleCase {7, {50, 0}, {100, 50, 200, 100}}));

struct ToolbarCase {
    const char *name;
    Selection selection;
    QPointF expected;
};

class ToolbarPlacementTest : public ::testing::TestWithParam<ToolbarCase> { };

TEST_P(ToolbarPlacementTest, Places)
{
    const ToolbarCase &c = GetParam();
    // The toolbar is 241 x 26 on a screen 1080 high. It is right-aligned with the selection (400 +
    // 300 − 241 = 459) and placed 4 below the selection's bottom, 500 + 4 = 504. A narrow
    // selection gives 20 + 50 − 241 = −171, which is raised to 0.
    EXPECT_EQ(toolbarPosition(c.selection, {241, 26}, 1080), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToolbarPlacementTest,
    ::testing::Values(ToolbarCase {"below", {400, 300, 300, 200}, {459, 504}},
        // bottom 1051: 1051 + 4 + 26 > 1080, so inside.
        ToolbarCase {"insideNearBottom", {400, 851, 300, 200}, {459, 1021}},
        ToolbarCase {"justFitsBelow", {400, 850, 300, 200}, {459, 1054}},
        ToolbarCase {"leftZeroWhenNarrow", {20, 100, 50, 50}, {0, 154}},
        ToolbarCase {"clickWithoutDrag", {600, 300, 0, 0}, {359, 304}}),
    [](const auto &info) { return info.param.name; });

TEST(PanelPlacement, GoesBelowTheToolbarOrAboveWhenThereIsNoRoom)
{
    // The panel is 37 high and goes 3 below the toolbar's bottom, 526 + 3 = 529. At 1040 + 26 + 3
    // + 37 = 1106 it would pass 1080, so it goes above instead: 1040 − 3 − 37 = 1000. For 1014,
    // the sum 1080 fits exactly, so it stays below.
    EXPECT_EQ(panelTop(QRectF(100, 500, 241, 26), 37, 1080), 529);
    EXPECT_EQ(panelTop(QRectF(100, 1040, 241, 26), 37, 1080), 1000);
    // Exactly fitting stays below.
    EXPECT_EQ(panelTop(QRectF(100, 1014, 241, 26), 37, 1080), 1043);
}

TEST(StrokeClamp, EndsOnTheSelectionsOutermostPixelsCoordinateByCoordinate)
{
    // Pixels 100..299 by 50..149.
    const Selection s {100, 50, 200, 100};
    // Each coordinate is clamped on its own, and the far edge is exclusive. So 300 and 500 both
    // become 299, and (−5, 999) becomes the bottom left pixel (100, 149).
    const std::pair<QPointF, QPointF> cases[] = {{{150, 80}, {150, 80}}, {{10, 80}, {100, 80}},
        {{500, 80}, {299, 80}}, {{300, 80}, {299, 80}}, {{299, 149}, {299, 149}}, {{150, 0}, {150, 50}},
        {{150, 999}, {150, 149}}, {{-5, 999}, {100, 149}}};
    for (const auto &[point, expected] : cases)
        EXPECT_EQ(clampToSelection(s, point), expected) << point.x() << "," << point.y();
    // A selection without width or height keeps strokes on its one line.
    EXPECT_EQ(clampToSelection(Selection {10, 10, 0, 0}, {50, 50}), QPointF(10, 10));
}

TEST(PixelRect, RoundsHalvesToEvenAndExcludesTheFarEdges)
{
    // 10.5 rounds to 10 and 11.5 to 12, which is rounding half to even. pointInRect excludes x =
    // 15 in a rect that starts at 10 with width 5, and an empty rect contains no point.
    EXPECT_EQ(pixelRect(Selection {10.5, 11.5, 20, 20}), QRect(10, 12, 20, 20));
    EXPECT_FALSE(pointInRect(QRect(10, 10, 0, 0), 10, 10));
    EXPECT_TRUE(pointInRect(QRect(10, 10, 5, 5), 10, 10));
    EXPECT_FALSE(pointInRect(QRect(10, 10, 5, 5), 15, 12));
}

struct ArrowCase {
    const char *name;
    float x0, y0, x1, y1;
    QPointF a, b;
};

class ArrowTest : public ::testing::TestWithParam<ArrowCase> { };

TEST_P(ArrowTest, BarbsReachBackAndToTheSide)
{
    const ArrowCase &c = GetParam();
    const auto lines = Arrow(c.x0, c.y0, c.x1, c.y1, 10);
    ASSERT_TRUE(lines);
    const QPointF tip(c.x1, c.y1);
    EXPECT_NEAR((*lines)[0].p1().x(), c.a.x(), 1e-4);
    EXPECT_NEAR((*lines)[0].p1().y(), c.a.y(), 1e-4);
    EXPECT_NEAR((*lines)[1].p1().x(), c.b.x(), 1e-4);
    EXPECT_NEAR((*lines)[1].p1().y(), c.b.y(), 1e-4);
    for (const QLineF &line : *lines)
        EXPECT_EQ(line.p2(), tip);
    EXPECT_EQ((*lines)[2].p1(), QPointF(c.x0, c.y0));
    EXPECT_NEAR((*lines)[0].length(), std::sqrt(125.0), 1e-4);
}

// For the diagonal, the unit direction is (0.6, 0.8). Ten back from (30, 40) is (24, 32), and the
// side offset (∓4, ±3) gives (20, 35) and (28, 29).
INSTANTIATE_TEST_SUITE_P(Vectors, ArrowTest,
    ::testing::Values(ArrowCase {"right", 0, 0, 100, 0, {90, 5}, {90, -5}},
        ArrowCase {"down", 0, 0, 0, 100, {-5, 90}, {5, 90}},
        ArrowCase {"left", 100, 0, 0, 0, {10, -5}, {10, 5}},
        ArrowCase {"diagonal", 0, 0, 30, 40, {20, 35}, {28, 29}}),
    [](const auto &info) { return info.param.name; });

TEST(Arrow, ZeroLengthDrawsNothing)
{
    // A zero-length shaft has no direction, so no lines are produced.
    EXPECT_FALSE(Arrow(5, 5, 5, 5, 10));
}
