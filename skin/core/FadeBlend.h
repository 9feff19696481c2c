#pragma once

#include <QImage>

namespace skin {

// Lays `source` over `dest` with a constant opacity 0..255:
// dest = (source * alpha + dest * (255 - alpha)) / 255, rounded. Opacity 255
// gives the source exactly, 0 leaves dest unchanged. Only the overlapping
// top-left part of the two images is touched.
void blendConstant(QImage &dest, const QImage &source, int alpha);

} // namespace skin
