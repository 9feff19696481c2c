/*
 * Tests preferX11ForOwnWindowPlacement, which may set QT_QPA_PLATFORM depending on WAYLAND_DISPLAY
 * and DISPLAY. Each case sets the three variables, calls the function and records the result. It
 * restores the saved values before comparing, so a failed expectation does not leave the process
 * environment changed for later tests.
 */
#include <QByteArray>
#include <QtGlobal>

#include <gtest/gtest.h>

#include "common/WindowPlacement.h"

namespace {

struct SessionCase {
    const char *wayland; // nullptr: unset
    const char *display;
    const char *platformBefore;
    // nullptr means the variable must end up unset or empty, because qgetenv returns an empty
    // array for an unset variable and it compares equal to "".
    const char *platformAfter;
};

class PreferX11 : public ::testing::TestWithParam<SessionCase> { };

void setOrUnset(const char *name, const char *value)
{
    if (value)
        qputenv(name, value);
    else
        qunsetenv(name);
}

TEST_P(PreferX11, ChoosesXWaylandOnlyWhenBothDisplaysAreThere)
{
    // qgetenv returns a null array for an unset variable, which the restore below uses to unset it
    // again instead of setting it to empty.
    const QByteArray saved[] = {qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), qgetenv("QT_QPA_PLATFORM")};
    const SessionCase &c = GetParam();
    setOrUnset("WAYLAND_DISPLAY", c.wayland);
    setOrUnset("DISPLAY", c.display);
    setOrUnset("QT_QPA_PLATFORM", c.platformBefore);
    common::preferX11ForOwnWindowPlacement();
    const QByteArray after = qgetenv("QT_QPA_PLATFORM");
    setOrUnset("WAYLAND_DISPLAY", saved[0].isNull() ? nullptr : saved[0].constData());
    setOrUnset("DISPLAY", saved[1].isNull() ? nullptr : saved[1].constData());
    setOrUnset("QT_QPA_PLATFORM", saved[2].isNull() ? nullptr : saved[2].constData());
    EXPECT_EQ(after, QByteArray(c.platformAfter ? c.platformAfter : ""));
}

// An explicit wayland is replaced by xcb when both displays exist, an explicit other platform such
// as offscreen is kept, and with either display missing nothing is set.
INSTANTIATE_TEST_SUITE_P(Sessions, PreferX11,
    ::testing::Values(SessionCase {"wayland-0", ":0", nullptr, "xcb"},
        SessionCase {"wayland-0", ":0", "wayland", "xcb"},
        SessionCase {"wayland-0", ":0", "offscreen", "offscreen"},
        SessionCase {"wayland-0", nullptr, nullptr, nullptr}, SessionCase {nullptr, ":0", nullptr, nullptr}));

} // namespace
