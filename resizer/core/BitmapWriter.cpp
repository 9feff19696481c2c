/*
 * Builds an uncompressed 24-bit bitmap in memory. The picture is first brought to blue-green-red
 * byte order, then a 54-byte header is filled in, then the rows are copied bottom row first, each
 * padded to a multiple of four bytes. writeTargetBitmap passes a target to writePicture with the
 * bitmap format.
 */
#include "resizer/core/BitmapWriter.h"
#include "resizer/core/RowWriter.h"

#include <QtEndian>

#include <cstring>

namespace resizer {

namespace {

// A 14-byte file header followed by a 40-byte info header; the pixels start right after both,
// which is why this value is also written as the pixel offset.
constexpr int kHeaderBytes = 14 + 40;
// 96 pixels per inch in pixels per metre.
constexpr quint32 kPixelsPerMetre = 3780;

int rowBytes(int width)
{
    // Three bytes per pixel, rounded up to a multiple of four: width 5 gives 15 + 3 = 18, masked
    // down to 16.
    return (3 * width + 3) & ~3;
}

void putHeader(uchar *h, int width, int height)
{
    const quint32 imageBytes = quint32(rowBytes(width)) * quint32(height);
    // Zeroing first leaves every field not set below, such as the reserved words and palette
    // counts, at 0.
    std::memset(h, 0, kHeaderBytes);
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<quint32>(kHeaderBytes + imageBytes, h + 2);
    qToLittleEndian<quint32>(kHeaderBytes, h + 10);
    qToLittleEndian<quint32>(40, h + 14);
    qToLittleEndian<qint32>(width, h + 18);
    qToLittleEndian<qint32>(height, h + 22); // positive: rows stored bottom-up
    qToLittleEndian<quint16>(1, h + 26);
    qToLittleEndian<quint16>(24, h + 28);
    qToLittleEndian<quint32>(0, h + 30); // no compression
    qToLittleEndian<quint32>(imageBytes, h + 34);
    qToLittleEndian<quint32>(kPixelsPerMetre, h + 38);
    qToLittleEndian<quint32>(kPixelsPerMetre, h + 42);
}

// Copies rows [first, first + count) counted from the bottom into `out`,
// blue-green-red with zeroed padding.
void putRows(const QImage &picture, int first, int count, uchar *out)
{
    const int width = picture.width();
    const int stride = rowBytes(width);
    const size_t pixelBytes = size_t(3 * width);
    for (int k = 0; k < count; ++k) {
        // The first stored row is the picture's last one, because the header gives a positive
        // height.
        const int y = picture.height() - 1 - (first + k);
        uchar *row = out + size_t(k) * size_t(stride);
        std::memcpy(row, picture.constScanLine(y), pixelBytes);
        std::memset(row + pixelBytes, 0, size_t(stride) - pixelBytes);
    }
}

QImage asBgr(const QImage &picture)
{
    // A picture already in blue-green-red is used as it is; any other format is converted so that
    // each scan line already has the stored byte order.
    return picture.format() == QImage::Format_BGR888 ? picture
                                                     : picture.convertToFormat(QImage::Format_BGR888);
}

} // namespace

QByteArray BitmapWriter::encode(const QImage &source)
{
    const QImage picture = asBgr(source);
    const int stride = rowBytes(picture.width());
    QByteArray bytes(kHeaderBytes + qsizetype(stride) * picture.height(), Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(bytes.data());
    putHeader(out, picture.width(), picture.height());
    putRows(picture, 0, picture.height(), out + kHeaderBytes);
    return bytes;
}

common::Outcome BitmapWriter::writeTargetBitmap(const QImage &target, const QString &path)
{
    return writePicture(target, path, OutputFormat::Bmp, 0);
}

} // namespace resizer
