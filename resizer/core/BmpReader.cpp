/*
 * Reads bitmap files into blue-green-red pictures. readLayout checks the headers and fills a
 * Layout with the size, orientation, bit depth, packing, channel masks (readMasks) and palette
 * (readPalette). decode then fills a picture from bytes in memory: readPlain and convertRow handle
 * uncompressed rows, and unpackRuns and readRuns handle run-length data, optionally taking every
 * n-th pixel for a reduced copy. BmpRowSource reuses the same layout and convertRow to read
 * uncompressed files one row at a time from disk.
 */
#include "resizer/core/BmpReader.h"

#include "resizer/core/PictureMemory.h"
#include "resizer/core/RowSource.h"

#include "common/SystemError.h"

#include <QFile>

#include <QtEndian>

#include <bit>
#include <limits>
#include <vector>

#include <unistd.h>

namespace resizer {

namespace {

constexpr size_t kFileHeader = 14;

// Packing codes as stored in the info header; 4 and 5 are not listed, so readLayout refuses them
// as unknown.
enum Compression : quint32 { Plain = 0, Rle8 = 1, Rle4 = 2, BitFields = 3, AlphaBitFields = 6 };

common::Outcome damaged(const QString &what)
{
    return common::Outcome::failure(QStringLiteral("BMP 文件损坏(%1)").arg(what));
}

// One colour channel of a 16- or 32-bit pixel: a run of bits, stretched to
// 0-255 whatever its width (5 bits of all ones are 255, not 248).
class Channel {
public:
    // Returns false when the set bits are not one contiguous run; a zero mask is accepted and
    // makes the channel read as 0.
    bool setMask(quint32 mask)
    {
        m_mask = mask;
        if (mask == 0)
            return true;
        m_shift = std::countr_zero(mask);
        m_max = mask >> m_shift;
        // A run of ones plus one is a power of two, so the AND is zero only for a run: 0x7C00
        // gives max 31, and 31 & 32 = 0. The 64-bit sum keeps a full 32-bit mask from wrapping to
        // 0.
        return (quint64(m_max) & (quint64(m_max) + 1)) == 0; // one run of bits
    }
    uchar value(quint32 pixel) const
    {
        if (m_mask == 0)
            return 0;
        const quint64 v = (pixel & m_mask) >> m_shift;
        // Rounded scaling: 5 bits of 31 give (31 * 255 + 15) / 31 = 255. The 64-bit product keeps
        // wide masks from overflowing.
        return uchar((v * 255 + m_max / 2) / m_max);
    }

private:
    quint32 m_mask = 0;
    int m_shift = 0;
    // Starts at 1 so value never divides by zero before a mask is set.
    quint32 m_max = 1;
};

struct Layout {
    qint64 width = 0;
    qint64 height = 0;
    // Set only from a negative height in a long info header; OS/2 1.x files are always bottom-up.
    bool topDown = false;
    int bits = 0;
    quint32 compression = Plain;
    size_t pixelOffset = 0;
    std::vector<QRgb> palette;
    Channel red, green, blue;
};

quint32 le32(const uchar *p)
{
    return qFromLittleEndian<quint32>(p);
}

// Masks are read from just after the 40-byte info header in every case. When the header is exactly
// 40 bytes, afterHeader is moved past them: 12 bytes, or 16 with an alpha mask.
common::Outcome readMasks(const uchar *data, size_t size, quint32 infoSize, Layout &l, size_t &afterHeader)
{
    if (l.compression == BitFields || l.compression == AlphaBitFields) {
        if (l.bits != 16 && l.bits != 32)
            return damaged(QStringLiteral("颜色掩码只用于 16 或 32 位"));
        // A 40-byte header is followed by the masks; longer ones hold them.
        const size_t at = kFileHeader + 40;
        if (infoSize == 40)
            afterHeader += l.compression == AlphaBitFields ? 16 : 12;
        if (at + 12 > size)
            return damaged(QStringLiteral("颜色掩码缺失"));
        if (!l.red.setMask(le32(data + at)) || !l.green.setMask(le32(data + at + 4))
            || !l.blue.setMask(le32(data + at + 8)))
            return damaged(QStringLiteral("颜色掩码无效"));
        return common::Outcome::success();
    }
    // Without given masks, 16 bits mean 5-5-5 and 32 bits mean 8-8-8. Other depths keep zero
    // masks, because 24 bits are copied byte by byte and paletted pixels never use the channels.
    if (l.bits == 16) {
        l.red.setMask(0x7C00);
        l.green.setMask(0x03E0);
        l.blue.setMask(0x001F);
    } else if (l.bits == 32) {
        l.red.setMask(0x00FF0000);
        l.green.setMask(0x0000FF00);
        l.blue.setMask(0x000000FF);
    }
    return common::Outcome::success();
}

common::Outcome readPalette(
    const uchar *data, size_t size, size_t at, int entryBytes, quint32 used, Layout &l)
{
    const quint32 most = 1u << l.bits;
    // A count of 0 or one above 2^bits means the full palette, for example 256 entries for 8 bits.
    quint32 count = (used == 0 || used > most) ? most : used;
    // The palette cannot extend past the pixel data or past the bytes available. With a 54-byte
    // header, 4-byte entries and a pixel offset of 1078, room is 256.
    const size_t end = std::min(size, l.pixelOffset);
    // Some writers store fewer entries than they announce; indices past
    // what is there are caught when the pixels are read.
    const size_t room = end > at ? (end - at) / size_t(entryBytes) : 0;
    count = quint32(std::min<size_t>(count, room));
    if (count == 0)
        return damaged(QStringLiteral("没有调色板"));
    l.palette.resize(count);
    for (quint32 i = 0; i < count; ++i) {
        const uchar *e = data + at + size_t(i) * size_t(entryBytes);
        // Entries are stored blue, green, red, followed by a fourth byte only when entryBytes is
        // 4.
        l.palette[i] = qRgb(e[2], e[1], e[0]);
    }
    return common::Outcome::success();
}

// `size` bytes of the file's start are at `data`; the file holds
// `fileSize` bytes.
common::Outcome readLayout(const uchar *data, size_t size, size_t fileSize, Layout &l)
{
    // 26 bytes are enough for the file header and the smallest (12-byte) info header.
    if (size < kFileHeader + 12)
        return damaged(QStringLiteral("文件头不完整"));
    l.pixelOffset = le32(data + 10);
    const quint32 infoSize = le32(data + 14);
    quint32 used = 0;
    int entryBytes = 4;
    if (infoSize == 12) { // OS/2 1.x
        // OS/2 1.x stores unsigned 16-bit width and height, with bits at offset 24 after the
        // 16-bit planes field.
        l.width = qFromLittleEndian<quint16>(data + 18);
        l.height = qFromLittleEndian<quint16>(data + 20);
        l.bits = qFromLittleEndian<quint16>(data + 24);
        entryBytes = 3;
    } else if (infoSize >= 16 && infoSize <= 124 && size >= kFileHeader + std::min<quint32>(infoSize, 40)) {
        l.width = qFromLittleEndian<qint32>(data + 18);
        const qint64 height = qFromLittleEndian<qint32>(data + 22);
        l.topDown = height < 0;
        // The height is kept as a 64-bit value so that negating the smallest 32-bit height cannot
        // overflow.
        l.height = height < 0 ? -height : height;
        l.bits = qFromLittleEndian<quint16>(data + 28);
        l.compression = infoSize >= 20 ? le32(data + 30) : quint32(Plain);
        used = infoSize >= 36 ? le32(data + 46) : 0;
        // OS/2 2.x numbers its packings differently from 3 on (Huffman, 24-bit runs).
        const bool os2 = infoSize == 16 || infoSize == 64;
        if (os2 && l.compression >= BitFields)
            return common::Outcome::failure(QStringLiteral("不支持的 OS/2 BMP 压缩方式"));
    } else {
        return damaged(QStringLiteral("文件头大小 %1 无效").arg(infoSize));
    }
    if (l.width <= 0 || l.height <= 0)
        return damaged(QStringLiteral("宽度或高度无效"));

    // Masked packings pass here at any depth; readMasks then limits them to 16 and 32 bits.
    const bool known = (l.compression == Plain
                           && (l.bits == 1 || l.bits == 2 || l.bits == 4 || l.bits == 8 || l.bits == 16
                               || l.bits == 24 || l.bits == 32))
        || (l.compression == Rle8 && l.bits == 8) || (l.compression == Rle4 && l.bits == 4)
        || l.compression == BitFields || l.compression == AlphaBitFields;
    if (!known)
        return common::Outcome::failure(
            QStringLiteral("不支持的 BMP 格式(%1 位,压缩方式 %2)").arg(l.bits).arg(l.compression));
    if (l.topDown && (l.compression == Rle8 || l.compression == Rle4))
        return damaged(QStringLiteral("压缩的图片不能自上而下存放"));
    // fileSize can exceed size when only the start of the file has been read, so this checks
    // against the whole file.
    if (l.pixelOffset >= fileSize)
        return damaged(QStringLiteral("没有像素数据"));

    size_t afterHeader = kFileHeader + infoSize;
    if (const common::Outcome masks = readMasks(data, size, infoSize, l, afterHeader); !masks)
        return masks;
    // Only depths of 8 bits or fewer have a palette; it follows the header and any masks.
    if (l.bits <= 8)
        return readPalette(data, size, afterHeader, entryBytes, used, l);
    return common::Outcome::success();
}

qint64 plainStride(const Layout &l)
{
    // Rows are padded to whole 32-bit words: 24 bits at width 5 gives (120 + 31) / 32 * 4 = 16
    // bytes.
    return ((l.width * l.bits + 31) / 32) * 4;
}

// Turns one stored row of an uncompressed file into `count` pixels, every
// `step`-th from the left.
common::Outcome convertRow(const Layout &l, const uchar *row, int step, int count, uchar *out)
{
    const qint64 paletteSize = qint64(l.palette.size());
    for (int ox = 0; ox < count; ++ox, out += 3) {
        const qint64 x = qint64(ox) * step;
        if (l.bits == 24) {
            // 24-bit pixels are already stored blue, green, red, which matches the output order.
            out[0] = row[3 * x];
            out[1] = row[3 * x + 1];
            out[2] = row[3 * x + 2];
            continue;
        }
        if (l.bits > 8) {
            const quint32 pixel = l.bits == 32 ? le32(row + 4 * x) : qFromLittleEndian<quint16>(row + 2 * x);
            out[0] = l.blue.value(pixel);
            out[1] = l.green.value(pixel);
            out[2] = l.red.value(pixel);
            continue;
        }
        // Packed indices fill each byte from its high bits down. With 4 bits, x = 0 shifts right
        // by 4 (high nibble) and x = 1 shifts by 0 (low nibble).
        const qint64 bit = x * l.bits;
        const int index = (row[bit / 8] >> (8 - l.bits - bit % 8)) & ((1 << l.bits) - 1);
        // The palette may be shorter than 2^bits, so each index is checked before use.
        if (index >= paletteSize)
            return damaged(QStringLiteral("颜色索引超出调色板"));
        const QRgb c = l.palette[size_t(index)];
        out[0] = uchar(qBlue(c));
        out[1] = uchar(qGreen(c));
        out[2] = uchar(qRed(c));
    }
    return common::Outcome::success();
}

// Fills the rows of an uncompressed file; `y` counts from the top.
common::Outcome readPlain(const uchar *data, size_t size, const Layout &l, int step, QImage &picture)
{
    const qint64 stride = plainStride(l);
    // The whole pixel area must be present before any row is read, so the row pointers below stay
    // inside data.
    if (qint64(l.pixelOffset) + stride * l.height > qint64(size))
        return common::Outcome::failure(QStringLiteral("BMP 数据不完整"));
    for (int oy = 0; oy < picture.height(); ++oy) {
        const qint64 y = qint64(oy) * step;
        // Bottom-up files store the picture's last row first, so top row y is stored row height -
        // 1 - y.
        const uchar *row = data + l.pixelOffset + size_t((l.topDown ? y : l.height - 1 - y) * stride);
        if (const common::Outcome converted = convertRow(l, row, step, picture.width(), picture.scanLine(oy));
            !converted)
            return converted;
    }
    return common::Outcome::success();
}

// Unpacks run-length data into one palette index per pixel, bottom row
// first. Pixels the data skips keep index 0. Runs past a row's end or the
// last row, and data that ends before its end mark, are damage.
common::Outcome unpackRuns(const uchar *data, size_t size, const Layout &l, std::vector<uchar> &indices)
{
    const bool eight = l.compression == Rle8;
    const qint64 width = l.width;
    // Index row 0 is the bottom row, because the packed data starts there.
    indices.assign(size_t(width * l.height), 0);
    const auto broken = [] { return damaged(QStringLiteral("压缩数据错误或不完整")); };
    size_t p = l.pixelOffset;
    qint64 x = 0, y = 0;
    for (;;) {
        if (p + 2 > size)
            return broken();
        const int count = data[p];
        const uchar code = data[p + 1];
        p += 2;
        if (count > 0) { // a run of one value (two alternating for 4 bits)
            // A run must not extend past the row's end. With 4 bits, the code byte gives the high
            // nibble to even pixels and the low nibble to odd ones.
            if (y >= l.height || x + count > width)
                return broken();
            uchar *at = indices.data() + y * width + x;
            for (int i = 0; i < count; ++i)
                at[i] = eight ? code : ((i % 2 == 0) ? code >> 4 : code & 0x0F);
            x += count;
        } else if (code == 0) { // end of row
            // End of row does not check y; a later run or literal on a row past the last is what
            // fails.
            x = 0;
            ++y;
        } else if (code == 1) { // end of picture
            return common::Outcome::success();
        } else if (code == 2) { // move
            if (p + 2 > size)
                return broken();
            // A move adds the next two bytes to x and y; it may land exactly on the right edge or
            // just above the last row, so later pixels there are refused.
            x += data[p];
            y += data[p + 1];
            p += 2;
            if (x > width || y > l.height)
                return broken();
        } else { // `code` literal pixels, padded to an even byte count
            // Literal runs are padded to an even byte count: 5 four-bit pixels take 3 bytes and
            // advance p by 4.
            const size_t bytes = eight ? code : (size_t(code) + 1) / 2;
            if (p + ((bytes + 1) & ~size_t(1)) > size || y >= l.height || x + code > width)
                return broken();
            uchar *at = indices.data() + y * width + x;
            for (int i = 0; i < code; ++i)
                at[i] = eight
                    ? data[p + size_t(i)]
                    : ((i % 2 == 0) ? data[p + size_t(i) / 2] >> 4 : data[p + size_t(i) / 2] & 0x0F);
            x += code;
            p += (bytes + 1) & ~size_t(1);
        }
    }
}

common::Outcome readRuns(const uchar *data, size_t size, const Layout &l, int step, QImage &picture)
{
    std::vector<uchar> indices;
    if (const common::Outcome unpacked = unpackRuns(data, size, l, indices); !unpacked)
        return unpacked;
    for (int oy = 0; oy < picture.height(); ++oy) {
        const qint64 y = qint64(oy) * step;
        // The indices are bottom-up, so top row y is found at height - 1 - y.
        const uchar *row = indices.data() + (l.height - 1 - y) * l.width;
        uchar *out = picture.scanLine(oy);
        for (int ox = 0; ox < picture.width(); ++ox, out += 3) {
            const size_t index = row[qint64(ox) * step];
            if (index >= l.palette.size())
                return damaged(QStringLiteral("颜色索引超出调色板"));
            out[0] = uchar(qBlue(l.palette[index]));
            out[1] = uchar(qGreen(l.palette[index]));
            out[2] = uchar(qRed(l.palette[index]));
        }
    }
    return common::Outcome::success();
}

} // namespace

bool BmpReader::looksLikeBmp(const uchar *data, size_t size)
{
    return size >= 2 && data[0] == 'B' && data[1] == 'M';
}

common::Outcome BmpReader::decode(
    const uchar *data, size_t size, qint64 maxPixels, QImage &picture, qint64 fitPixels, QSize *fullSize)
{
    // Cleared first so that a failure never leaves an earlier picture in place.
    picture = QImage();
    Layout l;
    if (const common::Outcome read = readLayout(data, size, size, l); !read)
        return read;
    if (fullSize)
        *fullSize = QSize(int(l.width), int(l.height));
    int step = 1;
    // Finds the smallest step whose reduced size fits fitPixels. For 4000 x 3000 and one million,
    // step 3 gives 1334 x 1000 (too many) and step 4 gives 1000 x 750.
    while (fitPixels > 0 && ((l.width + step - 1) / step) * ((l.height + step - 1) / step) > fitPixels)
        ++step;
    // Only what is read counts: a reduced copy of any size is fine.
    const qint64 readWidth = (l.width + step - 1) / step, readHeight = (l.height + step - 1) / step;
    // The limit is checked against the reduced size, so a large file can still be previewed.
    if (readWidth * readHeight > maxPixels)
        return common::Outcome::failure(QStringLiteral("图片太大(%1 X %2 像素)").arg(l.width).arg(l.height));
    const QSize reduced {int(readWidth), int(readHeight)};
    QImage result = newPicture(reduced, QImage::Format_BGR888);
    // A null picture from newPicture is reported as lack of memory.
    if (result.isNull())
        return common::Outcome::failure(QStringLiteral("内存不足"));
    const common::Outcome filled = (l.compression == Rle8 || l.compression == Rle4)
        ? readRuns(data, size, l, step, result)
        : readPlain(data, size, l, step, result);
    // The result replaces picture only on success, so a failure partway through leaves picture
    // null.
    if (filled)
        picture = std::move(result);
    return filled;
}

namespace {

// Reads an uncompressed bitmap row by row from the file, top row first
// wherever the file stores it; rows passed over are not read at all.
class BmpRowSource : public RowSource {
public:
    common::Outcome open(QFile &file)
    {
        const qint64 fileSize = file.size();
        // The headers, masks and palette lie before the pixels; a palette
        // holds at most 256 entries, so a megabyte covers any real file.
        const QByteArray head = file.read(std::min<qint64>(fileSize, 1 << 20));
        if (const common::Outcome read = readLayout(reinterpret_cast<const uchar *>(head.constData()),
                size_t(head.size()), size_t(fileSize), m_layout);
            !read)
            return read;
        // Packed files leave m_stride at 0, so usable() is false and openRows leaves the source
        // empty.
        if (m_layout.compression == Rle8 || m_layout.compression == Rle4)
            return common::Outcome::success(); // packed: read whole
        // Widths and heights are later stored in a QSize of ints, so larger values are refused
        // here.
        if (m_layout.width > std::numeric_limits<int>::max()
            || m_layout.height > std::numeric_limits<int>::max())
            return damaged(QStringLiteral("宽度或高度无效"));
        m_stride = plainStride(m_layout);
        // The whole pixel area must fit in the file before any row is handed out, so readRow only
        // fails if the file changes or a read fails.
        if (qint64(m_layout.pixelOffset) + m_stride * m_layout.height > fileSize)
            return common::Outcome::failure(QStringLiteral("BMP 数据不完整"));
        m_storedSize = QSize(int(m_layout.width), int(m_layout.height));
        // A handle of its own: the caller's file closes when it is done.
        const int handle = dup(file.handle());
        // AutoCloseHandle makes m_file close the duplicate descriptor. If opening fails, the
        // descriptor is closed here.
        if (handle < 0 || !m_file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            if (handle >= 0)
                ::close(handle);
            return common::Outcome::failure(
                QStringLiteral("无法打开文件(%1)").arg(common::reasonForErrno(errno)));
        }
        return common::Outcome::success();
    }

