/*
 * Tests the button state machine against a fake host that records timer starts and stops and every
 * blended look, and tests the images ButtonImages renders. A parameterised table drives the
 * machine through setup steps, clears the recorded blends, applies one step and compares the shown
 * state, fade opacity, pointer flag, timer and the blends that step drew. Further tests cover
 * timer reuse, the length of a fade, disabled and own-drawing buttons, and the rendered images per
 * state, caption colour and device pixel ratio.
 */
#include "skin/core/ButtonStateMachine.h"
#include "skin/core/ButtonImages.h"
#include "skin/core/SkinBitmaps.h"

#include <gtest/gtest.h>
#include <vector>

namespace skin {
namespace {

// Records what the state table asks of the button.
class FakeHost : public ButtonStateMachine::Host {
public:
    // A fixed timer id of 7 lets stopFadeTimer check that the machine hands back the id it was
    // given; running tells whether a timer is live.
    int startFadeTimer() override
    {
        ++starts;
        running = true;
        return 7;
    }
    void stopFadeTimer(int id) override
    {
        EXPECT_EQ(id, 7);
        running = false;
    }
    // Each blend asked for is kept, in order, for the tests to compare.
    void blendState(VisualState state, int alpha) override { blends.push_back({state, alpha}); }
    bool isEnabled() const override { return enabled; }

