#pragma once

#include <QImage>
#include <QString>

namespace resizer {

// A direct libjpeg-turbo decoder that writes scan lines in bitmap byte order
// (blue, green, red) into the picture, with no conversion pass afterwards.
class JpegReader {
public:
    enum class Status { Ok, NotHandled, Failed };

    struct Result {
        Status status = Status::Failed;
        QImage image;
        QString error;
    };

    // NotHandled means the data is a JPEG this reader leaves to Qt (CMYK).
    static Result decode(const uchar *data, size_t size, qint64 maxPixels);
    static bool looksLikeJpeg(const uchar *data, size_t size);
};

} // namespace resizer
