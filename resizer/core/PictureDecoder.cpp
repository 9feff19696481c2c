#include "resizer/core/PictureDecoder.h"

#include "resizer/core/JpegReader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace resizer {

namespace {

PictureDecoder::Result failure(const QString &reason)
{
    return {QImage(), reason};
}

// Qt's readers for everything but plain JPEG. The header's size is checked
// before reading, and the reader's own allocation limit stays in force as a
// second fence.
PictureDecoder::Result decodeWithQt(QIODevice &device)
{
    QImageReader reader(&device);
    reader.setAutoTransform(false);
    reader.setAllocationLimit(int(PictureDecoder::kMaxPixels * 4 / (1024 * 1024)) + 1);
    if (!reader.canRead())
        return failure(QStringLiteral("不是可以读取的图片文件"));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > PictureDecoder::kMaxPixels)
        return failure(QStringLiteral("图片太大(%1 X %2 像素)").arg(size.width()).arg(size.height()));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return failure(QStringLiteral("图片数据损坏或不完整(%1)").arg(reader.errorString()));
    return {image.convertToFormat(QImage::Format_BGR888), {}};
}

} // namespace

PictureDecoder::Result PictureDecoder::decode(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("无法打开文件(%1)").arg(file.errorString()));
    if (file.size() == 0)
        return failure(QStringLiteral("文件是空的"));
    // Mapping spares a copy of the compressed data; a file that cannot be
    // mapped (a pipe, say) is read instead.
    QByteArray bytes;
    const uchar *data = file.map(0, file.size());
    size_t size = size_t(file.size());
    if (!data) {
        bytes = file.readAll();
        data = reinterpret_cast<const uchar *>(bytes.constData());
        size = size_t(bytes.size());
    }
    if (JpegReader::looksLikeJpeg(data, size)) {
        JpegReader::Result jpeg = JpegReader::decode(data, size, kMaxPixels);
        if (jpeg.status == JpegReader::Status::Ok)
            return {std::move(jpeg.image), {}};
        if (jpeg.status == JpegReader::Status::Failed)
            return failure(jpeg.error);
    }
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    return decodeWithQt(buffer);
}

} // namespace resizer
