/*
 * Tests the launcher's logic without a window: tab selection and the folder toggle in PanelState,
 * the conversion of form colours to RGB, and the parking helpers. Those helpers park the panel at
 * the right edge, slide it in by twenty-pixel steps and find the desktop's right edge at the
 * panel's height. Parameterised suites cover margins and monitor layouts, with expected values
 * worked out for fixed screen sizes.
 */
#include <gtest/gtest.h>

#include "launcher/core/Colours.h"
#include "launcher/core/PanelState.h"
#include "launcher/core/Parking.h"

namespace {

using launcher::PanelState;

// Walks every tab index and checks that only the selected tab gets the bold, coloured caption and
// the image moved from 210 to 270 units.
TEST(PanelState, SelectingATabHighlightsItAloneAndMovesItRight)
{
    PanelState state;
    for (int selected = 0; selected < PanelState::kTabCount; ++selected) {
        ASSERT_TRUE(state.selectTab(selected));
        EXPECT_EQ(state.currentTab(), selected);
        for (int i = 0; i < PanelState::kTabCount; ++i) {
            const launcher::TabLook look = state.tabLook(i);
            const bool isSelected = i == selected;
            EXPECT_EQ(look.selected, isSelected);
            EXPECT_EQ(look.captionBold, isSelected);
            EXPECT_EQ(look.imageLeftUnits, isSelected ? 270 : 210);
            EXPECT_EQ(look.captionColour, isSelected ? qRgb(0xC8, 0x44, 0x04) : qRgb(0x00, 0x40, 0x00));
        }
    }
}

TEST(PanelState, AnIndexOutsideTheTabsChangesNothing)
{
    PanelState state;
    ASSERT_TRUE(state.selectTab(3));
    for (int index : {-1, 8, 100}) {
        // 8 is the first index past the tabs; like -1 and 100 it is refused with false, and tab 3
        // stays current.
        EXPECT_FALSE(state.selectTab(index));
        EXPECT_EQ(state.currentTab(), 3);
    }
}

TEST(PanelState, FolderToggleAlternatesViewAndCaption)
{
    PanelState state;
    // A fresh state shows the folder view, and each toggle returns the caption for the state it
    // switches to.
    EXPECT_TRUE(state.folderViewShown());
    EXPECT_EQ(state.folderToggleCaption(), QStringLiteral("Quorin工具"));
    EXPECT_EQ(state.toggleFolderView(), QStringLiteral("系统工具"));
    EXPECT_FALSE(state.folderViewShown());
    EXPECT_EQ(state.toggleFolderView(), QStringLiteral("Quorin工具"));
    EXPECT_TRUE(state.folderViewShown());
}

TEST(Colours, FormColoursHaveRedInTheLowByte)
{
    // The low byte of 0x000080FF is FF, so red is 0xFF, green 0x80 and blue 0x00.
    EXPECT_EQ(launcher::rgbFromBgr(0x000080FF), qRgb(0xFF, 0x80, 0x00));
    EXPECT_EQ(launcher::rgbFromBgr(0x00C0FFC0), qRgb(0xC0, 0xFF, 0xC0));
}

// One margin in units and the left edge it should give.
struct ParkCase {
    int marginUnits;
    int expectedLeft; // on a screen whose right edge is 1920
};

class Parking : public ::testing::TestWithParam<ParkCase> { };

TEST_P(Parking, LeavesTheMarginOnScreen)
{
    EXPECT_EQ(launcher::parking::parkedLeft(1920, GetParam().marginUnits), GetParam().expectedLeft);
}

// 200, 300 and 350 units are 13.3, 20 and 23.3 pixels.
INSTANTIATE_TEST_SUITE_P(
    Margins, Parking, ::testing::Values(ParkCase {200, 1907}, ParkCase {300, 1900}, ParkCase {350, 1897}));

TEST(Parking, SlideInStepsTwentyPixelsUntilTheWindowIsFullyOnScreen)
{
    using launcher::parking::slideStep;
    const int screenRight = 1280;
    const int width = 450;
    // On a 1280-pixel screen the parked left is 1257, as the expected first step of 1257 − 20
    // shows.
    int left = launcher::parking::parkedLeft(screenRight, launcher::parking::kRightMarginUnits);
    QList<int> lefts;
    // Collects each step's left edge until slideStep reports done; starting from 1257, that is 22
    // steps ending at 817.
    for (;;) {
        const auto step = slideStep(left, screenRight, width);
        lefts << step.left;
        left = step.left;
        if (step.done)
            break;
        ASSERT_LT(lefts.size(), 100) << "the slide never ends";
    }
    EXPECT_EQ(lefts.first(), 1257 - 20);
    for (int i = 1; i < lefts.size(); ++i)
        EXPECT_EQ(lefts[i - 1] - lefts[i], 20);
    // It stops on the first step that puts the right edge on the screen.
    EXPECT_LT(left, screenRight - width);
    // Here 817 < 830 = 1280 − 450 and 817 + 20 = 837 ≥ 830, so stopping one step earlier would
    // leave the right edge at 1287, off the screen.
    EXPECT_GE(left + 20, screenRight - width);
}

TEST(Parking, TheFirstTickFromTheCentreStops)
{
    // 415 is the centred left, (1280 − 450) / 2; one step of 20 gives 395, already left of 830, so
    // the slide ends at once.
    const auto step = launcher::parking::slideStep(415, 1280, 450);
    EXPECT_EQ(step.left, 395);
    EXPECT_TRUE(step.done);
}

// A monitor layout, the panel's rectangle, and the right edge expected at the panel's height.
struct EdgeCase {
    const char *name;
    QList<QRect> monitors;
    QRect window;
    int right;
};

class DesktopEdge : public ::testing::TestWithParam<EdgeCase> { };

TEST_P(DesktopEdge, IsTheOuterEdgeAtThePanelsHeight)
{
    EXPECT_EQ(launcher::parking::desktopRightEdge(GetParam().monitors, GetParam().window), GetParam().right);
}

// In sideBySide, the panel's rows 380 to 701 cross both monitors, giving 1920 + 1280 = 3200. In
// shorterRight, the panel starts at y 740, below the right monitor's bottom at 720. In belowAll,
// no monitor reaches y 900, and the expected edge is 1280 rather than 2560.
INSTANTIATE_TEST_SUITE_P(Monitors, DesktopEdge,
    ::testing::Values(EdgeCase {"one", {{0, 0, 1920, 1080}}, {735, 380, 450, 321}, 1920},
        // A 1920 and a 1280 monitor side by side: parking on the left one
        // must not leave the panel on the right one.
        EdgeCase {"sideBySide", {{0, 0, 1920, 1080}, {1920, 0, 1280, 1080}}, {735, 380, 450, 321}, 3200},
        EdgeCase {"onTheRightOne", {{0, 0, 1920, 1080}, {1920, 0, 1280, 1080}}, {2300, 380, 450, 321}, 3200},
        // The right monitor is shorter: below its bottom the left one ends the desktop.
        EdgeCase {"shorterRight", {{0, 0, 1920, 1080}, {1920, 0, 1280, 720}}, {735, 740, 450, 321}, 1920},
        EdgeCase {"stacked", {{0, 0, 1280, 800}, {0, 800, 1920, 1080}}, {400, 900, 450, 321}, 1920},
        EdgeCase {"belowAll", {{0, 0, 1280, 800}, {1280, 0, 1280, 600}}, {400, 900, 450, 321}, 1280}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
