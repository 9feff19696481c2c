#include "resizer/core/JpegReader.h"

#include "common/LibraryFailure.h"
#include "common/SystemError.h"

#include "resizer/core/Orientation.h"
#include "resizer/core/PictureMemory.h"
#include "resizer/core/RowSource.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

#include <unistd.h>

#include <jerror.h>
#include <jpeglib.h>

namespace resizer {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    int code = 0; // the library's message code of the failure
    // A progressive file whose data ended without its end-of-image marker;
    // whether every scan came from the file is judged once all are read.
    bool endMarkerMissing = false;
};

[[noreturn]] void onError(j_common_ptr info)
{
    auto *manager = reinterpret_cast<ErrorManager *>(info->err);
    manager->code = info->err->msg_code;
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

// Whether the library's row skipping (which spares the colour conversion
// of the rows passed over) leaves every later row as reading would. Only
// files of one scan whose colour is upsampled with the rows around it as
// context (a component at half height, and half or full width, as most
// cameras store it) are skipped in; in the other layouts the library's
// skipping across groups of rows gives wrong rows, and rows are read.
bool skipsExactly(j_decompress_ptr info)
{
    if (jpeg_has_multiple_scans(info) || !info->do_fancy_upsampling || info->max_v_samp_factor != 2)
        return false;
    for (int c = 0; c < info->num_components; ++c) {
        const jpeg_component_info &component = info->comp_info[c];
        if (component.v_samp_factor * 2 != info->max_v_samp_factor)
            continue;
        if (component.h_samp_factor == info->max_h_samp_factor)
            return true;
        // The library upsamples components two pixels wide or less
        // without context.
        if (component.h_samp_factor * 2 == info->max_h_samp_factor && component.downsampled_width > 2)
            return true;
    }
    return false;
}

// A progressive file can name thousands of scans, each a pass over the whole
// picture; no real encoder writes more than a few dozen.
constexpr int kMaxScans = 500;
constexpr int kTooManyScans = -1; // our own code beside the library's

void onProgress(j_common_ptr info)
{
    auto *decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMaxScans) {
        auto *manager = reinterpret_cast<ErrorManager *>(info->err);
        manager->code = kTooManyScans;
        std::snprintf(manager->message, sizeof manager->message, "more than %d scans", kMaxScans);
        std::longjmp(manager->jump, 1);
    }
}

// The library's own working memory: a few rows for a file of one scan, but
// every coefficient of a progressive file (about two bytes a pixel with
// colour halved, so 200 megapixels take some 600 MB). A header claiming
// more than this is refused instead of exhausting memory.
constexpr long kMaxLibraryMemory = 1024L << 20;