    struct Blend {
        VisualState state;
        int alpha;
        bool operator==(const Blend &) const = default;
    };
    int starts = 0;
    bool running = false;
    bool enabled = true;
    std::vector<Blend> blends;
};

using Step = void (*)(ButtonStateMachine &);

// A table row: steps to reach the starting point, the one step under test, then the expected shown
// state, fade opacity, pointer flag, whether a fade runs, and the blends drawn.
struct Reaction {
    const char *name;
    std::vector<Step> before;
    Step step;
    VisualState state;
    int alpha;
    bool pointerInside, fading;
    std::vector<FakeHost::Blend> blends; // drawn by `step` alone
};

class StateTable : public ::testing::TestWithParam<Reaction> { };

TEST_P(StateTable, Reacts)
{
    const Reaction &r = GetParam();
    FakeHost host;
    // Both flags set; the tests further down turn each one off.
    ButtonStateMachine machine(host, true, true);
    for (Step s : r.before)
        s(machine);
    // Clearing here keeps only the blends caused by the step under test.
    host.blends.clear();
    r.step(machine);
    EXPECT_EQ(machine.shownState(), r.state);
    EXPECT_EQ(machine.fadeOpacity(), r.alpha);
    EXPECT_EQ(machine.pointerInside(), r.pointerInside);
    EXPECT_EQ(host.running, r.fading);
    // A nonzero fade timer id and a running host timer must both agree with the expected fade.
    EXPECT_EQ(machine.fadeTimerId() != 0, r.fading);
    EXPECT_EQ(host.blends, r.blends);
}

const Step enter = [](ButtonStateMachine &m) { m.mouseMove(true); };
const Step moveOut = [](ButtonStateMachine &m) { m.mouseMove(false); };
const Step leave = [](ButtonStateMachine &m) { m.mouseLeave(); };
const Step press = [](ButtonStateMachine &m) { m.press(); };
const Step release = [](ButtonStateMachine &m) { m.release(); };
const Step spaceUp = [](ButtonStateMachine &m) { m.spaceReleased(); };
const Step focus = [](ButtonStateMachine &m) { m.focusChanged(); };
const Step paint = [](ButtonStateMachine &m) { m.systemPaint(); };
const Step tick = [](ButtonStateMachine &m) { m.fadeTick(); };

constexpr VisualState Normal = VisualState::Normal;
constexpr VisualState Hot = VisualState::Hot;
constexpr VisualState Pressed = VisualState::Pressed;
constexpr VisualState Disabled = VisualState::Disabled;
constexpr VisualState AllStates[] = {Normal, Hot, Pressed, Disabled};
constexpr bool Inside = true;
constexpr bool Outside = false;
constexpr bool Fading = true;
constexpr bool Still = false;

// Example rows: after enter, one tick blends Hot at opacity 0 and then raises the opacity to 3;
// release after a press starts a fade towards Normal at 60; a drag off a held button draws Pressed
// fully at once with no fade.
INSTANTIATE_TEST_SUITE_P(Events, StateTable,
    ::testing::Values(Reaction {"EnterStartsHotFade", {}, enter, Hot, 0, Inside, Fading, {}},
        Reaction {"MoveInsideDoesNothingMore", {enter}, enter, Hot, 0, Inside, Fading, {}},
        Reaction {"DraggedOffShowsHeldStateAtOnce", {enter, press}, moveOut, Pressed, 255, Inside, Still,
            {{Pressed, 255}}},
        Reaction {"LeaveLaysHotThenFadesToNormal", {enter}, leave, Normal, 0, Outside, Fading, {{Hot, 140}}},
        Reaction {"PressShowsPressedAtOnce", {enter}, press, Pressed, 0, Inside, Still, {{Pressed, 255}}},
        Reaction {"ReleaseFadesToNormalFrom60", {enter, press}, release, Normal, 60, Outside, Fading, {}},
        Reaction {"MoveAfterReleaseFadesHotIn", {enter, press, release}, enter, Hot, 0, Inside, Fading, {}},
        Reaction {"SpaceReleaseFadesFrom0", {press}, spaceUp, Normal, 0, Outside, Fading, {}},
        Reaction {"FocusFadesTheSameState", {paint}, focus, Normal, 0, Outside, Fading, {}},
        Reaction {"SystemPaintEndsTheFade", {enter}, paint, Hot, 255, Inside, Still, {{Hot, 255}}},
        Reaction {"TickBlendsThenSteps", {enter}, tick, Hot, 3, Inside, Fading, {{Hot, 0}}}),
    [](const auto &info) { return std::string(info.param.name); });

// Leaving and re-entering while the first fade runs reuses that timer, so only one start is
// recorded.
TEST(ButtonStateMachine, TwoQuickEntriesRunOneTimer)
{
    FakeHost host;
    ButtonStateMachine machine(host, true, true);
    machine.mouseMove(true);
    machine.fadeTick();
    machine.mouseLeave();
    machine.mouseMove(true);
    EXPECT_EQ(host.starts, 1);
    EXPECT_TRUE(host.running);
}

// Opacities 0, 3, ..., 255 are 255 / 3 + 1 = 86 blends; after the last one, at 255, the timer is
// stopped and the opacity reads 0.
TEST(ButtonStateMachine, FadeRuns86TicksThenStops)
{
    FakeHost host;
    ButtonStateMachine machine(host, true, true);
    machine.mouseMove(true);
    int ticks = 0;
    // The cap of 1000 ends the loop should the timer never stop.
    while (machine.fadeTimerId() != 0 && ticks < 1000) {
        machine.fadeTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 86);
    ASSERT_EQ(host.blends.size(), 86u);
    EXPECT_EQ(host.blends.front(), (FakeHost::Blend {Hot, 0}));
    EXPECT_EQ(host.blends.back(), (FakeHost::Blend {Hot, 255}));
    EXPECT_EQ(machine.fadeOpacity(), 0);
}

TEST(ButtonStateMachine, DisabledAlwaysDrawsTheDisabledLook)
{
    FakeHost host;
    host.enabled = false;
    // A disabled button shows Disabled from the start and every blend it asks for, whatever the
    // event, is in that look; enabledChanged(true) brings back Normal.
    ButtonStateMachine machine(host, true, false);
    EXPECT_EQ(machine.shownState(), VisualState::Disabled);
    machine.mouseMove(true);
    machine.fadeTick();
    machine.press();
    machine.systemPaint();
    for (const auto &blend : host.blends)
        EXPECT_EQ(blend.state, VisualState::Disabled);
    host.enabled = true;
    machine.enabledChanged(true);
    EXPECT_EQ(machine.shownState(), Normal);
}

TEST(ButtonStateMachine, OwnDrawingButtonsKeepTheBookkeepingOnly)
{
    FakeHost host;
    // With the first flag false no blend is ever asked for, yet the shown state still follows the
    // events.
    ButtonStateMachine machine(host, false, true);
    machine.mouseMove(true);
    machine.press();
    machine.systemPaint();
    EXPECT_TRUE(host.blends.empty());
    EXPECT_EQ(machine.shownState(), Pressed);
}

// Having shown Normal fully, stepping Hot in by FadeStep up to 255 must end on the Hot image
// itself, and at alpha 6 it must still differ.
TEST(ButtonImages, FadeLandsExactlyOnTheTarget)
{
    ButtonImages images;
    // The render arguments are the size, the caption, the font and whether focus is drawn.
    images.render({QSize(75, 23), QStringLiteral("确定"), QFont(), false}, makeButtonStrip());
    images.blend(Normal, 255);
    for (int alpha = 0; alpha <= 255; alpha += ButtonStateMachine::FadeStep) {
        images.blend(Hot, alpha);
        if (alpha == 6) {
            EXPECT_NE(images.shown(), images.state(Hot)) << "not there yet";
        }
    }
    EXPECT_EQ(images.shown(), images.state(Hot));
}

TEST(ButtonImages, StatesDifferAndFocusIsDrawnIntoEach)
{
    const QImage strip = makeButtonStrip();
    ButtonImages plain;
    plain.render({QSize(80, 25), QStringLiteral("OK"), QFont(), false}, strip);
    ButtonImages focused;
    focused.render({QSize(80, 25), QStringLiteral("OK"), QFont(), true}, strip);
    for (VisualState state : AllStates) {
        // Each state's frame is 21 rows of the strip, so it starts at 21 times the state's index;
        // the 25-row image's corner comes from the frame's corner and its middle row 12 from the
        // frame's middle row 10.
        const int frameTop = 21 * indexOf(state);
        EXPECT_EQ(plain.state(state).size(), QSize(80, 25));
        EXPECT_NE(plain.state(state), focused.state(state));
        // The border: the strip's frame, its corners kept.
        EXPECT_EQ(plain.state(state).pixel(0, 0), strip.pixel(0, frameTop));
        EXPECT_EQ(plain.state(state).pixel(0, 12), strip.pixel(0, frameTop + 10));
    }
    // The Normal frame's left edge has this fixed colour.
    EXPECT_EQ(plain.state(Normal).pixel(0, 12), 0xFF1B8FD5);
    EXPECT_NE(plain.state(Normal), plain.state(Hot));
    EXPECT_NE(plain.state(Hot), plain.state(Pressed));
}

// Solid strokes of the caption carry its colour exactly: black in the three
// live looks, grey-blue in the disabled one.
TEST(ButtonImages, CaptionColourPerState)
{
    QFont font;
    font.setPixelSize(18);
    font.setBold(true);
    ButtonImages images;
    images.render({QSize(90, 30), QStringLiteral("HHHH"), font, false}, makeButtonStrip());
    // Scans every pixel for one exactly of the colour; the 18-pixel bold caption gives strokes
    // wide enough to hold such solid pixels.
    auto holds = [&images](VisualState state, QRgb colour) {
        const QImage &image = images.state(state);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == colour)
                    return true;
            }
        }
        return false;
    };
    constexpr QRgb Black = 0xFF000000;
    constexpr QRgb Grey = 0xFF798A96;
    for (VisualState live : {Normal, Hot, Pressed}) {
        EXPECT_TRUE(holds(live, Black)) << "state " << indexOf(live);
        EXPECT_FALSE(holds(live, Grey)) << "state " << indexOf(live);
    }
    EXPECT_TRUE(holds(Disabled, Grey));
    EXPECT_FALSE(holds(Disabled, Black));
}

