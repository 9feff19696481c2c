#pragma once

#include "capture/core/CaptureSession.h"

#include <QColor>
#include <QPointF>
#include <QPolygonF>

class QImage;
class QPainter;

namespace capture {

// One mark as the user made it.
struct Stroke {
    Tool tool = Tool::None;
    QPointF start;
    QPointF end;
    QColor colour;
    // Line width in device pixels.
    int width = 1;
    // The highlighter's path, start to end.
    QPolygonF path;
    // The counter's number.
    int number = 0;
};

// The highlighter's band is this much wider than the line width, so that it
// covers a line of text at the thinnest setting.
inline constexpr int kHighlighterExtraWidth = 11;
// The counter's circle at the thinnest line width, in device pixels.
inline constexpr int kCounterDiameter = 24;

// Draws a rectangle, ellipse, arrow, line, highlighter band or counter from
// start to end without smoothing at width 1 (1-pixel lines, no fill), so the
// preview and the final drawing agree pixel for pixel. Pixelating works on
// the picture itself (pixelateStroke).
void paintStroke(QPainter &painter, const Stroke &stroke);

// The area that a pixelate stroke covers: the rectangle between its two
// points, both included.
QRect pixelateArea(const Stroke &stroke);

} // namespace capture
