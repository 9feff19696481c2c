#include "recorder/core/JpegFrame.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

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

bool readRows(Decoder &decoder, uchar *bits, qsizetype bytesPerLine)
{
    if (setjmp(decoder.jump))
        return false;
    while (decoder.info.output_scanline < decoder.info.output_height) {
        JSAMPROW row = bits + qsizetype(decoder.info.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&decoder.info, &row, 1);
    }
    jpeg_finish_decompress(&decoder.info);
    return true;
}

} // namespace

int jpegEighthsCovering(QSize frame, QSize atLeast)
{
    if (!atLeast.isValid() || atLeast.isEmpty())
        return 8;
    for (int eighths = 1; eighths < 8; ++eighths) {
        // The library rounds a scaled side up.
        const auto scaled = [eighths](int side) { return (qint64(side) * eighths + 7) / 8; };
        if (scaled(frame.width()) >= atLeast.width() && scaled(frame.height()) >= atLeast.height())
            return eighths;
    }
    return 8;
}

QImage decodeJpegFrame(const uchar *data, std::size_t size, QSize atLeast)
{
    if (!data || size == 0)
        return {};
    Decoder decoder;
    decoder.info.err = jpeg_std_error(&decoder.errors);
    decoder.errors.error_exit = onError;
    decoder.errors.emit_message = onMessage;
    jpeg_create_decompress(&decoder.info);
    QImage frame;
    if (start(decoder, data, size, atLeast)) {
        frame = QImage(int(decoder.info.output_width), int(decoder.info.output_height), QImage::Format_RGB32);
        if (frame.isNull() || !readRows(decoder, frame.bits(), frame.bytesPerLine()))
            frame = QImage();
    }
    jpeg_destroy_decompress(&decoder.info);
    return frame;
}

} // namespace recorder
