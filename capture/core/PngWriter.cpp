/*
 * Writes a picture as an 8-bit RGB PNG into memory with libpng. writeScreenPng converts the
 * picture to RGB32 and owns the libpng structures. writeRows directs output to the byte array,
 * sets the header, Up filtering and the fastest zlib level, and writes each scan line, dropping
 * the fourth byte of each 32-bit pixel.
 */
#include "capture/core/PngWriter.h"

#include <QSysInfo>

#include <png.h>
#include <zlib.h>

#include <csetjmp>

namespace capture {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    static_cast<QByteArray *>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char *>(data), qsizetype(length));
}

// Bytes only go into memory, so there is nothing to flush.
void flushNothing(png_structp) { }

// Kept free of objects with destructors: libpng reports errors by longjmp.
bool writeRows(png_structp png, png_infop info, const QImage &picture, QByteArray *bytes)
{
    // A libpng error jumps back here and returns false; writeScreenPng then destroys the
    // structures and returns an empty array.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, bytes, appendBytes, flushNothing);
    png_set_IHDR(png, info, png_uint_32(picture.width()), png_uint_32(picture.height()), 8,
        PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    // Rows are 32-bit 0xffRRGGBB words: B, G, R, unused in memory on a
    // little-endian machine; unused, R, G, B on a big-endian one.
    if (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);
        png_set_bgr(png);
    } else {
        png_set_filler(png, 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < picture.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(picture.constScanLine(y)));
    png_write_end(png, info);
    return true;
}

} // namespace

QByteArray writeScreenPng(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const QImage rows
        = picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return {};
    png_infop info = png_create_info_struct(png);
    QByteArray bytes;
    const bool written = info && writeRows(png, info, rows, &bytes);
    // The structures are freed on both the success and the failure path, after writeRows has
    // returned, so its jump target is no longer in use.
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return written ? bytes : QByteArray();
}

} // namespace capture