// Why a decode ended, in the user's language; the library's own words go
// to standard error, where they help whoever looks into a damaged file.
common::Outcome jpegFailure(const ErrorManager &errors)
{
    QString reason;
    if (errors.code == kTooManyScans) {
        reason = QStringLiteral("JPEG 文件的扫描次数过多");
        std::fprintf(stderr, "%s (%s)\n", reason.toLocal8Bit().constData(), errors.message);
    } else {
        reason = common::jpegFailureReason(errors.code, QString::fromLocal8Bit(errors.message));
    }
    return common::Outcome::failure(QStringLiteral("JPEG 图片无法读取(%1)").arg(reason));
}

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
        return jpegFailure(d->errors);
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
    // Only what is decoded counts: a reduced copy of any size is fine.
    const qint64 denom = d->info.scale_denom > 0 ? d->info.scale_denom : 1;
    const qint64 pixels = ((qint64(d->info.image_width) + denom - 1) / denom)
        * ((qint64(d->info.image_height) + denom - 1) / denom);
    if (pixels <= 0 || pixels > maxPixels) {
        return common::Outcome::failure(
            QStringLiteral("图片太大(%1 X %2 像素)").arg(d->info.image_width).arg(d->info.image_height));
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

namespace {

// Hands the library a file's data in large pieces. The library's own
// file reader reads 4 KB at a time, and its fast Huffman decoder only runs
// while some kilobytes of data are waiting, so with 4 KB most of the data
// went through the slow one. End of data and an empty file are reported as
// the library's reader reports them.
class FileSource {
public:
    void attach(j_decompress_ptr info, FILE *file)
    {
        m_file = file;
        m_buffer.reset(new JOCTET[kBufferSize]); // not cleared: every byte read is written first
        m_manager.owner = this;
        jpeg_source_mgr &library = m_manager.base;
        library.init_source = [](j_decompress_ptr) {};
        library.fill_input_buffer = fill;
        library.skip_input_data = skip;
        library.resync_to_restart = jpeg_resync_to_restart;
        library.term_source = [](j_decompress_ptr) {};
        library.bytes_in_buffer = 0;
        library.next_input_byte = nullptr;
        info->src = &library;
    }

private:
    static constexpr size_t kBufferSize = 256 * 1024;

    // What the library holds, with the way back to us.
    struct Manager {
        jpeg_source_mgr base;
        FileSource *owner;
    };

    static FileSource *of(j_decompress_ptr info) { return reinterpret_cast<Manager *>(info->src)->owner; }

    static boolean fill(j_decompress_ptr info)
    {
        FileSource *source = of(info);
        size_t count = std::fread(source->m_buffer.get(), 1, kBufferSize, source->m_file);
        if (count == 0) {
            if (source->m_startOfFile)
                ERREXIT(info, JERR_INPUT_EMPTY);
            WARNMS(info, JWRN_JPEG_EOF);
            // A fake end-of-image marker, as the library's reader inserts.
            source->m_buffer[0] = JOCTET(0xFF);
            source->m_buffer[1] = JOCTET(JPEG_EOI);
            count = 2;
        }
        source->m_manager.base.next_input_byte = source->m_buffer.get();
        source->m_manager.base.bytes_in_buffer = count;
        source->m_startOfFile = false;
        return TRUE;
    }

    static void skip(j_decompress_ptr info, long count)
    {
        if (count <= 0)
            return;
        jpeg_source_mgr &manager = of(info)->m_manager.base;
        while (count > long(manager.bytes_in_buffer)) {
            count -= long(manager.bytes_in_buffer);
            fill(info);
        }
        manager.next_input_byte += size_t(count);
        manager.bytes_in_buffer -= size_t(count);
    }

    Manager m_manager {};
    FILE *m_file = nullptr;
    std::unique_ptr<JOCTET[]> m_buffer;
    bool m_startOfFile = true;
};

// Reads a JPEG file row by row, a piece of the file at a time (FileSource):
// neither the compressed data nor the picture is held whole (a progressive
// file keeps its coefficients, which the library needs).
class JpegRowSource : public RowSource {
public:
    ~JpegRowSource() override
    {
        m_decompressor.reset();
        if (m_file)
            std::fclose(m_file);
    }

    common::Outcome open(QFile &file)
    {
        // A handle of its own: the caller's file closes when it is done.
        const int handle = dup(file.handle());
        m_file = handle >= 0 ? fdopen(handle, "rb") : nullptr;
        if (!m_file) {
            const int error = errno;
            if (handle >= 0)
                ::close(handle);
            return common::Outcome::failure(
                QStringLiteral("无法打开文件(%1)").arg(common::reasonForErrno(error)));
        }
        std::fseek(m_file, file.pos(), SEEK_SET);
        Decompressor *d = m_decompressor.get();
        d->info.err = jpeg_std_error(&d->errors.base);
        d->errors.base.error_exit = onError;
        d->errors.base.emit_message = onMessage;
        if (setjmp(d->errors.jump))
            return failure();
        jpeg_create_decompress(&d->info);
        d->created = true;
        d->info.mem->max_memory_to_use = kMaxLibraryMemory;
        d->progress.progress_monitor = onProgress;
        d->info.progress = &d->progress;
        m_source.attach(&d->info, m_file);
        jpeg_save_markers(&d->info, JPEG_APP0 + 1, 0xFFFF);
        jpeg_read_header(&d->info, TRUE);
        for (jpeg_saved_marker_ptr m = d->info.marker_list; m && m_orientation == 1; m = m->next)
            m_orientation = orientation::fromExif(m->data, m->data_length);
        m_storedSize = QSize(int(d->info.image_width), int(d->info.image_height));
        m_cmyk = d->info.jpeg_color_space == JCS_CMYK || d->info.jpeg_color_space == JCS_YCCK;
        m_holdsWholePicture = jpeg_has_multiple_scans(&d->info);
        d->info.out_color_space = JCS_EXT_BGR;
        return common::Outcome::success();
    }

    bool cmyk() const { return m_cmyk; }

    common::Outcome readRow(uchar *row) override
    {
        Decompressor *d = m_decompressor.get();
        if (setjmp(d->errors.jump))
            return failure();
        if (!m_started && !start())
            return common::Outcome::failure(QStringLiteral("JPEG 文件不完整(缺少后面的扫描)"));
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&d->info, rows, 1);
        return common::Outcome::success();
    }

    common::Outcome skipRow() override
    {
        Decompressor *d = m_decompressor.get();
        if (setjmp(d->errors.jump))
            return failure();
        if (!m_started && !start())
            return common::Outcome::failure(QStringLiteral("JPEG 文件不完整(缺少后面的扫描)"));
        if (!m_skipsExactly)
            return RowSource::skipRow();
        jpeg_skip_scanlines(&d->info, 1);
        return common::Outcome::success();
    }

    common::Outcome finish() override
    {
        Decompressor *d = m_decompressor.get();
        if (m_checkWholeFile)
            m_rest.resize(size_t(m_storedSize.width()) * 3);
        if (setjmp(d->errors.jump))
            return failure();
        if (m_started && m_checkWholeFile) {
            JSAMPROW rows[1] = {m_rest.data()};
            while (d->info.output_scanline < d->info.output_height)
                jpeg_read_scanlines(&d->info, rows, 1);
        }
        // Otherwise rows past the last one wanted are not decoded at all.
        if (m_started && d->info.output_scanline == d->info.output_height)
            jpeg_finish_decompress(&d->info);
        else
            jpeg_abort_decompress(&d->info);
        return common::Outcome::success();
    }

private:
    common::Outcome failure() { return jpegFailure(m_decompressor->errors); }

    // Starts decoding; false for a progressive file that lost its last
    // scans. Called under the caller's setjmp.
    bool start()
    {
        Decompressor *d = m_decompressor.get();
        m_started = true;
        jpeg_start_decompress(&d->info);
        if (d->errors.endMarkerMissing && !everyCoefficientRefined(&d->info))
            return false;
        m_skipsExactly = skipsExactly(&d->info);
        return true;
    }

    std::unique_ptr<Decompressor> m_decompressor = std::make_unique<Decompressor>();
    FILE *m_file = nullptr;
    FileSource m_source;
    std::vector<uchar> m_rest; // the rows below the last one wanted, read to check them
    bool m_started = false;
    bool m_skipsExactly = false;
    bool m_cmyk = false;
};

} // namespace

common::Outcome JpegReader::openRows(QFile &file, std::unique_ptr<RowSource> &source)
{
    auto rows = std::make_unique<JpegRowSource>();
    if (const common::Outcome opened = rows->open(file); !opened)
        return opened;
    if (!rows->cmyk())
        source = std::move(rows);
    return common::Outcome::success();
}

} // namespace resizer
