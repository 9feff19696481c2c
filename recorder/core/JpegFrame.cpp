#include "recorder/core/JpegFrame.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace recorder {

namespace {

struct Decoder {
    jpeg_decompress_struct info {};
    jpeg_error_mgr errors {};
    std::jmp_buf jump {};
};

[[noreturn]] void onError(j_common_ptr info)
{
    // The error manager lives in the Decoder, beside its jump buffer.
    auto *decoder
        = reinterpret_cast<Decoder *>(reinterpret_cast<char *>(info->err) - offsetof(Decoder, errors));
    std::longjmp(decoder->jump, 1);
}

// A frame with a damaged stretch still shows (grey where data is missing);
// the library's warnings about it are no news for a preview.
void onMessage(j_common_ptr, int) { }

// The steps that may fail jump back here, so they hold nothing that needs a
// destructor. Reads the header and starts decoding at the scale for
// `atLeast`.
bool start(Decoder &decoder, const uchar *data, std::size_t size, QSize atLeast)
{
    if (setjmp(decoder.jump))
        return false;
    jpeg_mem_src(&decoder.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&decoder.info, TRUE);
    // Straight into the screen's byte order (the fourth byte comes out
    // 0xFF), with the quicker integer transform and plain chroma upsampling:
    // enough for a picture on the screen.
    decoder.info.out_color_space = JCS_EXT_BGRX;
    decoder.info.scale_num = static_cast<unsigned int>(
        jpegEighthsCovering(QSize(int(decoder.info.image_width), int(decoder.info.image_height)), atLeast));
    decoder.info.scale_denom = 8;
    if (atLeast.isValid()) {
        decoder.info.dct_method = JDCT_IFAST;
        decoder.info.do_fancy_upsampling = FALSE;
    }
    jpeg_start_decompress(&decoder.info);
    return true;
}

// `rows` points at each row of the picture. All the rows still to come are
// offered at each call: the library then writes as many as it has straight
// into the picture, where one row at a time makes it pass every other row of
// 4:2:0 frames through a spare row (measured: a third of the whole decode).
bool readRows(Decoder &decoder, JSAMPROW *rows)
{
    if (setjmp(decoder.jump))
        return false;
    while (decoder.info.output_scanline < decoder.info.output_height) {
        jpeg_read_scanlines(&decoder.info, rows + decoder.info.output_scanline,
            decoder.info.output_height - decoder.info.output_scanline);
    }
    jpeg_finish_decompress(&decoder.info);
    return true;
}

// Reads the rows a few at a time into `band` (rows the library writes
// whole, still in the cache when `take(y, row)` is handed each of them).
template <typename Take> bool readBands(Decoder &decoder, JSAMPROW *band, JDIMENSION bandRows, Take &take)
{
    if (setjmp(decoder.jump))
        return false;
    while (decoder.info.output_scanline < decoder.info.output_height) {
        const JDIMENSION first = decoder.info.output_scanline;
        const JDIMENSION read = jpeg_read_scanlines(&decoder.info, band, bandRows);
        for (JDIMENSION i = 0; i < read; ++i)
            take(int(first + i), band[i]);
    }
    jpeg_finish_decompress(&decoder.info);
    return true;
}

// The source index nearest to the middle of each of `to` steps across `from`.
std::vector<int> nearestIndexes(int from, int to)
{
    std::vector<int> indexes(std::size_t(qMax(0, to)));
    for (int i = 0; i < to; ++i)
        indexes[std::size_t(i)] = int((2 * qint64(i) + 1) * from / (2 * qint64(to)));
    return indexes;
}

// Decodes into a picture of the frame's decoded size.
QImage decodeWhole(Decoder &decoder)
{
    QImage frame(int(decoder.info.output_width), int(decoder.info.output_height), QImage::Format_RGB32);
    std::vector<JSAMPROW> rows(frame.isNull() ? 0 : std::size_t(frame.height()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = frame.scanLine(int(y));
    if (frame.isNull() || !readRows(decoder, rows.data()))
        return {};
    return frame;
}

// Decodes into a picture of `size`, smaller than the decoded frame: of each
// row it needs, the pixels nearest to its own are picked as the row goes
// by, which costs less than drawing a larger picture scaled down later.
QImage decodeShrunk(Decoder &decoder, QSize size)
{
    constexpr JDIMENSION kBandRows = 16; // more than any row group the library writes at once
    QImage frame(size, QImage::Format_RGB32);
    if (frame.isNull())
        return {};
    const int decodedWidth = int(decoder.info.output_width);
    std::vector<uchar> bandBytes(std::size_t(kBandRows) * std::size_t(decodedWidth) * 4);
    std::vector<JSAMPROW> band(kBandRows);
    for (JDIMENSION i = 0; i < kBandRows; ++i)
        band[i] = bandBytes.data() + std::size_t(i) * std::size_t(decodedWidth) * 4;
    const std::vector<int> columns = nearestIndexes(decodedWidth, size.width());
    const std::vector<int> rows = nearestIndexes(int(decoder.info.output_height), size.height());
    uchar *bits = frame.bits();
    const qsizetype bytesPerLine = frame.bytesPerLine();
    std::size_t next = 0; // the picture's next row
    auto take = [&](int y, const uchar *row) {
        const auto *from = reinterpret_cast<const quint32 *>(row);
        for (; next < rows.size() && rows[next] == y; ++next) {
            auto *to = reinterpret_cast<quint32 *>(bits + qsizetype(next) * bytesPerLine);
            for (std::size_t x = 0; x < columns.size(); ++x)
                to[x] = from[columns[x]];
        }
    };
    if (!readBands(decoder, band.data(), kBandRows, take))
        return {};
    return frame;
}

} // namespace

int jpegEighthsCovering(QSize frame, QSize atLeast)
{
    if (!atLeast.isValid() || atLeast.isEmpty())
        return 8;
    // Only the halving scales: the library has fast (vector) transforms for
    // 1/8, 2/8 and 4/8 and for whole frames, while any other scale runs a
    // plain transform that costs about twice a whole decode (measured with
    // 640x480 frames: 3/8 to 7/8 1.2-2.2 ms, 8/8 0.6-0.7 ms, 4/8 0.55 ms).
    for (int eighths = 1; eighths < 8; eighths *= 2) {
        // The library rounds a scaled side up.
        const auto scaled = [eighths](int side) { return (qint64(side) * eighths + 7) / 8; };
        if (scaled(frame.width()) >= atLeast.width() && scaled(frame.height()) >= atLeast.height())
            return eighths;
    }
    return 8;
}

QImage decodeJpegFrame(const uchar *data, std::size_t size, QSize preview)
{
    if (!data || size == 0)
        return {};
    Decoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = onError;
    decoder.errors.emit_message = onMessage;
    jpeg_create_decompress(&decoder.info);
    QImage frame;
    if (start(decoder, data, size, preview)) {
        const QSize decoded(int(decoder.info.output_width), int(decoder.info.output_height));
        const bool shrink = preview.isValid() && !preview.isEmpty() && decoded != preview
            && decoded.width() >= preview.width() && decoded.height() >= preview.height();
        frame = shrink ? decodeShrunk(decoder, preview) : decodeWhole(decoder);
    }
    jpeg_destroy_decompress(&decoder.info);
    return frame;
}

} // namespace recorder
