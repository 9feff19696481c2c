#pragma once

#include "common/Outcome.h"

#include <QImage>
#include <QString>

namespace resizer {

// A direct libjpeg-turbo decoder that writes scan lines in bitmap byte order
// (blue, green, red) into the picture, with no conversion pass afterwards.
class JpegReader {
public:
    // Success with `picture` left null means the data is a JPEG this reader
    // leaves to Qt (CMYK).
    // With `fitPixels` > 0 a larger picture is decoded at a half, a quarter or
    // an eighth of its size (whichever first fits, the library scales while
    // decoding); `fullSize` (when given) gets the picture's own size.
    static common::Outcome decode(const uchar *data, size_t size, qint64 maxPixels, QImage &picture,
        qint64 fitPixels = 0, QSize *fullSize = nullptr);
    static bool looksLikeJpeg(const uchar *data, size_t size);
};

} // namespace resizer
