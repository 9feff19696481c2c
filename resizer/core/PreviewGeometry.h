#pragma once

#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>

namespace resizer {

// Geometry of the source preview, in points.
namespace preview {

// Where a picture goes inside its box along one axis: centred when smaller,
// at the box's edge otherwise.
double centredOffset(double boxLength, double pictureLength);
QPointF centredPosition(QSizeF box, QSizeF picture);

// Where a drag by `delta` moves the picture now at `position`. Along an axis
// where the picture sits at a positive offset (smaller than its box, so
// centred) it does not move; otherwise it may move until its near edge meets
// the box's edge or its far edge meets the window's far edge. All values are
// whole points.
QPointF dragged(QPointF position, QSizeF picture, QPointF delta, QSizeF windowInner);

// "缩放前:360 X 480": the prefix, then the picture's height and width in
// points (shortest decimal form), height first.
QString sizeCaption(const QString &prefix, QSize pixels);

} // namespace preview
} // namespace resizer