// On a screen with two device pixels per pixel the frame's pixel art is
// doubled, but the caption is drawn at the finer grid: some 2 x 2 blocks of
// the image are not one colour.
TEST(ButtonImages, RenderedAtTheDevicePixelRatio)
{
    const QImage strip = makeButtonStrip();
    QFont font;
    font.setPixelSize(14);
    ButtonImages images;
    // The fifth render argument is the device pixel ratio: 80 x 25 becomes 160 x 50 device pixels.
    images.render({QSize(80, 25), QStringLiteral("关 闭"), font, false, 2.0}, strip);
    const QImage &normal = images.state(Normal);
    ASSERT_EQ(normal.size(), QSize(160, 50));
    EXPECT_EQ(normal.devicePixelRatio(), 2.0);
    EXPECT_EQ(normal.deviceIndependentSize().toSize(), QSize(80, 25));
    // Device pixels (0, 24) and (1, 25) both lie in logical pixel (0, 12), so both matching the
    // same strip pixel shows the frame doubled.
    EXPECT_EQ(normal.pixel(0, 24), strip.pixel(0, 12));
    EXPECT_EQ(normal.pixel(1, 25), strip.pixel(0, 12));
    int finerBlocks = 0;
    // Counts 2 x 2 blocks that are not one colour; such a block needs detail finer than a logical
    // pixel, which the caption supplies.
    for (int y = 0; y < normal.height(); y += 2) {
        for (int x = 0; x < normal.width(); x += 2) {
            const QRgb p = normal.pixel(x, y);
            finerBlocks += normal.pixel(x + 1, y) != p || normal.pixel(x, y + 1) != p
                || normal.pixel(x + 1, y + 1) != p;
        }
    }
    EXPECT_GT(finerBlocks, 0);
    // The shown image starts as the Normal one.
    EXPECT_EQ(images.shown(), normal);
}

} // namespace
} // namespace skin
