#include "capture/ui/ClipboardKeeper.h"
#include "common/SystemError.h"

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

#include <functional>

namespace capture {

namespace {
const char *const kFilePrefix = "Snipsy-clip-";
const int kHandOverWaitMs = 5000;

// The picture as the clipboard offers it. The PNG bytes go out as they are,
// so a paste gets them without a second encoding.
class ServedPicture : public QMimeData {
public:
    ServedPicture(const QImage &picture, const QByteArray &png)
    {
        setImageData(picture);
        setData(QStringLiteral("image/png"), png);
    }
    // Told of every read (a paste, or a program looking at the types).
    std::function<void()> onRead;

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override
    {
        if (onRead)
            onRead();
        return QMimeData::retrieveData(mimeType, type);
    }
};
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
    clipboard->setMimeData(new ServedPicture(picture, png));
    if (!clipboardNeedsKeeper())
        return common::Outcome::success();

    const auto failed = [](const QString &why) {
        return common::Outcome::failure(QStringLiteral("无法把图片留在剪贴板上: ") + why);
    };
    QTemporaryFile file(
        QDir::tempPath() + QLatin1Char('/') + QLatin1String(kFilePrefix) + QStringLiteral("XXXXXX.png"));
    file.setAutoRemove(false);
    if (!file.open() || file.write(png) != png.size() || !file.flush()) {
        const QString reason = common::readableReason(file.errorString());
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
        return failed(QStringLiteral("无法启动“%1”: %2")
                          .arg(keeper.program(), common::readableReason(keeper.errorString())));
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

int serveClipboard(const QString &pngFile, int idleLimitMs)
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
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(idleLimitMs);
    QObject::connect(&idle, &QTimer::timeout, qApp, &QCoreApplication::quit);
    auto *data = new ServedPicture(picture, png);
    // Every paste starts the idle time over.
    data->onRead = [&idle] { idle.start(); };
    clipboard->setMimeData(data);
    if (!clipboard->ownsClipboard())
        return 0;
    // From here on any change is someone else's: another owner, or a
    // program that cleared the clipboard. Asking ownsClipboard() would not
    // do, as Qt still reports ownership after another program cleared it.
    QObject::connect(clipboard, &QClipboard::dataChanged, qApp, &QCoreApplication::quit);
    idle.start();
    return QCoreApplication::exec();
}

} // namespace capture
