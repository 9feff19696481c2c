#include "capture/core/Arrow.h"

#include <cmath>

namespace capture {

std::optional<std::array<QLineF, 3>> arrowLines(float x0, float y0, float x1, float y1, float length)
{
    // Single precision throughout, like the drawings users already have.
    const float dx = x0 - x1;
    const float dy = y0 - y1;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len <= 1e-10f)
        return std::nullopt;
    const float k = length / len;
    const QPointF tip(x1, y1);
    const QPointF a(x1 + (dx + dy / 2) * k, y1 + (dy - dx / 2) * k);
    const QPointF b(x1 + (dx - dy / 2) * k, y1 + (dy + dx / 2) * k);
    return std::array<QLineF, 3> {QLineF(a, tip), QLineF(b, tip), QLineF(QPointF(x0, y0), tip)};
}

} // namespace capture
