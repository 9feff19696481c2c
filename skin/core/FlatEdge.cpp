/*
 * Computes edge widths from outer and inner sizes, and draws a flat frame in place of a sunken
 * edge.
 */
#include "skin/core/FlatEdge.h"

#include "common/Units.h"
#include "skin/core/Drawing.h"
#include "skin/core/FrameColours.h"

#include <QPainter>

namespace skin {

EdgeWidths borderOffsets(QSize outer, QSize inner)
{
    // Example: outer 20 and inner 15 give 2.5 per side, which becomes 2.
    return {common::roundHalfEven((outer.width() - inner.width()) / 2.0),
        common::roundHalfEven((outer.height() - inner.height()) / 2.0)};
}

void paintFlatEdge(QPainter &painter, QSize size, int edge, bool enabled, const QColor &background)
{
    const int w = size.width();
    const int h = size.height();
    if (edge <= 0)
        return;
    frameBox(painter, QRect(0, 0, w, h), QColor::fromRgb(frameColour(enabled)));
    // With edge 3, ring 0 is the frame colour and rings 1 and 2 are the background.
    for (int k = 1; k < edge; ++k)
        frameBox(painter, QRect(k, k, w - 2 * k, h - 2 * k), background);
}

} // namespace skin
