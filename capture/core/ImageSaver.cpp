#include "capture/core/ImageSaver.h"

#include "capture/core/GifEncoder.h"
#include "common/AtomicFile.h"

#include <QBuffer>
#include <QImageWriter>

namespace capture {

namespace {
const int kJpegQuality = 80;

QByteArray encodeWithQt(const QImage &picture, const char *format, QString *error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(kJpegQuality);
    if (qstrcmp(format, "tiff") == 0)
        writer.setCompression(0); // none
    // Screen pixels carry no alpha; writing them as 24-bit colour keeps TIFF
    // and BMP at 24 bits per pixel.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888))) {
        if (error)
            *error = writer.errorString();
        return {};
    }
    return bytes;
}
} // namespace

QByteArray encodeImage(const QImage &picture, SaveFormat format, QString *error)
{
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("没有可保存的图片");
        return {};
    }
    switch (format) {
    case SaveFormat::Png:
        return encodeWithQt(picture, "png", error);
    case SaveFormat::Jpeg:
        return encodeWithQt(picture, "jpeg", error);
    case SaveFormat::Bmp:
        return encodeWithQt(picture, "bmp", error);
    case SaveFormat::Tiff:
        return encodeWithQt(picture, "tiff", error);
    case SaveFormat::Gif:
        return encodeGif(picture, error);
    case SaveFormat::Unsupported:
        break;
    }
    if (error)
        *error = QStringLiteral("不支持的图片格式");
    return {};
}

std::optional<SaveError> SavePic(const QImage &picture, const QString &fileName)
{
    const QString extension = extensionOf(fileName);
    const SaveFormat format = formatForExtension(extension);
    if (format == SaveFormat::Unsupported)
        return SaveError {UnsupportedExtension, QStringLiteral("不支持的文件扩展名“%1”").arg(extension)};
    QString reason;
    const QByteArray bytes = encodeImage(picture, format, &reason);
    if (bytes.isEmpty())
        return SaveError {EncoderFailed, QStringLiteral("图片编码失败: %1").arg(reason)};
    if (!common::writeFileAtomically(fileName, bytes, &reason))
        return SaveError {WriteFailed, QStringLiteral("无法写入文件“%1”: %2").arg(fileName, reason)};
    return std::nullopt;
}

QString saveErrorMessage(const SaveError &error)
{
    return QStringLiteral("在保存图片的过程中发生错误:") + QStringLiteral("\r\n\r\n错误号: ")
        + QString::number(error.number) + QStringLiteral("\r\n错误描述: ") + error.description;
}

} // namespace capture
