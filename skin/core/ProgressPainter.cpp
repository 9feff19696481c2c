/*
 * Paints a skinned progress bar: a frame line, a white line inside it, and a light-blue fill whose
 * length is the value's fraction of its range, rounded half to even. paintProgress gets that
 * fraction from progressFraction and lays the fill inside an edge of ProgressEdge pixels on each
 * side.
 */
#include "skin/core/ProgressPainter.h"

#include "common/Units.h"
#include "skin/core/FrameColours.h"

#include <QPainter>
#include <algorithm>

namespace skin {

inline constexpr QRgb ProgressFillColour = rgb(0x4CD6F6);

double progressFraction(int minimum, int maximum, int value)
{
    // An empty or reversed range would divide by zero or flip the sign, so both count as no
    // progress.
    if (maximum <= minimum)
        return 0.0;
    const double f = (double(value) - minimum) / (double(maximum) - minimum);
    return std::clamp(f, 0.0, 1.0);
}

void paintProgress(QPainter &painter, const ProgressLook &look)
{
    const int w = look.size.width();
    const int h = look.size.height();
    if (w <= 0 || h <= 0)
        return;
    painter.fillRect(0, 0, w, h, QColor::fromRgb(FrameColour));
    painter.fillRect(1, 1, w - 2, h - 2, QColor::fromRgb(WhiteColour));
    const int cw = w - 2 * ProgressEdge;
    const int ch = h - 2 * ProgressEdge;
    const double f = progressFraction(look.minimum, look.maximum, look.value);
    if (f == 0.0 || cw <= 0 || ch <= 0)
        return;
    const QColor fill = QColor::fromRgb(ProgressFillColour);
    if (look.vertical) {
        // The top edge is rounded and the bar runs from there to the bottom,
        // so a bar always reaches the bottom of the trough.
        const int top = common::roundHalfEven(ch - f * ch);
        painter.fillRect(ProgressEdge, ProgressEdge + top, cw, ch - top, fill);
    } else {
        painter.fillRect(ProgressEdge, ProgressEdge, common::roundHalfEven(f * cw), ch, fill);
    }
}

} // namespace skin
