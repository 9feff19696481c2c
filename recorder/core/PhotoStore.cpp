/*
 * Picks a folder for photos and saves frames into it as JPEG. prepareFolder() tries the preferred
 * folder and then the fallback, and keeps the first one that is usable. save() calls
 * prepareFolder() each time, so a folder removed between photos is made again. It encodes the
 * frame in memory, then writes it through a ReplacingFile by calling open, write and commit in
 * that order.
 */
#include "recorder/core/PhotoStore.h"
#include "common/SystemError.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>

#include "common/AppPaths.h"
#include "common/ReplacingFile.h"
#include "recorder/core/DateTimeText.h"

namespace recorder {

namespace {

const QString kPhotoFolderName = QStringLiteral("照片");
constexpr int kJpegQuality = 90;

// True only for a non-empty path outside the system folders that exists or can be made here and is
// a writable directory, so an empty fallback is skipped.
bool usableFolder(const QString &path)
{
    // An installed copy's folder is the system's, even for root.
    if (path.isEmpty() || common::isSystemFolder(path) || !QDir().mkpath(path))
        return false;
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

PhotoStore::PhotoStore(QString preferredFolder, QString fallbackFolder)
    : m_preferred(std::move(preferredFolder))
    , m_fallback(std::move(fallbackFolder))
    , m_folder(m_preferred)
{
}

PhotoStore PhotoStore::besideProgram()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return PhotoStore(common::joinPath(common::programFolder(), kPhotoFolderName),
        pictures.isEmpty() ? QString() : common::joinPath(pictures, kPhotoFolderName));
}

common::Outcome PhotoStore::prepareFolder()
{
    // The preferred folder wins whenever it is usable; when both fail, m_folder stays as it was.
    for (const QString &candidate : {m_preferred, m_fallback}) {
        if (usableFolder(candidate)) {
            m_folder = candidate;
            return common::Outcome::success();
        }
    }
    QString message
        = QStringLiteral("无法创建或写入照片文件夹：\n%1").arg(QDir::toNativeSeparators(m_preferred));
    if (!m_fallback.isEmpty())
        message += QLatin1Char('\n') + QDir::toNativeSeparators(m_fallback);
    return common::Outcome::failure(message);
}

common::Outcome PhotoStore::save(const QImage &frame, const QDateTime &taken, QString *savedPath)
{
    if (frame.isNull())
        return common::Outcome::failure(QStringLiteral("没有画面，无法拍照。请检查摄像头是否已连接。"));
    if (common::Outcome ready = prepareFolder(); !ready)
        return ready;

    const QDir folder(m_folder);
    // The name comes from the moment the photo was taken, checked by freeName against the names
    // already in the folder.
    const QString name = freeName(photoFileName(taken), [&](const QString &n) { return folder.exists(n); });
    const QString path = folder.filePath(name);

    // The frame is encoded in memory first, so a failed encoding leaves no file behind.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    if (!writer.write(frame))
        return common::Outcome::failure(
            QStringLiteral("无法保存照片：\n%1\n%2")
                .arg(QDir::toNativeSeparators(path), common::readableReason(writer.errorString())));

    common::ReplacingFile file(path);
    common::Outcome saved = file.open();
    if (saved)
        saved = file.write(jpeg);
    if (saved)
        saved = file.commit();
    if (!saved)
        return common::Outcome::failure(QStringLiteral("无法保存照片：\n%1").arg(saved.message()));
    if (savedPath)
        *savedPath = path;
    return common::Outcome::success();
}

} // namespace recorder
