/*
 * Implements the three row writers behind RowWriter. The bitmap writer gathers slices of rows and
 * places them by seeking, while the PNG and JPEG writers feed each row to libpng or libjpeg and
 * route the encoded bytes back into the shared replacing file. FileRowWriter holds what they
 * share: the temporary file, the last recorded failure and the expected size used to recognise a
 * full disk. Each writer needs begin, then one writeRow per row from the top, then finish, which
 * commits the file. writeRows and writePicture drive that sequence for a picture in memory.
 */
#include "resizer/core/RowWriter.h"

#include "common/ReplacingFile.h"
#include "common/SystemError.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace resizer {

namespace {

common::Outcome cannotWrite(const QString &reason)
{
    return common::Outcome::failure(QStringLiteral("无法写入目标文件(%1)").arg(reason));
}

// Builds the message for a size refused before writing: the format, the target's width and height,
// and the format's limit.
common::Outcome tooBig(const QString &format, QSize size, const QString &limit)
{
    return common::Outcome::failure(QStringLiteral("目标图片太大(%1 X %2 像素):%3 文件%4")
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(format, limit));
}

// What every format shares: the replacing file, the read-only rule and the
// reasons for a failed write.
class FileRowWriter : public RowWriter {
protected:
    common::Outcome openFile(const QString &path, qint64 expectedBytes)
    {
        // The file is replaced by renaming, which the file's own permissions
        // do not stop; a file its owner made read-only is left alone
        // instead, as copying tools do.
        if (const QFileInfo existing(path); existing.isFile()
            && (!existing.isWritable()
                || !(existing.permissions()
                    & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther))))
            return cannotWrite(QStringLiteral("目标文件是只读的,未替换"));
        // Kept for writeFailed, which looks up the free space on this path's disk and compares it
        // with the expected size.
        m_path = path;
        m_expectedBytes = expectedBytes;
        // Not flushed to disk: that costs more than the whole conversion of
        // a small picture, and a converted picture can be made again.
        m_file
            = std::make_unique<common::ReplacingFile>(path, common::ReplacingFile::Durability::LeaveToSystem);
        // A failed open is returned just as the replacing file reports it.
        if (common::Outcome opened = m_file->open(); !opened)
            return opened;
        return common::Outcome::success();
    }

    // The system's own words for a full disk do not always come through a
    // short write; the free space says it plainly.
    common::Outcome writeFailed()
    {
        const QStorageInfo disk(QFileInfo(m_path).absolutePath());
        // An expected size of 0, as the JPEG writer passes, never passes this test, so its
        // failures fall back to the recorded reason.
        if (disk.isValid() && disk.bytesAvailable() < m_expectedBytes)
            return cannotWrite(QStringLiteral("磁盘空间不足"));
        // With nothing recorded, for example after an encoder error, the generic message is used.
        return m_lastFailure ? *m_lastFailure : cannotWrite(QStringLiteral("写入文件时出错"));
    }

    // Returns only whether the bytes went out and keeps the reason in m_lastFailure. Code inside
    // library callbacks can then signal with a bool and report later through writeFailed.
    bool put(const void *data, qint64 bytes)
    {
        common::Outcome written = m_file->write(static_cast<const char *>(data), bytes);
        if (!written)
            m_lastFailure = written;
        return written.ok();
    }

    common::Outcome commitFile()
    {
        // A failed commit is recorded before the disk check, so writeFailed can still fall back to
        // its words.
        if (common::Outcome committed = m_file->commit(); !committed) {
            m_lastFailure = committed;
            return writeFailed();
        }
        // The replacement is committed; releasing m_file ends the writer's hold on it.
        m_file.reset();
        return common::Outcome::success();
    }

    std::unique_ptr<common::ReplacingFile> m_file;
    std::optional<common::Outcome> m_lastFailure; // names the file and the reason
    QString m_path;
    qint64 m_expectedBytes = 0;
};

// An uncompressed 24-bit Windows bitmap. Its rows are stored bottom row
// first, so rows arriving from the top are gathered in slices of a few
// megabytes and each slice is written at its place in the file.
class BmpRowWriter : public FileRowWriter {
public:
    // A 14-byte file header followed by the 40-byte info header.
    static constexpr int kHeaderBytes = 14 + 40;

