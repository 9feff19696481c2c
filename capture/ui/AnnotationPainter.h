#pragma once

#include "capture/core/CaptureSession.h"

#include <QColor>
#include <QPointF>

class QPainter;

namespace capture {

// Draws a rectangle, ellipse or arrow stroke from start to end: 1-pixel
// lines, no fill, no smoothing, the way the preview and the final drawing
// must agree pixel for pixel.
void paintStroke(QPainter &painter, Tool tool, QPointF start, QPointF end, const QColor &colour);

} // namespace capture
