#pragma once

#include <QColor>
#include <QSize>

class QPainter;

namespace skin {

// How wide a control's edge is on one side: half the difference between the
// control's outer size and the size of what lies inside the edge, a half
// going to the even neighbour.
struct EdgeWidths {
    int horizontal = 0;
    int vertical = 0;
};
EdgeWidths borderOffsets(QSize outer, QSize inner);

// In place of a sunken edge `edge` pixels wide: one flat line in the frame
// colour (pale when disabled) at the outer edge, the rest of the edge in the
// control's background colour.
void paintFlatEdge(QPainter &painter, QSize size, int edge, bool enabled, const QColor &background);

} // namespace skin
