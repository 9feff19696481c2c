/*
 * Turns a picture into file bytes and writes them. savePicture picks the format from the file
 * name's extension and encodes the whole picture in memory with encodeImage. It then resolves a
 * symbolic link to the file behind it, refuses an existing read-only file, writes atomically and
 * restores the replaced file's permissions. encodeImage sends PNG to the fast screen writer, GIF
 * to the giflib encoder, and JPEG, BMP and TIFF through Qt's image writer. Each failure in
 * savePicture becomes the message-box text of saveErrorMessage, with its error number.
 */
#include "capture/core/ImageSaver.h"
#include "common/SystemError.h"

#include "capture/core/GifEncoder.h"
#include "capture/core/PngWriter.h"
#include "common/AtomicFile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

namespace capture {

namespace {
const int kJpegQuality = 80;

// The file to write: a link is written through to what it names (a link
// that names nothing yet gets its target created), not replaced.
QString fileBehindLinks(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isSymLink())
        return fileName;
    // canonicalFilePath is empty when the link's chain ends at nothing, so the link's own target
    // is used and the write creates it.
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// A file nobody may write: not even its owner, or not this user.
bool isReadOnly(const QFileInfo &file)
{
    const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    // A missing file is never read-only, so a new file may be created.
    return file.exists() && (!file.isWritable() || !(file.permissions() & writable));
}

common::Outcome encodeWithQt(const QImage &picture, const char *format, QByteArray *bytes)
{
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (qstrcmp(format, "jpeg") == 0)
        writer.setQuality(kJpegQuality);
    if (qstrcmp(format, "tiff") == 0)
        writer.setCompression(0); // none
    // Screen pixels carry no alpha; writing them as 24-bit colour keeps TIFF
    // and BMP at 24 bits per pixel.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB888)))
        return common::Outcome::failure(common::readableReason(writer.errorString()));
    return common::Outcome::success();
}
} // namespace

common::Outcome encodeImage(const QImage &picture, SaveFormat format, QByteArray *bytes)
{
    // The output is cleared first, so a failure never leaves bytes from an earlier call.
    bytes->clear();
    if (picture.isNull())
        return common::Outcome::failure(QStringLiteral("没有可保存的图片"));
    switch (format) {
    case SaveFormat::Png:
        *bytes = writeScreenPng(picture);
        if (bytes->isEmpty())
            return common::Outcome::failure(QStringLiteral("PNG 编码器出错"));
        return common::Outcome::success();
    case SaveFormat::Jpeg:
        return encodeWithQt(picture, "jpeg", bytes);
    case SaveFormat::Bmp:
        return encodeWithQt(picture, "bmp", bytes);
    case SaveFormat::Tiff:
        return encodeWithQt(picture, "tiff", bytes);
    case SaveFormat::Gif:
        return encodeGif(picture, bytes);
    case SaveFormat::Unsupported:
        break;
    }
    return common::Outcome::failure(QStringLiteral("不支持的图片格式"));
}

common::Outcome savePicture(const QImage &picture, const QString &fileName)
{
    const auto failed = [](int number, const QString &description) {
        return common::Outcome::failure(saveErrorMessage(number, description));
    };
    const QString extension = extensionOf(fileName);
    const SaveFormat format = formatForExtension(extension);
    if (format == SaveFormat::Unsupported)
        return failed(UnsupportedExtension, QStringLiteral("不支持的文件扩展名“%1”").arg(extension));
    QByteArray bytes;
    // Encoding comes before any file check, so an encoder failure leaves the disk untouched.
    if (const common::Outcome encoded = encodeImage(picture, format, &bytes); !encoded)
        return failed(EncoderFailed, QStringLiteral("图片编码失败: %1").arg(encoded.message()));
    const QString target = fileBehindLinks(fileName);
    const QFileInfo existing(target);
    if (isReadOnly(existing))
        return failed(WriteFailed, QStringLiteral("文件“%1”是只读的，不能覆盖").arg(target));
    if (const common::Outcome written = common::writeFileAtomically(target, bytes); !written)
        return failed(WriteFailed, written.message());
    // The replaced file's permissions carry over (a private file stays
    // private).
    if (existing.exists())
        QFile::setPermissions(target, existing.permissions());
    return common::Outcome::success();
}

QString saveErrorMessage(int number, const QString &description)
{
    return QStringLiteral("在保存图片的过程中发生错误:") + QStringLiteral("\r\n\r\n错误号: ")
        + QString::number(number) + QStringLiteral("\r\n错误描述: ") + description;
}

} // namespace capture
