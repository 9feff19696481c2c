#pragma once

#include "common/Outcome.h"

#include <QImage>
#include <QString>

namespace resizer {

// Reading a JPEG or BMP file into a 24-bit picture (blue, green, red order,
// the order a bitmap file stores). JPEG files go straight through
// libjpeg-turbo, which is most of a batch's time; bitmaps through the
// resizer's own reader; anything else through Qt's image readers.
//
// Memory stays bounded: the size in the file's header is checked before any
// pixel memory is taken, so a header claiming 100000 x 100000 pixels is
// refused at once. Truncated or damaged data is a failure, never a picture
// with a grey or garbage tail.
class PictureDecoder {
public:
    // The most a picture read whole may have. Conversions read large JPEG
    // and bitmap files row by row instead (see RowSource), so this limits
    // only other kinds of files; previews read a reduced copy of any size.
    static constexpr qint64 kMaxPixels = 64LL * 1000 * 1000;
    static constexpr qint64 kMaxPreviewPixels = kMaxPixels;

    // Fills `picture` (Format_BGR888) on success; on failure leaves it null
    // and says why in the user's language.
    static common::Outcome decode(const QString &path, QImage &picture);

    // A copy for a preview box: pictures above `fitPixels` are read reduced
    // (never whole, so previews of the biggest outputs take little memory);
    // `fullSize` gets the picture's own size, for the size captions.
    static common::Outcome decodePreview(
        const QString &path, qint64 fitPixels, QImage &picture, QSize &fullSize);

private:
    static common::Outcome read(
        const QString &path, qint64 maxPixels, qint64 fitPixels, QImage &picture, QSize &fullSize);
};

} // namespace resizer
