#include "skin/core/FlatEdge.h"

#include "common/Units.h"
#include "skin/core/FrameColours.h"

#include <QPainter>

namespace skin {
namespace {

void frame(QPainter &painter, int x, int y, int w, int h, const QColor &colour)
{
    if (w <= 0 || h <= 0)
        return;
    painter.fillRect(x, y, w, 1, colour);
    painter.fillRect(x, y + h - 1, w, 1, colour);
    painter.fillRect(x, y, 1, h, colour);
    painter.fillRect(x + w - 1, y, 1, h, colour);
}

} // namespace

EdgeWidths BorderOffsets(QSize outer, QSize inner)
{
    return {common::roundHalfEven((outer.width() - inner.width()) / 2.0),
        common::roundHalfEven((outer.height() - inner.height()) / 2.0)};
}

void PaintFlatEdge(QPainter &painter, QSize size, int edge, bool enabled, const QColor &background)
{
    const int w = size.width();
    const int h = size.height();
    if (edge <= 0)
        return;
    frame(painter, 0, 0, w, h, QColor::fromRgb(frameColour(enabled)));
    for (int k = 1; k < edge; ++k)
        frame(painter, k, k, w - 2 * k, h - 2 * k, background);
}

} // namespace skin
