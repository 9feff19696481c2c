#pragma once

#include <QRegion>
#include <QSize>

namespace skin {

// The outline given to a skinned push button: its rectangle with rounded
// corners of a 3 x 3 ellipse, which at this size takes exactly the one corner
// pixel away at each corner. Empty for an empty size.
QRegion buttonRegion(QSize size);

} // namespace skin
