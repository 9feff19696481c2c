#pragma once

#include "common/Outcome.h"

#include <QImage>

#include <memory>

class QFile;

namespace resizer {

class RowSource;

// Reads Windows and OS/2 bitmap files into 24-bit pictures (blue, green, red
// order). Every layout in use is read exactly: 1, 2, 4 and 8 bits with a
// palette, run-length packed 4 and 8 bits, 16 and 32 bits with the default
// or any given channel masks (5-5-5, 5-6-5, 8-8-8 with or without alpha,
// 10-10-10-2), 24 bits, bottom-up or top-down. Channels of other widths are
// stretched to the full 0-255 range, so white stays white. Alpha is not
// kept: the result has none.
//
// Anything else is refused with a reason rather than guessed at: an unknown
// packing, masks that are not runs of bits, palette indices past the
// palette, packed data that runs past a row or ends early, pixel data cut
// short.
class BmpReader {
public:
    static bool looksLikeBmp(const uchar *data, size_t size);

    // Reads the headers of an open file for reading row by row (see
    // RowSource); `source` stays empty for packed files.
    static common::Outcome openRows(QFile &file, std::unique_ptr<RowSource> &source);

    // Reading more than `maxPixels` pixels is refused before any pixel memory is taken.
    // With `fitPixels` > 0 a picture larger than that is read as a reduced
    // copy for previews, every n-th pixel of every n-th row; `fullSize` (when
    // given) gets the picture's own size.
    static common::Outcome decode(const uchar *data, size_t size, qint64 maxPixels, QImage &picture,
        qint64 fitPixels = 0, QSize *fullSize = nullptr);
};

} // namespace resizer