    common::Outcome begin(const QString &path, QSize size) override
    {
        m_size = size;
        // Each row is padded to a multiple of 4 bytes: 5 pixels take 15 bytes, rounded up to 16.
        m_stride = (3 * qint64(size.width()) + 3) & ~qint64(3);
        // For example, 40000 x 40000 gives 120000 x 40000 + 54 = 4800000054 bytes. That is above
        // 4294967295, so the size is refused.
        const qint64 fileBytes = kHeaderBytes + m_stride * size.height();
        // The header holds the file size in 32 bits.
        if (fileBytes > qint64(std::numeric_limits<quint32>::max()))
            return tooBig(QStringLiteral("BMP"), size, QStringLiteral("最大为 4 GB"));
        // The whole file size is passed so that a failed write can be blamed on free space.
        if (const common::Outcome opened = openFile(path, fileBytes); !opened)
            return opened;
        uchar header[kHeaderBytes] = {};
        header[0] = 'B';
        header[1] = 'M';
        // Offsets follow the standard bitmap header layout: the total size at 2, the pixel-data
        // offset at 10, and the info-header size at 14.
        qToLittleEndian<quint32>(quint32(fileBytes), header + 2);
        qToLittleEndian<quint32>(kHeaderBytes, header + 10);
        qToLittleEndian<quint32>(40, header + 14);
        qToLittleEndian<qint32>(size.width(), header + 18);
        qToLittleEndian<qint32>(size.height(), header + 22); // positive: rows stored bottom-up
        // One plane and 24 bits per pixel. The compression field at 30 stays 0 from the zeroed
        // header, meaning uncompressed.
        qToLittleEndian<quint16>(1, header + 26);
        qToLittleEndian<quint16>(24, header + 28);
        // The size of the pixel data alone, without the headers.
        qToLittleEndian<quint32>(quint32(fileBytes - kHeaderBytes), header + 34);
        // 96 pixels per inch, in pixels per metre.
        qToLittleEndian<quint32>(3780, header + 38);
        qToLittleEndian<quint32>(3780, header + 42);
        if (!put(header, kHeaderBytes))
            return writeFailed();
        // About 4 MiB of rows per slice, at least one and no more than the picture has. A
        // 1000-pixel row (stride 3000) gives 4194304 / 3000 = 1398 rows, and a 100-row picture
        // gives 100.
        m_sliceRows = int(std::clamp<qint64>((4 << 20) / m_stride, 1, size.height()));
        // Zeroed once: the padding at the end of each row stays zero.
        m_slice.assign(size_t(m_sliceRows * m_stride), 0);
        return common::Outcome::success();
    }

    common::Outcome writeRow(const uchar *row) override
    {
        // The slice is filled from its end, so that it holds its rows in the
        // file's order.
        const qint64 slot = m_sliceRows - 1 - m_inSlice;
        std::memcpy(m_slice.data() + slot * m_stride, row, size_t(3 * qint64(m_size.width())));
        ++m_inSlice;
        ++m_rowsDone;
        // A short last slice is written as soon as the final row arrives, so finish only checks
        // the count and commits.
        if (m_inSlice == m_sliceRows || m_rowsDone == m_size.height())
            return flush();
        return common::Outcome::success();
    }

    common::Outcome finish() override
    {
        // Fewer rows than the header promises would leave part of the file unwritten, so the file
        // is not committed.
        if (m_rowsDone != m_size.height())
            return cannotWrite(QStringLiteral("图片不完整"));
        return commitFile();
    }

private:
    common::Outcome flush()
    {
        // Rows from the top [m_rowsDone - m_inSlice, m_rowsDone) are file
        // rows from the bottom [height - m_rowsDone, height - m_rowsDone + m_inSlice).
        const qint64 firstFileRow = m_size.height() - m_rowsDone;
        // A partial slice sits at the end of the buffer. For example, with height 10 and 4 rows
        // per slice, the first 4 rows fill file rows 6 to 9 and the next 4 fill rows 2 to 5. The
        // last 2 rows start at buffer slot 2 and land at file rows 0 and 1.
        const qint64 from = (m_sliceRows - m_inSlice) * m_stride;
        // Each slice lands before the previous one, so the pixel data is written from the file's
        // end back towards the header.
        if (common::Outcome moved = m_file->seek(kHeaderBytes + firstFileRow * m_stride); !moved) {
            m_lastFailure = moved;
            return writeFailed();
        }
        if (!put(m_slice.data() + from, m_inSlice * m_stride))
            return writeFailed();
        // The next slice fills again from the last slot.
        m_inSlice = 0;
        return common::Outcome::success();
    }

