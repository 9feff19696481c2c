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
    void blendState(int state, int alpha) override { blends.push_back({state, alpha}); }
    bool isEnabled() const override { return enabled; }

    struct Blend {
        int state, alpha;
        bool operator==(const Blend &) const = default;
    };
    int starts = 0;
    bool running = false;
    bool enabled = true;
    std::vector<Blend> blends;
};

using Step = void (*)(ButtonStateMachine &);

struct Reaction {
    const char *name;
    std::vector<Step> before;
    Step step;
    int state, alpha, MOUSEFLAG;
    bool fading;
    std::vector<FakeHost::Blend> blends; // drawn by `step` alone
};

class StateTable : public ::testing::TestWithParam<Reaction> { };

TEST_P(StateTable, Reacts)
{
    const Reaction &r = GetParam();
    FakeHost host;
    ButtonStateMachine machine(host, true, true);
    for (Step s : r.before)
        s(machine);
    host.blends.clear();
    r.step(machine);
    EXPECT_EQ(machine.OLDSTATE(), r.state);
    EXPECT_EQ(machine.ALPHALEVEL(), r.alpha);
    EXPECT_EQ(machine.MOUSEFLAG(), r.MOUSEFLAG);
    EXPECT_EQ(host.running, r.fading);
    EXPECT_EQ(machine.TIMERID() != 0, r.fading);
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

INSTANTIATE_TEST_SUITE_P(Events, StateTable,
    ::testing::Values(Reaction {"EnterStartsHotFade", {}, enter, 1, 0, 1, true, {}},
        Reaction {"MoveInsideDoesNothingMore", {enter}, enter, 1, 0, 1, true, {}},
        Reaction {"DraggedOffShowsHeldStateAtOnce", {enter, press}, moveOut, 2, 255, 1, false, {{2, 255}}},
        Reaction {"LeaveLaysHotThenFadesToNormal", {enter}, leave, 0, 0, 0, true, {{1, 140}}},
        Reaction {"PressShowsPressedAtOnce", {enter}, press, 2, 0, 1, false, {{2, 255}}},
        Reaction {"ReleaseFadesToNormalFrom60", {enter, press}, release, 0, 60, 0, true, {}},
        Reaction {"MoveAfterReleaseFadesHotIn", {enter, press, release}, enter, 1, 0, 1, true, {}},
        Reaction {"SpaceReleaseFadesFrom0", {press}, spaceUp, 0, 0, 0, true, {}},
        Reaction {"FocusFadesTheSameState", {paint}, focus, 0, 0, 0, true, {}},
        Reaction {"SystemPaintEndsTheFade", {enter}, paint, 1, 255, 1, false, {{1, 255}}},
        Reaction {"TickBlendsThenSteps", {enter}, tick, 1, 3, 1, true, {{1, 0}}}),
    [](const auto &info) { return std::string(info.param.name); });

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

TEST(ButtonStateMachine, FadeRuns86TicksThenStops)
{
    FakeHost host;
    ButtonStateMachine machine(host, true, true);
    machine.mouseMove(true);
    int ticks = 0;
    while (machine.TIMERID() != 0 && ticks < 1000) {
        machine.fadeTick();
        ++ticks;
    }
    EXPECT_EQ(ticks, 86);
    ASSERT_EQ(host.blends.size(), 86u);
    EXPECT_EQ(host.blends.front(), (FakeHost::Blend {1, 0}));
    EXPECT_EQ(host.blends.back(), (FakeHost::Blend {1, 255}));
    EXPECT_EQ(machine.ALPHALEVEL(), 0);
}

TEST(ButtonStateMachine, DisabledAlwaysDrawsTheDisabledLook)
{
    FakeHost host;
    host.enabled = false;
    ButtonStateMachine machine(host, true, false);
    EXPECT_EQ(machine.OLDSTATE(), StateDisabled);
    machine.mouseMove(true);
    machine.fadeTick();
    machine.press();
    machine.systemPaint();
    for (const auto &blend : host.blends)
        EXPECT_EQ(blend.state, StateDisabled);
    host.enabled = true;
    machine.enabledChanged(true);
    EXPECT_EQ(machine.OLDSTATE(), StateNormal);
}

TEST(ButtonStateMachine, OwnDrawingButtonsKeepTheBookkeepingOnly)
{
    FakeHost host;
    ButtonStateMachine machine(host, false, true);
    machine.mouseMove(true);
    machine.press();
    machine.systemPaint();
    EXPECT_TRUE(host.blends.empty());
    EXPECT_EQ(machine.OLDSTATE(), StatePressed);
}

TEST(ButtonImages, FadeLandsExactlyOnTheTarget)
{
    ButtonImages images;
    images.render({QSize(75, 23), QStringLiteral("确定"), QFont(), false}, makeButtonStrip());
    images.blend(StateNormal, 255);
    for (int alpha = 0; alpha <= 255; alpha += ButtonStateMachine::FadeStep) {
        images.blend(StateHot, alpha);
        if (alpha == 6) {
            EXPECT_NE(images.shown(), images.state(StateHot)) << "not there yet";
        }
    }
    EXPECT_EQ(images.shown(), images.state(StateHot));
}

TEST(ButtonImages, StatesDifferAndFocusIsDrawnIntoEach)
{
    const QImage strip = makeButtonStrip();
    ButtonImages plain;
    plain.render({QSize(80, 25), QStringLiteral("OK"), QFont(), false}, strip);
    ButtonImages focused;
    focused.render({QSize(80, 25), QStringLiteral("OK"), QFont(), true}, strip);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(plain.state(n).size(), QSize(80, 25));
        EXPECT_NE(plain.state(n), focused.state(n));
        // The border: the strip's frame, its corners kept.
        EXPECT_EQ(plain.state(n).pixel(0, 0), strip.pixel(0, 21 * n));
        EXPECT_EQ(plain.state(n).pixel(0, 12), strip.pixel(0, 21 * n + 10));
    }
    EXPECT_EQ(plain.state(0).pixel(0, 12), 0xFF1B8FD5);
    EXPECT_NE(plain.state(0), plain.state(1));
    EXPECT_NE(plain.state(1), plain.state(2));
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
    auto holds = [&images](int n, QRgb colour) {
        const QImage &image = images.state(n);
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
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(holds(n, Black)) << "state " << n;
        EXPECT_FALSE(holds(n, Grey)) << "state " << n;
    }
    EXPECT_TRUE(holds(3, Grey));
    EXPECT_FALSE(holds(3, Black));
}

} // namespace
} // namespace skin
