/*
 * Builds the button outline by taking the single corner pixel off each of the four corners of the
 * size's rectangle.
 */
#include "skin/core/ButtonRegion.h"

namespace skin {

QRegion buttonRegion(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0)
        return {};
    QRegion region(0, 0, w, h);
    // With either side under 3 no corners are cut, so a 2 x 2 button stays a full square.
    if (w < 3 || h < 3)
        return region;
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        region -= QRegion(corner.x(), corner.y(), 1, 1);
    return region;
}

} // namespace skin
