#include "resizer/core/PictureDecoder.h"

#include "resizer/core/BmpReader.h"
#include "resizer/core/JpegReader.h"

#include "common/FileNames.h"
#include <QBuffer>
#include <QFile>

#include <QFileInfo>
#include <QImageReader>
#include <cmath>
#include <cstdio>

namespace resizer {

namespace {

common::Outcome failure(const QString &reason)
{
    return common::Outcome::failure(reason);
}

// Qt's readers for everything but plain JPEG and bitmaps. The header's size is checked
// before reading, and the reader's own allocation limit stays in force as a
// second fence.
common::Outcome decodeWithQt(QIODevice &device, QImage &picture)
{
    QImageReader reader(&device);
    reader.setAutoTransform(true); // a JPEG's Exif orientation
    reader.setAllocationLimit(int(PictureDecoder::kMaxPixels * 4 / (1024 * 1024)) + 1);
    if (!reader.canRead())
        return failure(QStringLiteral("不是可以读取的图片文件"));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > PictureDecoder::kMaxPixels)
        return failure(QStringLiteral("图片太大(%1 X %2 像素)").arg(size.width()).arg(size.height()));
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        std::fprintf(
            stderr, "图片数据损坏或不完整 (Qt: %s)\n", reader.errorString().toLocal8Bit().constData());
        return failure(reader.error() == QImageReader::UnsupportedFormatError
                ? QStringLiteral("不支持这种图片格式")
                : QStringLiteral("图片数据损坏或不完整"));
    }
    picture = image.convertToFormat(QImage::Format_BGR888);
    return common::Outcome::success();
}

} // namespace

common::Outcome PictureDecoder::decode(const QString &path, QImage &picture)
{
    QSize fullSize;
    return read(path, kMaxPixels, 0, picture, fullSize);
}

common::Outcome PictureDecoder::decodePreview(
    const QString &path, qint64 fitPixels, QImage &picture, QSize &fullSize)
{
    return read(path, kMaxPreviewPixels, fitPixels, picture, fullSize);
}

common::Outcome PictureDecoder::read(
    const QString &path, qint64 maxPixels, qint64 fitPixels, QImage &picture, QSize &fullSize)
{
    picture = QImage();
    // Only plain files are opened: reading a pipe or a device could wait for
    // ever.
    if (common::fileKind(path) == common::FileKind::Other)
        return failure(QStringLiteral("不是普通文件(文件夹、管道或设备)"));
    // Opened by its bytes: a name that is not valid UTF-8 still opens.
    QFile file;
    if (const common::Outcome opened = common::openForReading(file, path); !opened)
        return failure(QStringLiteral("无法打开文件(%1)").arg(opened.message()));
    if (file.size() == 0)
        return failure(QStringLiteral("文件是空的"));
    // Mapping spares a copy of the compressed data; a file that cannot be
    // mapped is read instead.
    QByteArray bytes;
    const uchar *data = file.map(0, file.size());
    size_t size = size_t(file.size());
    if (!data) {
        bytes = file.readAll();
        data = reinterpret_cast<const uchar *>(bytes.constData());
        size = size_t(bytes.size());
    }
    if (JpegReader::looksLikeJpeg(data, size)) {
        const common::Outcome jpeg = JpegReader::decode(data, size, maxPixels, picture, fitPixels, &fullSize);
        if (!jpeg || !picture.isNull())
            return jpeg;
    }
    if (BmpReader::looksLikeBmp(data, size))
        return BmpReader::decode(data, size, maxPixels, picture, fitPixels, &fullSize);
    QBuffer buffer;
    buffer.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    buffer.open(QIODevice::ReadOnly);
    const common::Outcome decoded = decodeWithQt(buffer, picture);
    fullSize = picture.size();
    if (decoded && fitPixels > 0 && qint64(picture.width()) * picture.height() > fitPixels) {
        const double shrink = std::sqrt(double(fitPixels) / (double(picture.width()) * picture.height()));
        picture = picture.scaled(
            QSize(std::max(1, int(picture.width() * shrink)), std::max(1, int(picture.height() * shrink))));
    }
    return decoded;
}

} // namespace resizer