    QSize m_size;
    qint64 m_stride = 0;
    int m_sliceRows = 1;
    int m_inSlice = 0;
    int m_rowsDone = 0;
    // One slice of rows in file order, m_stride bytes each.
    std::vector<uchar> m_slice;
};

// libpng and libjpeg report failures by jumping out of their calls; the
// writers keep everything that must survive a jump in members.

class PngRowWriter : public FileRowWriter {
public:
    ~PngRowWriter() override
    {
        // The libpng structures are freed only once the write struct exists.
        if (m_png)
            png_destroy_write_struct(&m_png, &m_info);
    }

    common::Outcome begin(const QString &path, QSize size) override
    {
        const qint64 rowBytes = 3 * qint64(size.width());
        // The expected size guesses a quarter of the raw pixel bytes and is used only for the
        // free-space test: 1000 x 1000 gives 3000000 / 4 = 750000.
        if (const common::Outcome opened = openFile(path, rowBytes * size.height() / 4); !opened)
            return opened;
        // Errors go to onError, which prints the message and jumps back to the latest setjmp.
        // Warnings go to onWarning and are dropped.
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
        if (!m_png)
            return cannotWrite(QStringLiteral("内存不足"));
        m_info = png_create_info_struct(m_png);
        if (!m_info)
            return cannotWrite(QStringLiteral("内存不足"));
        // Each public method sets its own jump point, because a jump must return into a frame
        // still running. A libpng error later in this method comes back here and returns failed().
        if (setjmp(png_jmpbuf(m_png)))
            return failed();
        // Compressed bytes go through onWrite into the replacing file.
        png_set_write_fn(m_png, this, onWrite, nullptr);
        // The library's own limit (a million pixels a side) is for reading
        // untrusted files; the format holds up to 2^31 - 1.
        png_set_user_limits(m_png, 0x7FFFFFFF, 0x7FFFFFFF);
        png_set_compression_level(m_png, 6);
        png_set_IHDR(m_png, m_info, png_uint_32(size.width()), png_uint_32(size.height()), 8,
            PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(m_png, m_info);
        // Rows arrive blue, green, red; libpng swaps them into the RGB order the format stores.
        png_set_bgr(m_png);
        return common::Outcome::success();
    }

    common::Outcome writeRow(const uchar *row) override
    {
        if (setjmp(png_jmpbuf(m_png)))
            return failed();
        png_write_row(m_png, const_cast<png_bytep>(row));
        return common::Outcome::success();
    }

    common::Outcome finish() override
    {
        if (setjmp(png_jmpbuf(m_png)))
            return failed();
        // Writes the closing chunk; only after that is the file committed.
        png_write_end(m_png, nullptr);
        return commitFile();
    }

private:
    common::Outcome failed()
    {
        // onWrite sets m_writeFailed before jumping, which separates a failed write from an
        // encoder error.
        if (m_writeFailed)
            return writeFailed();
        return cannotWrite(QStringLiteral("PNG 编码失败"));
    }

    static void onWrite(png_structp png, png_bytep data, png_size_t length)
    {
        auto *self = static_cast<PngRowWriter *>(png_get_io_ptr(png));
        if (!self->put(data, qint64(length))) {
            self->m_writeFailed = true;
            // png_error ends in onError, which jumps back to the running method's setjmp.
            png_error(png, "write failed");
        }
    }
    [[noreturn]] static void onError(png_structp png, png_const_charp message)
    {
        // The library's message goes only to standard error; the user sees the reason from
        // failed().
        std::fprintf(stderr, "libpng: %s\n", message);
        png_longjmp(png, 1);
    }
    // Warnings do not stop the encoding and are not shown.
    static void onWarning(png_structp, png_const_charp) { }

    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
    bool m_writeFailed = false;
};

class JpegRowWriter : public FileRowWriter {
public:
    // Quality outside 1 to 100 is moved to the nearest end: 0 becomes 1 and 150 becomes 100.
    explicit JpegRowWriter(int quality)
        : m_quality(std::clamp(quality, 1, 100))
    {
    }
    ~JpegRowWriter() override
    {
        if (m_created)
            jpeg_destroy_compress(&m_info);
    }

