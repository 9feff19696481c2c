/*
 * Works out the two barbs and the shaft of an arrow: the vector from the tip back to the start is
 * scaled to ArrowLen, and half its perpendicular is added on either side.
 */
#include "capture/core/Arrow.h"

#include <cmath>

namespace capture {

std::optional<std::array<QLineF, 3>> Arrow(float x0, float y0, float X1, float Y1, float ArrowLen)
{
    // Single precision throughout, like the drawings users already have.
    const float dx = x0 - X1;
    const float dy = y0 - Y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 1e-10f)
        return std::nullopt;
    const float k = ArrowLen / len;
    const QPointF tip(X1, Y1);
    // For a start at (10,0), a tip at (0,0) and ArrowLen 4: k = 0.4, a = (4,-2) and b = (4,2).
    const QPointF a(X1 + (dx + dy / 2) * k, Y1 + (dy - dx / 2) * k);
    const QPointF b(X1 + (dx - dy / 2) * k, Y1 + (dy + dx / 2) * k);
    return std::array<QLineF, 3> {QLineF(a, tip), QLineF(b, tip), QLineF(QPointF(x0, y0), tip)};
}

} // namespace capture