    bool usable() const { return m_stride > 0; }

    common::Outcome readRow(uchar *row) override
    {
        // m_next counts the rows handed out from the top. readRow and skipRow each advance it by
        // one, so callers must call exactly one of them per row, in order.
        const qint64 y = m_layout.topDown ? m_next : m_layout.height - 1 - m_next;
        ++m_next;
        m_stored.resize(size_t(m_stride));
        // Each row is fetched with its own seek, so skipped rows are never read.
        if (!m_file.seek(qint64(m_layout.pixelOffset) + y * m_stride)
            || m_file.read(reinterpret_cast<char *>(m_stored.data()), m_stride) != m_stride)
            return common::Outcome::failure(QStringLiteral("BMP 数据不完整"));
        // Step 1 and the stored width: a row source gives every pixel of every row.
        return convertRow(m_layout, m_stored.data(), 1, m_storedSize.width(), row);
    }

    common::Outcome skipRow() override
    {
        ++m_next;
        return common::Outcome::success();
    }

private:
    Layout m_layout;
    qint64 m_stride = 0;
    qint64 m_next = 0;
    QFile m_file;
    std::vector<uchar> m_stored;
};

} // namespace

// A failure leaves source untouched. A packed file returns success with source still empty.
common::Outcome BmpReader::openRows(QFile &file, std::unique_ptr<RowSource> &source)
{
    auto rows = std::make_unique<BmpRowSource>();
    if (const common::Outcome opened = rows->open(file); !opened)
        return opened;
    if (rows->usable())
        source = std::move(rows);
    return common::Outcome::success();
}

} // namespace resizer