    common::Outcome begin(const QString &path, QSize size) override
    {
        // The format stores each side in 16 bits, and the library stops at 65500.
        if (size.width() > JPEG_MAX_DIMENSION || size.height() > JPEG_MAX_DIMENSION)
            return tooBig(
                QStringLiteral("JPEG"), size, QStringLiteral("每边最多 %1 像素").arg(JPEG_MAX_DIMENSION));
        // The JPEG size is not guessed, so its expected size is 0 and the free-space test in
        // writeFailed never fires.
        if (const common::Outcome opened = openFile(path, 0); !opened)
            return opened;
        // The standard error manager is kept, but error_exit is replaced, so library errors jump
        // back here instead of ending the process.
        m_info.err = jpeg_std_error(&m_errors.base);
        m_errors.base.error_exit = onError;
        // The jump point is set before jpeg_create_compress, so a failure anywhere in the set-up
        // returns as failed().
        if (setjmp(m_errors.jump))
            return failed();
        jpeg_create_compress(&m_info);
        // From here the destructor frees the compressor.
        m_created = true;
        // The buffer is set up here instead, so init_destination has nothing to do.
        m_destination.init_destination = [](j_compress_ptr) {};
        m_destination.empty_output_buffer = onBufferFull;
        m_destination.term_destination = onEnd;
        m_info.dest = &m_destination;
        // Lets the static callbacks find this writer.
        m_info.client_data = this;
        // Gathers 64 KiB of compressed output before each write to the file.
        m_buffer.resize(1 << 16);
        m_destination.next_output_byte = m_buffer.data();
        m_destination.free_in_buffer = m_buffer.size();
        m_info.image_width = JDIMENSION(size.width());
        m_info.image_height = JDIMENSION(size.height());
        m_info.input_components = 3;
        // libjpeg-turbo's extended colour space takes the BGR rows exactly as they arrive.
        m_info.in_color_space = JCS_EXT_BGR;
        // The defaults depend on in_color_space, so they come after it; jpeg_set_quality then
        // overrides the default tables.
        jpeg_set_defaults(&m_info);
        jpeg_set_quality(&m_info, m_quality, TRUE);
        // TRUE writes all tables, giving a complete stand-alone file.
        jpeg_start_compress(&m_info, TRUE);
        return common::Outcome::success();
    }

    common::Outcome writeRow(const uchar *row) override
    {
        if (setjmp(m_errors.jump))
            return failed();
        JSAMPROW rows[1] = {const_cast<JSAMPROW>(row)};
        jpeg_write_scanlines(&m_info, rows, 1);
        return common::Outcome::success();
    }

    common::Outcome finish() override
    {
        if (setjmp(m_errors.jump))
            return failed();
        // Emits the remaining data; through onEnd this writes the last partial buffer before the
        // commit.
        jpeg_finish_compress(&m_info);
        return commitFile();
    }

private:
    // The jump buffer sits right after base, so onError can reach it from info->err, which points
    // at base, the first member.
    struct Errors {
        jpeg_error_mgr base;
        std::jmp_buf jump;
    };

    common::Outcome failed()
    {
        if (m_writeFailed)
            return writeFailed();
        // drain sets m_writeFailed, which separates a failed write from an encoder error.
        return cannotWrite(QStringLiteral("JPEG 编码失败"));
    }

