#pragma once

#include <QLineF>

#include <array>
#include <optional>

namespace capture {

// The three strokes of an arrow from (x0, y0) to the tip (x1, y1), in the
// order they are drawn: first barb to the tip, second barb to the tip, shaft.
// Each barb reaches back `length` along the shaft and length/2 to one side.
// A start and tip closer than 1e-10 give no arrow at all.
std::optional<std::array<QLineF, 3>> arrowLines(float x0, float y0, float x1, float y1, float length);

} // namespace capture
