/*
 * Encodes capture pictures as PNG, or as deltas against a base picture. A delta is a tag byte
 * followed by zlib-compressed records: row, start column, pixel count and the new 32-bit pixels.
 * decodeDelta copies the base and writes each record back into it. When sizes or formats differ,
 * the delta is a different tag byte followed by the whole picture's PNG bytes.
 */
#include "capture/core/SnapshotCodec.h"

#include "capture/core/PngWriter.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>

#include <cstring>

namespace capture {

namespace {
const char kDeltaTag = 'D';
const char kWholeTag = 'P';
// Unchanged pixels shorter than this between two changed ones join one run:
// a run header costs as much as two pixels.
const int kJoinGap = 4;
} // namespace

QImage toSnapshotFormat(const QImage &picture)
{
    return picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
}

QByteArray encodePng(const QImage &picture)
{
    // A snapshot is taken while the user waits.
    return writeScreenPng(picture);
}

QImage decodePng(const QByteArray &snapshot)
{
    QBuffer buffer;
    buffer.setData(snapshot);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    return reader.read();
}

QByteArray encodeDelta(const QImage &base, const QImage &picture)
{
    // Only pictures of equal size and 32-bit format can be compared word by word; any other pair
    // is stored whole.
    if (base.size() != picture.size() || base.format() != picture.format() || picture.depth() != 32)
        return kWholeTag + encodePng(picture);
    QByteArray runs;
    // The same pixels (the first snapshot shares the capture's): nothing
    // differs, and comparing a whole screen with itself costs milliseconds
    // at start.
    if (base.constBits() == picture.constBits())
        return kDeltaTag + qCompress(runs, 1);
    QDataStream out(&runs, QIODevice::WriteOnly);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto *a = reinterpret_cast<const quint32 *>(base.constScanLine(y));
        const auto *b = reinterpret_cast<const quint32 *>(picture.constScanLine(y));
        // Identical rows are skipped with one comparison.
        if (std::memcmp(a, b, size_t(width) * 4) == 0)
            continue;
        int x = 0;
        while (x < width) {
            if (a[x] == b[x]) {
                ++x;
                continue;
            }
            const int start = x;
            int last = x;
            // The run grows while the next change lies at most kJoinGap pixels past the last one.
            // Changes at 10 and 14 join into one run of 5 pixels, while changes at 10 and 15 make
            // two runs.
            for (int i = x + 1; i < width && i - last <= kJoinGap; ++i) {
                if (a[i] != b[i])
                    last = i;
            }
            const int count = last - start + 1;
            out << qint32(y) << qint32(start) << qint32(count);
            out.writeRawData(reinterpret_cast<const char *>(b + start), count * 4);
            x = last + 1;
        }
    }
    return kDeltaTag + qCompress(runs, 1);
}

QImage decodeDelta(const QImage &base, const QByteArray &delta)
{
    if (delta.isEmpty())
        return {};
    if (delta.front() == kWholeTag)
        return decodePng(delta.mid(1));
    QImage picture = base.copy();
    const QByteArray runs = qUncompress(delta.mid(1));
    QDataStream in(runs);
    while (!in.atEnd()) {
        qint32 y = 0, start = 0, count = 0;
        in >> y >> start >> count;
        // A record that fails to read or falls outside the picture makes the whole result a null
        // image.
        if (in.status() != QDataStream::Ok || y < 0 || y >= picture.height() || start < 0 || count < 0
            || start + count > picture.width())
            return {};
        auto *row = reinterpret_cast<quint32 *>(picture.scanLine(y));
        if (in.readRawData(reinterpret_cast<char *>(row + start), count * 4) != count * 4)
            return {};
    }
    return picture;
}

} // namespace capture