    [[noreturn]] static void onError(j_common_ptr info)
    {
        char message[JMSG_LENGTH_MAX];
        info->err->format_message(info, message);
        std::fprintf(stderr, "libjpeg: %s\n", message);
        std::longjmp(reinterpret_cast<Errors *>(info->err)->jump, 1);
    }
    // Writes the first `bytes` of the buffer and marks it empty again. On failure it records the
    // failure for failed() and leaves the buffer as it is.
    bool drain(size_t bytes)
    {
        if (!put(m_buffer.data(), qint64(bytes))) {
            m_writeFailed = true;
            return false;
        }
        m_destination.next_output_byte = m_buffer.data();
        m_destination.free_in_buffer = m_buffer.size();
        return true;
    }
    // Called when the whole buffer is full, so all of it is written; returning TRUE lets the
    // library go on.
    static boolean onBufferFull(j_compress_ptr info)
    {
        auto *self = static_cast<JpegRowWriter *>(info->client_data);
        // A failed write jumps back to the running method's setjmp, just as a library error does.
        if (!self->drain(self->m_buffer.size()))
            std::longjmp(self->m_errors.jump, 1);
        return TRUE;
    }
    static void onEnd(j_compress_ptr info)
    {
        auto *self = static_cast<JpegRowWriter *>(info->client_data);
        // Writes only the filled part: 65536 bytes less what is still free, so 1000 free bytes
        // leave 64536 to write.
        if (!self->drain(self->m_buffer.size() - self->m_destination.free_in_buffer))
            std::longjmp(self->m_errors.jump, 1);
    }

    int m_quality;
    jpeg_compress_struct m_info {};
    Errors m_errors {};
    jpeg_destination_mgr m_destination {};
    // The buffer that collects compressed bytes between writes.
    std::vector<JOCTET> m_buffer;
    bool m_created = false;
    bool m_writeFailed = false;
};

} // namespace

QString extensionFor(OutputFormat format)
{
    // Bmp, and any value outside the enum, falls through to "bmp".
    switch (format) {
    case OutputFormat::Jpeg:
        return QStringLiteral("jpg");
    case OutputFormat::Png:
        return QStringLiteral("png");
    case OutputFormat::Bmp:
        break;
    }
    return QStringLiteral("bmp");
}

std::unique_ptr<RowWriter> RowWriter::create(OutputFormat format, int quality)
{
    // Bmp, and any value outside the enum, gets the bitmap writer.
    switch (format) {
    case OutputFormat::Jpeg:
        return std::make_unique<JpegRowWriter>(quality);
    case OutputFormat::Png:
        return std::make_unique<PngRowWriter>();
    case OutputFormat::Bmp:
        break;
    }
    return std::make_unique<BmpRowWriter>();
}

ScaleByRows::End writeRows(RowWriter &writer, const QImage &picture, const QString &path,
    const std::atomic<bool> *cancel, common::Outcome &reason)
{
    // If begin refuses, nothing is written, and the reason is passed on.
    if (const common::Outcome begun = writer.begin(path, picture.size()); !begun) {
        reason = begun;
        return ScaleByRows::End::Failed;
    }
    // Each row is taken straight from the picture's scan lines, so the writer gets BGR888 bytes as
    // they are. A picture with no rows writes nothing and returns Drawn.
    for (int y = 0; y < picture.height(); ++y) {
        if (const common::Outcome written = writer.writeRow(picture.constScanLine(y)); !written) {
            reason = written;
            return ScaleByRows::End::Failed;
        }
        // The flag is checked after each written row, so cancelling still leaves the row just
        // written in the unfinished file.
        if (cancel && cancel->load(std::memory_order_relaxed))
            return ScaleByRows::End::Cancelled;
    }
    return ScaleByRows::End::Drawn;
}

common::Outcome writePicture(const QImage &source, const QString &path, OutputFormat format, int quality)
{
    // A null picture has no size to begin with, so it is refused before any writer is made.
    if (source.isNull())
        return cannotWrite(QStringLiteral("没有图片"));
    // Any other format is converted to the 24-bit BGR rows the writers take.
    const QImage picture
        = source.format() == QImage::Format_BGR888 ? source : source.convertToFormat(QImage::Format_BGR888);
    const std::unique_ptr<RowWriter> writer = RowWriter::create(format, quality);
    common::Outcome reason = common::Outcome::success();
    // Without a cancel flag, the only other end is Failed, with its reason set.
    if (writeRows(*writer, picture, path, nullptr, reason) != ScaleByRows::End::Drawn)
        return reason;
    // finish writes the end of the encoded data and commits the file.
    return writer->finish();
}

} // namespace resizer
