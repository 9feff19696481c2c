#pragma once

#include <QList>
#include <QRect>

namespace launcher {

// The window's horizontal moves, in pixels: parking at the right screen edge
// with only a margin of the window left on screen, and the slide back in
// steps (Timer1, every 30 ms).
namespace parking {

constexpr int kSlideIntervalMs = 30;
constexpr int kSlideStepUnits = 300;

// Margins of the window left showing, in form units.
constexpr int kProgramMarginUnits = 200; // after starting a program
constexpr int kCancelMarginUnits = 300; // cancel
constexpr int kRightMarginUnits = 350; // Label5 ("右侧"), Image2

// The right edge of the desktop at the panel's height (one past its last
// pixel column): the furthest right edge among the monitors that share rows
// with the window, so that on monitors side by side the panel parks at the
// outer edge, not between two of them. A window beside every monitor uses
// the monitor nearest to it.
int desktopRightEdge(const QList<QRect> &monitors, const QRect &window);

// The left edge that leaves marginUnits of the window on a screen whose right
// edge is screenRight (one past its last pixel column).
int parkedLeft(int screenRight, int marginUnits);

// One slide step from left; done becomes true once the window stands fully
// on the screen (the step that gets there is still taken).
struct SlideStep {
    int left = 0;
    bool done = false;
};
SlideStep slideStep(int left, int screenRight, int windowWidth);

} // namespace parking

} // namespace launcher
