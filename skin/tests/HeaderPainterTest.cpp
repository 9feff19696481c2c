/*
 * Tests header hit-testing, the tracker that turns pointer events into each item's look, and the
 * painter that draws those looks. The tracker tests replay a list of steps after a full paint of
 * three items, then read heldItem, hotItem and each item's look. The paint test gives paintHeader
 * a tracker that has seen a move and a press, then samples each face against the header strip.
 */
#include "skin/core/HeaderPainter.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace skin {
namespace {

constexpr auto Normal = VisualState::Normal;
constexpr auto Hot = VisualState::Hot;
constexpr auto Pressed = VisualState::Pressed;

TEST(HeaderItemAt, EdgesIncludedLowerIndexWinsTheBorder)
{
    // The first two fields are read here as start and length: items span 0-50, 50-130 and 130-170.
    // Both ends count, and a shared border goes to the lower index, so 50 is item 0 and 130 is
    // item 1. 171, -1 and any position on an empty list hit nothing.
    const std::vector<HeaderItem> items {{0, 50, {}}, {50, 80, {}}, {130, 40, {}}};
    const struct {
        int position, item;
    } cases[] = {{0, 0}, {49, 0}, {50, 0}, {51, 1}, {130, 1}, {170, 2}, {171, -1}, {-1, -1}};
    for (const auto &c : cases)
        EXPECT_EQ(headerItemAt(items, c.position), c.item) << "at " << c.position;
    EXPECT_EQ(headerItemAt({}, 0), -1);
}

// Three items; each case runs its steps from a full paint and then checks the
// indexes and the look of every item.
using Step = std::function<void(HeaderTracker &)>;

// held and hot are the expected heldItem and hotItem; looks holds one expected look per item.
struct Case {
    const char *name;
    std::vector<Step> steps;
    int held, hot;
    std::vector<VisualState> looks;
};

// down says whether the button is held during the move; item -1 means the pointer is over no item,
// as in ReleaseOutsideIsNormal.
Step moveTo(int item, bool down = false)
{
    return [=](HeaderTracker &t) { t.mouseMove(item, down); };
}
Step pressOn(int item)
{
    // Every press passes 3, the same count the cases give to fullPaint.
    return [=](HeaderTracker &t) { t.press(item, 3); };
}
Step releaseOver(bool header)
{
    return [=](HeaderTracker &t) { t.release(header); };
}
const Step leave = [](HeaderTracker &t) { t.leave(); };
const Step repaint = [](HeaderTracker &t) { t.fullPaint(3); };

class Tracking : public ::testing::TestWithParam<Case> { };

TEST_P(Tracking, IndexesAndLooks)
{
    HeaderTracker tracker;
    tracker.fullPaint(3);
    for (const Step &step : GetParam().steps)
        step(tracker);
    EXPECT_EQ(tracker.heldItem(), GetParam().held);
    EXPECT_EQ(tracker.hotItem(), GetParam().hot);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tracker.look(i), GetParam().looks[i]) << "item " << i;
}

// While an item is held, the hot index stays on it and only that item looks Pressed. Releasing
// over the header shows Hot; releasing after moving off the items shows Normal even though hot
// stays 1; leave clears both indexes.
INSTANTIATE_TEST_SUITE_P(Reactions, Tracking,
    ::testing::Values(Case {"HoverMakesHot", {moveTo(1)}, -1, 1, {Normal, Hot, Normal}},
        Case {"HotFollowsThePointer", {moveTo(1), moveTo(2)}, -1, 2, {Normal, Normal, Hot}},
        Case {"PressShowsPressed", {moveTo(1), pressOn(1)}, 1, 1, {Normal, Pressed, Normal}},
        Case {"HotStaysWhileHeld", {moveTo(0), pressOn(0), moveTo(2, true)}, 0, 0, {Pressed, Normal, Normal}},
        Case {"BackOntoTheHeldItemIsPressed", {moveTo(0), pressOn(0), moveTo(1, true), moveTo(0, true)}, 0, 0,
            {Pressed, Normal, Normal}},
        Case {"ReleaseOverTheHeaderIsHot", {moveTo(1), pressOn(1), releaseOver(true)}, -1, 1,
            {Normal, Hot, Normal}},
        Case {"ReleaseOutsideIsNormal", {moveTo(1), pressOn(1), moveTo(-1, true), releaseOver(false)}, -1, 1,
            {Normal, Normal, Normal}},
        Case {"LeaveClearsBoth", {moveTo(2), pressOn(2), leave}, -1, -1, {Normal, Normal, Normal}},
        Case {
            "FullPaintShowsHeldOverHot", {moveTo(1), pressOn(1), repaint}, 1, 1, {Normal, Pressed, Normal}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HeaderTracker, PressOnAHeaderWithoutItemsHoldsNothing)
{
    HeaderTracker tracker;
    tracker.fullPaint(0);
    // With no items, a press on item -1 must leave heldItem at -1.
    tracker.press(-1, 0);
    EXPECT_EQ(tracker.heldItem(), -1);
}

TEST(PaintHeader, FacesPerLookOverTheBackground)
{
    const SkinBitmaps bitmaps = buildSkinBitmaps();
    HeaderTracker tracker;
    tracker.fullPaint(3);
    tracker.mouseMove(1, false);
    // The pointer moved over item 1 and the press landed on item 2, so the three faces read in
    // order as the normal, hot and pressed columns.
    tracker.press(2, 3);
    const std::vector<HeaderItem> items {{0, 40, {}}, {40, 40, {}}, {80, 40, {}}};
    const QImage image = paintHeader(bitmaps, QSize(160, 20), Qt::Horizontal, items, tracker, QFont());
    // The middle of each face is its strip's centre column at the same row.
    EXPECT_EQ(image.pixel(20, 9), bitmaps.HeaderStrip.pixel(1, 9));
    EXPECT_EQ(image.pixel(60, 9), bitmaps.HeaderStrip.pixel(4, 9));
    EXPECT_EQ(image.pixel(100, 9), bitmaps.HeaderStrip.pixel(7, 9));
    EXPECT_EQ(image.pixel(39, 9), bitmaps.HeaderStrip.pixel(2, 9)) << "the separator";
    // Past the last item's end at 120, the background reads the normal face's centre column.
    EXPECT_EQ(image.pixel(140, 5), bitmaps.HeaderStrip.pixel(1, 5)) << "the background past the items";
}

} // namespace
} // namespace skin
