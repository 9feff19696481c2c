#pragma once

#include <QSize>

class QPainter;

namespace skin {

// A progress bar as the skin draws it: a white trough in a flat frame, the
// bar in light blue growing from the left, or from the bottom when vertical.
struct ProgressLook {
    int minimum = 0;
    int maximum = 100;
    int value = 0;
    bool vertical = false;
    QSize size; // the whole control
};

// The former sunken edge round the trough: the frame line and one white line.
inline constexpr int ProgressEdge = 2;

// How far along the bar is, 0 to 1, measured on the bar's own range. An empty
// or reversed range, or a value before the start, is 0; past the end is 1.
double progressFraction(int minimum, int maximum, int value);

void paintProgress(QPainter &painter, const ProgressLook &look);

} // namespace skin
