#include "capture/ui/ClipboardKeeper.h"

#include "capture/core/SnapshotCodec.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>

namespace capture {

namespace {
const char *const kFilePrefix = "Snipsy-clip-";
const int kHandOverWaitMs = 5000;

QMimeData *pictureData(const QImage &picture, const QByteArray &png)
{
    auto *data = new QMimeData;
    data->setImageData(picture);
    // Offer the PNG bytes as they are, so a paste gets them without a second
    // encoding.
    data->setData(QStringLiteral("image/png"), png);
    return data;
}
} // namespace

bool clipboardNeedsKeeper()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform == QLatin1String("wayland");
}

common::Outcome publishLasting(const QImage &picture)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QByteArray png = encodePng(picture);
    clipboard->setMimeData(pictureData(picture, png));
    if (!clipboardNeedsKeeper())
        return common::Outcome::success();

    const auto failed = [](const QString &why) {
        return common::Outcome::failure(QStringLiteral("无法把图片留在剪贴板上: ") + why);
    };
    QTemporaryFile file(
        QDir::tempPath() + QLatin1Char('/') + QLatin1String(kFilePrefix) + QStringLiteral("XXXXXX.png"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(png) != png.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.remove();
        return failed(QStringLiteral("无法写入临时文件“%1”: %2").arg(file.fileName(), reason));
    }
    file.close();
    QProcess keeper;
    keeper.setProgram(QCoreApplication::applicationFilePath());
    keeper.setArguments({QString::fromLatin1(kServeClipboardSwitch), file.fileName()});
    // Like a daemon: it must not hold our caller's terminal or pipes open,
    // nor keep a folder busy.
    keeper.setStandardInputFile(QProcess::nullDevice());
    keeper.setStandardOutputFile(QProcess::nullDevice());
    keeper.setStandardErrorFile(QProcess::nullDevice());
    keeper.setWorkingDirectory(QDir::rootPath());
    if (!keeper.startDetached()) {
        file.remove();
        return failed(QStringLiteral("无法启动“%1”: %2").arg(keeper.program(), keeper.errorString()));
    }
    // Stay until the keeper owns the clipboard, so that a paste right after
    // we are gone still finds the picture.
    QEventLoop loop;
    QObject::connect(clipboard, &QClipboard::dataChanged, &loop, [&] {
        if (!clipboard->ownsClipboard())
            loop.quit();
    });
    QTimer::singleShot(kHandOverWaitMs, &loop, &QEventLoop::quit);
    if (clipboard->ownsClipboard())
        loop.exec();
    if (clipboard->ownsClipboard())
        return failed(QStringLiteral("接管剪贴板的进程没有响应"));
    return common::Outcome::success();
}

int serveClipboard(const QString &pngFile)
{
    QFile file(pngFile);
    QByteArray png;
    if (file.open(QIODevice::ReadOnly))
        png = file.readAll();
    file.close();
    // Only our own hand-over files are removed, never a file someone named.
    if (QFileInfo(pngFile).fileName().startsWith(QLatin1String(kFilePrefix)))
        QFile::remove(pngFile);
    const QImage picture = decodePng(png);
    if (picture.isNull())
        return 1;

    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setMimeData(pictureData(picture, png));
    QObject::connect(clipboard, &QClipboard::dataChanged, qApp, [clipboard] {
        if (!clipboard->ownsClipboard())
            QCoreApplication::quit();
    });
    if (!clipboard->ownsClipboard())
        return 0;
    return QCoreApplication::exec();
}

} // namespace capture
