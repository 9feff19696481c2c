#pragma once

#include <QLineF>

#include <array>
#include <optional>

namespace capture {

// The three strokes of an arrow from (x0, y0) to the tip (X1, Y1), in the
// order they are drawn: first barb to the tip, second barb to the tip, shaft.
// Each barb reaches back ArrowLen along the shaft and ArrowLen/2 to one side.
// A start and tip closer than 1e-10 give no arrow at all.
std::optional<std::array<QLineF, 3>> Arrow(float x0, float y0, float X1, float Y1, float ArrowLen);

} // namespace capture
