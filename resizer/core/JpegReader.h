#pragma once

#include "common/Outcome.h"

#include <QImage>
#include <QString>

#include <memory>

class QFile;

namespace resizer {

class RowSource;

// A direct libjpeg-turbo decoder that writes scan lines in bitmap byte order
// (blue, green, red) into the picture, with no conversion pass afterwards.
class JpegReader {
public:
    // Decoding more than `maxPixels` pixels is refused before any pixel
    // memory is taken.
    // Success with `picture` left null means the data is a JPEG this reader
    // leaves to Qt (CMYK).
    // With `fitPixels` > 0 a larger picture is decoded at a half, a quarter or
    // an eighth of its size (whichever first fits, the library scales while
    // decoding); `fullSize` (when given) gets the picture's own size.
    static common::Outcome decode(const uchar *data, size_t size, qint64 maxPixels, QImage &picture,
        qint64 fitPixels = 0, QSize *fullSize = nullptr);
    static bool looksLikeJpeg(const uchar *data, size_t size);

    // Reads the header of an open file for reading row by row (see
    // RowSource); `source` stays empty for CMYK files.
    static common::Outcome openRows(QFile &file, std::unique_ptr<RowSource> &source);
};

} // namespace resizer
