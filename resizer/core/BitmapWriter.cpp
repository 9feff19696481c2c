#include "resizer/core/BitmapWriter.h"
#include "common/SystemError.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QtEndian>

#include <cstring>

#include "common/ReplacingFile.h"

namespace resizer {

namespace {

constexpr int kHeaderBytes = 14 + 40;
// 96 pixels per inch in pixels per metre.
constexpr quint32 kPixelsPerMetre = 3780;

int rowBytes(int width)
{
    return (3 * width + 3) & ~3;
}

void putHeader(uchar *h, int width, int height)
{
    const quint32 imageBytes = quint32(rowBytes(width)) * quint32(height);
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
        const int y = picture.height() - 1 - (first + k);
        uchar *row = out + size_t(k) * size_t(stride);
        std::memcpy(row, picture.constScanLine(y), pixelBytes);
        std::memset(row + pixelBytes, 0, size_t(stride) - pixelBytes);
    }
}

QImage asBgr(const QImage &picture)
{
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

common::Outcome BitmapWriter::WriteTargetBitmap(const QImage &TargetPict, const QString &path)
{
    auto fail = [](const QString &reason) {
        return common::Outcome::failure(QStringLiteral("无法写入目标文件(%1)").arg(reason));
    };
    if (TargetPict.isNull())
        return fail(QStringLiteral("没有图片"));
    // The file is replaced by renaming, which the file's own permissions do
    // not stop; a file its owner made read-only is left alone instead, as
    // copying tools do.
    if (const QFileInfo existing(path); existing.isFile()
        && (!existing.isWritable()
            || !(existing.permissions()
                & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther))))
        return fail(QStringLiteral("目标文件是只读的,未替换"));
    const QImage picture = asBgr(TargetPict);
    const qint64 fileBytes = kHeaderBytes + qint64(rowBytes(picture.width())) * picture.height();
    // The system's own words for a full disk do not always come through a
    // short write; the free space says it plainly.
    auto failWrite = [&](const common::Outcome &written) {
        const QStorageInfo disk(QFileInfo(path).absolutePath());
        if (disk.isValid() && disk.bytesAvailable() < fileBytes)
            return fail(QStringLiteral("磁盘空间不足"));
        return written;
    };

    // Not flushed to disk: that costs more than the whole conversion of a
    // small picture, and a bitmap can be converted again. A failed write
    // still never leaves half of one, nor costs the old file.
    common::ReplacingFile file(path, common::ReplacingFile::Durability::LeaveToSystem);
    if (common::Outcome opened = file.open(); !opened)
        return opened;

    // Written in slices of a few megabytes: large enough that the system
    // calls don't matter, small enough not to double a big picture's memory.
    const int stride = rowBytes(picture.width());
    const int rowsPerSlice = std::max(1, (4 << 20) / stride);
    QByteArray slice(qsizetype(std::max(kHeaderBytes, stride * std::min(rowsPerSlice, picture.height()))),
        Qt::Uninitialized);
    auto *out = reinterpret_cast<uchar *>(slice.data());
    putHeader(out, picture.width(), picture.height());
    if (common::Outcome written = file.write(slice.constData(), kHeaderBytes); !written)
        return failWrite(written);
    for (int first = 0; first < picture.height(); first += rowsPerSlice) {
        const int count = std::min(rowsPerSlice, picture.height() - first);
        putRows(picture, first, count, out);
        if (common::Outcome written = file.write(slice.constData(), qint64(count) * stride); !written)
            return failWrite(written);
    }
    if (common::Outcome committed = file.commit(); !committed)
        return failWrite(committed);
    return common::Outcome::success();
}

} // namespace resizer
