/*
 * Reads the orientation value from an Exif block and turns 24-bit pixels to match it. fromExif
 * walks only the first directory of the TIFF block, in whichever byte order its header names, and
 * turned builds the upright picture by finding, for each output pixel, which stored pixel lands
 * there.
 */
#include "resizer/core/Orientation.h"

#include "resizer/core/PictureMemory.h"

#include <QtEndian>

#include <cstring>

namespace resizer::orientation {

namespace {

constexpr quint16 kOrientationTag = 0x0112;
constexpr quint16 kShortType = 3;

} // namespace

int fromExif(const uchar *data, size_t size)
{
    constexpr size_t kPrefix = 6; // "Exif\0\0"
    // The prefix plus eight bytes covers the TIFF header: the byte order mark, two more bytes and
    // the first directory's offset at byte 4.
    if (size < kPrefix + 8 || std::memcmp(data, "Exif\0\0", kPrefix) != 0)
        return 1;
    const uchar *tiff = data + kPrefix;
    const size_t length = size - kPrefix;
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
        return 1;
    auto u16 = [&](size_t at) {
        return little ? qFromLittleEndian<quint16>(tiff + at) : qFromBigEndian<quint16>(tiff + at);
    };
    auto u32 = [&](size_t at) {
        return little ? qFromLittleEndian<quint32>(tiff + at) : qFromBigEndian<quint32>(tiff + at);
    };
    const size_t ifd = u32(4);
    if (ifd + 2 > length)
        return 1;
    const size_t entries = u16(ifd);
    // Each entry is 12 bytes: tag, type, count and a four-byte value field whose first two bytes
    // hold a short value; a table cut short by the data's end gives upright.
    for (size_t i = 0; i < entries; ++i) {
        const size_t at = ifd + 2 + 12 * i;
        if (at + 12 > length)
            return 1;
        if (u16(at) == kOrientationTag && u16(at + 2) == kShortType) {
            const int value = u16(at + 8);
            return value >= 1 && value <= 8 ? value : 1;
        }
    }
    return 1;
}

QSize turnedSize(QSize stored, int orientation)
{
    return orientation >= 5 && orientation <= 8 ? stored.transposed() : stored;
}

QImage turned(const QImage &stored, int orientation)
{
    if (orientation < 2 || orientation > 8)
        return stored;
    const int w = stored.width(), h = stored.height();
    const QSize size = turnedSize(stored.size(), orientation);
    QImage result = newPicture(size, QImage::Format_BGR888);
    if (result.isNull())
        return result;
    for (int ty = 0; ty < size.height(); ++ty) {
        uchar *out = result.scanLine(ty);
        for (int tx = 0; tx < size.width(); ++tx, out += 3) {
            int sx = tx, sy = ty;
            switch (orientation) {
            case 2:
                sx = w - 1 - tx;
                break; // mirrored
            case 3:
                sx = w - 1 - tx;
                sy = h - 1 - ty;
                break; // upside down
            case 4:
                sy = h - 1 - ty;
                break; // flipped
            case 5:
                sx = ty;
                sy = tx;
                break; // transposed
            // Example: a stored picture 4 wide and 3 high becomes 3 by 4, and output (0,0) takes
            // stored (0,2), the bottom-left pixel.
            case 6:
                sx = ty;
                sy = h - 1 - tx;
                break; // turn a quarter clockwise
            case 7:
                sx = w - 1 - ty;
                sy = h - 1 - tx;
                break; // transversed
            case 8:
                sx = w - 1 - ty;
                sy = tx;
                break; // turn a quarter anticlockwise
            default:
                break;
            }
            // sx and sy always fall inside the stored picture because the output size is
            // transposed exactly for cases 5 to 8.
            const uchar *in = stored.constScanLine(sy) + 3 * sx;
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return result;
}

} // namespace resizer::orientation
