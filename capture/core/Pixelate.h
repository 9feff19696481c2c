#pragma once

#include <QImage>
#include <QRect>

namespace capture {

// The smallest block side, in device pixels: small enough for a password
// field, large enough that no letter or face survives.
inline constexpr int kPixelBlock = 8;

// Replaces the area with blocks, each filled with the average of the pixels
// it covers, so nothing of what lay there can be read back. Blocks start at
// the area's top-left corner and are kPixelBlock pixels or more on each
// side (an area narrower than that is one block across); a remainder is
// shared out among the blocks of its row or column instead of forming a
// thin block of its own. The area is cut to the picture first.
void pixelate(QImage &picture, const QRect &area);

} // namespace capture
