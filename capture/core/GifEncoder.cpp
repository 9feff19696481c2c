/*
 * Encodes a picture as a one-frame GIF in memory. The picture is first quantized to an indexed
 * palette, and the palette is padded to a power-of-two colour table. giflib then writes the screen
 * descriptor, one image descriptor and each row of indices into a byte array through
 * appendToBuffer. The output is set only when every giflib step, closing included, succeeded.
 */
#include "capture/core/GifEncoder.h"

#include "capture/core/ColorQuantizer.h"

#include <gif_lib.h>

#include <vector>

namespace capture {

namespace {

// giflib's write callback: UserData is the QByteArray passed to EGifOpen, and returning length
// tells giflib that every byte was taken.
int appendToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

QString gifError(int code)
{
    const char *text = GifErrorString(code);
    return text ? QString::fromLatin1(text) : QStringLiteral("GIF error %1").arg(code);
}

} // namespace

common::Outcome encodeGif(const QImage &picture, QByteArray *out)
{
    out->clear();
    if (picture.isNull() || picture.width() > 65535 || picture.height() > 65535)
        return common::Outcome::failure(QStringLiteral("图片尺寸无效"));
    const IndexedPicture indexed = quantize(picture);
    // giflib wants a power-of-two colour table.
    int tableSize = 2;
    int bits = 1;
    while (tableSize < indexed.palette.size()) {
        tableSize *= 2;
        ++bits;
    }
    std::vector<GifColorType> colors(size_t(tableSize), GifColorType {0, 0, 0});
    for (int i = 0; i < indexed.palette.size(); ++i)
        colors[size_t(i)] = GifColorType {GifByteType(qRed(indexed.palette[i])),
            GifByteType(qGreen(indexed.palette[i])), GifByteType(qBlue(indexed.palette[i]))};

    QByteArray bytes;
    int code = 0;
    GifFileType *gif = EGifOpen(&bytes, appendToBuffer, &code);
    if (!gif)
        return common::Outcome::failure(gifError(code));
    ColorMapObject *map = GifMakeMapObject(tableSize, colors.data());
    bool ok = map && EGifPutScreenDesc(gif, picture.width(), picture.height(), bits, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(size_t(picture.width()));
    for (int y = 0; ok && y < picture.height(); ++y) {
        const quint8 *row = indexed.indices.data() + size_t(y) * size_t(picture.width());
        std::copy(row, row + picture.width(), line.begin());
        ok = EGifPutLine(gif, line.data(), picture.width()) == GIF_OK;
    }
    // The first failing call's error is kept; a failure at close only replaces it when nothing
    // failed before.
    if (!ok)
        code = gif->Error;
    GifFreeMapObject(map);
    int closeCode = 0;
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        ok = false;
        code = closeCode;
    }
    if (!ok)
        return common::Outcome::failure(gifError(code));
    *out = bytes;
    return common::Outcome::success();
}

} // namespace capture
