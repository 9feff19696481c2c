#include "resizer/core/JpegReader.h"

#include "resizer/core/Orientation.h"
#include "resizer/core/PictureMemory.h"

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace resizer {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    // A progressive file whose data ended without its end-of-image marker;
    // whether every scan came from the file is judged once all are read.
    bool endMarkerMissing = false;
};

[[noreturn]] void onError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// libjpeg's state while jpeg_read_header runs (DSTATE_INHEADER in its
// private header); asking about scans then would itself end the decode.
constexpr int kReadingHeader = 201;

void onMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return; // trace output
    // The library papers over a cut-off or damaged stream with grey or
    // garbage pixels and only warns; writing such a picture out would pass a
    // broken file off as converted, so these warnings end the decode.
    switch (info->err->msg_code) {
    case JWRN_JPEG_EOF:
        // The data ran out. A scan whose data stops short raises
        // JWRN_HIT_MARKER as well, so reaching the end alone means the data
        // ended between scans. In a file of one scan that only means the
        // end-of-image marker is missing: every line came from the file. A
        // progressive file could also have lost whole scans, which raises
        // nothing else; it is accepted only if the scans read refine every
        // coefficient to its last bit (checked after reading). Other files
        // of several scans stay an error.
        if (info->is_decompressor) {
            auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
            if (decompress->progressive_mode) {
                reinterpret_cast<ErrorManager *>(info->err)->endMarkerMissing = true;
                break;
            }
            if (decompress->global_state != kReadingHeader && !jpeg_has_multiple_scans(decompress))
                break;
        }
        onError(info);
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
        onError(info);
    default:
        break;
    }
}

// Whether the scans read gave every coefficient of every component down to
// its last bit, as a complete progressive file does.
bool everyCoefficientRefined(j_decompress_ptr info)
{
    if (!info->coef_bits)
        return false;
    for (int c = 0; c < info->num_components; ++c)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (info->coef_bits[c][k] != 0)
                return false;
    return true;
}

// A progressive file can name thousands of scans, each a pass over the whole
// picture; no real encoder writes more than a few dozen.
constexpr int kMaxScans = 500;

void onProgress(j_common_ptr info)
{
    auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        auto *manager = reinterpret_cast<ErrorManager *>(info->err);
        std::snprintf(manager->message, sizeof manager->message, "too many scans");
        std::longjmp(manager->jump, 1);
    }
}

// The library's own working memory (the coefficients of a progressive
// file) on top of the picture; with the pixel limit it stays far below this.
constexpr long kMaxLibraryMemory = 512L << 20;

struct Decompressor {
    jpeg_decompress_struct info {};
    ErrorManager errors {};
    jpeg_progress_mgr progress {};
    bool created = false;
    ~Decompressor()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

} // namespace

bool JpegReader::looksLikeJpeg(const uchar *data, size_t size)
{
    return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

common::Outcome JpegReader::decode(
    const uchar *data, size_t size, qint64 maxPixels, QImage &picture, qint64 fitPixels, QSize *fullSize)
{
    picture = QImage();
    // Everything that must survive a longjmp lives on the heap, created
    // before setjmp; nothing with a destructor is born between setjmp and a
    // possible jump.
    auto d = std::make_unique<Decompressor>();
    std::vector<JSAMPROW> rows;

    d->info.err = jpeg_std_error(&d->errors.base);
    d->errors.base.error_exit = onError;
    d->errors.base.emit_message = onMessage;
    if (setjmp(d->errors.jump)) {
        picture = QImage();
        return common::Outcome::failure(
            QStringLiteral("JPEG 数据损坏或不完整(%1)").arg(QString::fromLocal8Bit(d->errors.message)));
    }
    jpeg_create_decompress(&d->info);
    d->created = true;
    d->info.mem->max_memory_to_use = kMaxLibraryMemory;
    d->progress.progress_monitor = onProgress;
    d->info.progress = &d->progress;
    jpeg_mem_src(&d->info, data, static_cast<unsigned long>(size));
    jpeg_save_markers(&d->info, JPEG_APP0 + 1, 0xFFFF);
    jpeg_read_header(&d->info, TRUE);
    int turn = 1;
    for (jpeg_saved_marker_ptr m = d->info.marker_list; m && turn == 1; m = m->next)
        turn = orientation::fromExif(m->data, m->data_length);

    const qint64 pixels = qint64(d->info.image_width) * qint64(d->info.image_height);
    if (pixels <= 0 || pixels > maxPixels) {
        return common::Outcome::failure(
            QStringLiteral("图片太大(%1 X %2 像素)").arg(d->info.image_width).arg(d->info.image_height));
    }
    if (fullSize)
        *fullSize = orientation::turnedSize(QSize(int(d->info.image_width), int(d->info.image_height)), turn);
    if (fitPixels > 0) {
        d->info.scale_num = 1;
        d->info.scale_denom = 1;
        while (d->info.scale_denom < 8
            && qint64(d->info.image_width / d->info.scale_denom)
                    * qint64(d->info.image_height / d->info.scale_denom)
                > fitPixels)
            d->info.scale_denom *= 2;
    }
    if (d->info.jpeg_color_space == JCS_CMYK || d->info.jpeg_color_space == JCS_YCCK) {
        return common::Outcome::success(); // left to Qt
    }

    d->info.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&d->info);
    // A progressive file is read whole by now.
    if (d->errors.endMarkerMissing && !everyCoefficientRefined(&d->info))
        return common::Outcome::failure(QStringLiteral("JPEG 文件不完整(缺少后面的扫描)"));
    picture = newPicture(QSize(int(d->info.output_width), int(d->info.output_height)), QImage::Format_BGR888);
    if (picture.isNull())
        return common::Outcome::failure(QStringLiteral("内存不足"));
    const int height = int(d->info.output_height);
    rows.resize(size_t(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = picture.scanLine(y);
    while (d->info.output_scanline < d->info.output_height) {
        const JDIMENSION at = d->info.output_scanline;
        jpeg_read_scanlines(&d->info, rows.data() + at, d->info.output_height - at);
    }
    jpeg_finish_decompress(&d->info);
    if (turn != 1) {
        picture = orientation::turned(picture, turn);
        if (picture.isNull())
            return common::Outcome::failure(QStringLiteral("内存不足"));
    }
    return common::Outcome::success();
}

} // namespace resizer
