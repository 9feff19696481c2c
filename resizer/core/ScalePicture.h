#pragma once

#include <QImage>
#include <QSize>

#include <atomic>
#include <functional>

namespace resizer {

// Module1: the resizer's one picture-processing routine and the arithmetic
// it rests on.

// The pixel size of the scaled picture: the source's size in points times
// the scale (single precision), turned back into whole pixels. Never below
// one pixel, so that a tiny picture at 5 % still gives a writable bitmap.
QSize targetSizeFor(QSize sourcePixels, float scaleFactor);

// The source pixel that target pixel `index` (along one axis) is taken from:
// the point position divided by the scale, rounded to the nearest pixel
// (halves to even), and never past the source's last pixel: when enlarging,
// the rounding can put the last target pixels half a pixel beyond the
// source, and they repeat its edge instead of staying blank.
int sourceIndexFor(int index, float scaleFactor, int sourceLength);

// ScalePicture: nearest-neighbour resampling of the work picture `source`
// (SourcePict) into a new `target` (TargetPict)
// (24-bit), one pixel column at a time; every target pixel comes from the
// source, and columns not reached before a cancel stay white. After every column
// `afterColumn` runs (when given) and then `cancelRequested` is read: when it
// is set the routine stops there and returns false, so with it already set
// exactly one column is drawn. Returns true when the whole target was drawn; false on
// cancel or when the source is empty.
//
// This whole-picture form defines the result; batches scale row by row into
// the file instead (ScaleByRows, held to give the same pixels), so that no
// scaled copy is kept in memory, and a cancel takes effect after the row in
// progress.
bool scalePicture(const QImage &source, float scaleFactor, QImage &target,
    const std::atomic<bool> &cancelRequested, const std::function<void()> &afterColumn = {});

} // namespace resizer
