#include "common/WaylandDesktop.h"

#include "common/LibraryFailure.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>

#include <unistd.h>

namespace common {

namespace {
const char *const kPortalService = "org.freedesktop.portal.Desktop";
const char *const kPortalPath = "/org/freedesktop/portal/desktop";
const char *const kScreenshotInterface = "org.freedesktop.portal.Screenshot";
const char *const kRequestInterface = "org.freedesktop.portal.Request";
const char *const kWaylandCopy = "wl-copy";
const int kWaylandCopyWaitMs = 10000;
// Set in the restarted program, so that it never restarts again.
const char *const kRestartedVariable = "SUITE_RESTARTED_IN_DEVICE_PIXELS";

// How long the desktop's screenshot service may take to answer and deliver
// the picture before the user is told it does not answer: a working portal
// needs well under a second, one whose back end hangs never answers.
const int kPortalAnswerMs = 6000;
// How long the user may take to answer the desktop's question whether this
// program may take screenshots.
const int kPortalQuestionMs = 120000;
const char *const kPermissionStoreService = "org.freedesktop.impl.portal.PermissionStore";
const char *const kPermissionStorePath = "/org/freedesktop/impl/portal/PermissionStore";

QString portalError(const QString &reason)
{
    return QStringLiteral("无法截取屏幕：%1").arg(reason);
}

QString noScreenshotService()
{
    return portalError(QStringLiteral("桌面没有提供截图服务。请安装 xdg-desktop-portal 及与桌面相配的后端"
                                      "（GNOME 用 xdg-desktop-portal-gnome，KDE 用 xdg-desktop-portal-kde，"
                                      "sway 等用 xdg-desktop-portal-wlr）"));
}

QString noAnswer()
{
    return portalError(QStringLiteral("桌面的截图服务 %1 秒内没有回应").arg(kPortalAnswerMs / 1000));
}

// The portal's failures in words for the user: D-Bus's own texts are English
// and name bus internals.
QString callFailure(const QDBusError &error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownObject:
    case QDBusError::NoServer:
    case QDBusError::Disconnected:
        return noScreenshotService();
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return noAnswer();
    case QDBusError::AccessDenied:
        return portalError(QStringLiteral("桌面不允许本程序截图"));
    default:
        break;
    }
    // The bus could not start the service.
    if (error.name().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn")))
        return noScreenshotService();
    return portalError(dbusFailureReason(error.name(), error.message()));
}

// GNOME asks the user the first time a program takes a screenshot without
// a dialog of its own and keeps the answer in the portal's permission store;
// until then the picture comes once the user has answered.
bool desktopMayBeAskingTheUser(const QDBusConnection &bus)
{
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    if (!desktops.contains(QStringLiteral("GNOME"), Qt::CaseInsensitive))
        return false;
    QDBusMessage lookup = QDBusMessage::createMethodCall(QLatin1String(kPermissionStoreService),
        QLatin1String(kPermissionStorePath), QLatin1String(kPermissionStoreService),
        QStringLiteral("Lookup"));
    lookup << QStringLiteral("screenshot") << QStringLiteral("screenshot");
    const QDBusMessage reply = bus.call(lookup, QDBus::Block, 1000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return true; // nothing stored yet
    const auto granted = qdbus_cast<QMap<QString, QStringList>>(reply.arguments().constFirst());
    // Programs outside a sandbox are stored under an empty name.
    return granted.value(QString()).value(0) != QLatin1String("yes");
}

// The request object the portal will create for our token; listening on it
// before the call means its answer cannot slip past.
QString requestPath(const QDBusConnection &bus, const QString &token)
{
    QString sender = bus.baseService();
    sender.remove(0, 1); // the leading ':'
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("%1/request/%2/%3").arg(QLatin1String(kPortalPath), sender, token);
}

// Portals leave their pictures in a temporary folder or in the user's own
// pictures folder; only the first kind is ours to remove.
bool inTemporaryFolder(const QString &file)
{
    const QString folder = QFileInfo(file).absolutePath();
    return folder == QDir::tempPath() || folder == QLatin1String("/tmp");
}

// Receives the portal's one answer.
class PortalAnswer : public QObject {
    Q_OBJECT
public:
    bool answered = false;
    uint response = 0;
    QVariantMap results;

public Q_SLOTS:
    void onResponse(uint code, const QVariantMap &values)
    {
        answered = true;
        response = code;
        results = values;
        Q_EMIT done();
    }

Q_SIGNALS:
    void done();
};
} // namespace

bool onWaylandDesktop()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

Outcome grabScreenThroughPortal(QImage &picture)
{
    picture = QImage();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Outcome::failure(noScreenshotService());

    QDeadlineTimer deadline(kPortalAnswerMs);
    const QString token = QStringLiteral("snipsy%1").arg(QRandomGenerator::global()->generate());
    PortalAnswer answer;
    bus.connect(QLatin1String(kPortalService), requestPath(bus, token), QLatin1String(kRequestInterface),
        QStringLiteral("Response"), &answer, SLOT(onResponse(uint, QVariantMap)));

    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kPortalService),
        QLatin1String(kPortalPath), QLatin1String(kScreenshotInterface), QStringLiteral("Screenshot"));
    QVariantMap options;
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("interactive"), false);
    options.insert(QStringLiteral("modal"), false);
    call << QString() << options;
    const QDBusReply<QDBusObjectPath> handle
        = bus.call(call, QDBus::Block, int(std::max<qint64>(deadline.remainingTime(), 1)));
    if (!handle.isValid())
        return Outcome::failure(callFailure(handle.error()));

    // An older portal may answer on a path of its own choosing.
    if (handle.value().path() != requestPath(bus, token)) {
        bus.connect(QLatin1String(kPortalService), handle.value().path(), QLatin1String(kRequestInterface),
            QStringLiteral("Response"), &answer, SLOT(onResponse(uint, QVariantMap)));
    }
    const auto waitForAnswer = [&answer](const QDeadlineTimer &until) {
        if (answer.answered || until.hasExpired())
            return;
        QEventLoop loop;
        QObject::connect(&answer, &PortalAnswer::done, &loop, &QEventLoop::quit);
        QTimer::singleShot(int(until.remainingTime()), &loop, &QEventLoop::quit);
        loop.exec();
    };
    waitForAnswer(deadline);
    if (!answer.answered && desktopMayBeAskingTheUser(bus))
        waitForAnswer(QDeadlineTimer(kPortalQuestionMs));
    if (!answer.answered)
        return Outcome::failure(noAnswer());
    if (answer.response != 0)
        return Outcome::failure(portalError(QStringLiteral("截图被拒绝或取消（桌面可能不允许本程序截图）")));

    const QUrl uri(answer.results.value(QStringLiteral("uri")).toString());
    if (!uri.isLocalFile())
        return Outcome::failure(portalError(QStringLiteral("桌面的截图服务没有给出图片文件")));
    const QString file = uri.toLocalFile();
    picture = QImage(file);
    if (inTemporaryFolder(file))
        QFile::remove(file);
    if (picture.isNull())
        return Outcome::failure(portalError(QStringLiteral("无法读取图片“%1”").arg(file)));
    // The file holds device pixels; nothing is to be scaled on its way.
    picture.setDevicePixelRatio(1.0);
    return Outcome::success();
}

void restartInDevicePixels(char **argv)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland")
        || qEnvironmentVariableIsSet(kRestartedVariable))
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    if (qFuzzyCompare(ratio, 1.0) || ratio <= 0)
        return;
    bool set = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
    qputenv("QT_SCALE_FACTOR", QByteArray::number((set && factor > 0 ? factor : 1.0) / ratio, 'g', 17));
    qputenv(kRestartedVariable, "1");
    // Only returns when the program could not be started again; it then
    // goes on scaled.
    ::execv(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(), argv);
}

Outcome copyPngThroughWaylandCopy(const QByteArray &png)
{
    const QString program = QStandardPaths::findExecutable(QLatin1String(kWaylandCopy));
    if (program.isEmpty())
        return Outcome::failure(QStringLiteral("找不到剪贴板程序 wl-copy"));
    QTemporaryFile input(QDir::tempPath() + QStringLiteral("/Snipsy-copy-XXXXXX.png"));
    if (!input.open() || input.write(png) != png.size() || !input.flush())
        return Outcome::failure(QStringLiteral("无法写入临时文件“%1”").arg(input.fileName()));

    // wl-copy reads its input, leaves a copy of itself serving the selection
    // and returns; that copy must not hold our terminal or pipes.
    QProcess copy;
    copy.setProgram(program);
    copy.setArguments({QStringLiteral("--type"), QStringLiteral("image/png")});
    copy.setStandardInputFile(input.fileName());
    copy.setStandardOutputFile(QProcess::nullDevice());
    copy.setStandardErrorFile(QProcess::nullDevice());
    copy.setWorkingDirectory(QDir::rootPath());
    copy.start();
    if (!copy.waitForFinished(kWaylandCopyWaitMs)) {
        copy.kill();
        copy.waitForFinished();
        return Outcome::failure(QStringLiteral("剪贴板程序 wl-copy 没有完成"));
    }
    if (copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        return Outcome::failure(QStringLiteral("剪贴板程序 wl-copy 失败（退出码 %1）").arg(copy.exitCode()));
    return Outcome::success();
}

} // namespace common

#include "WaylandDesktop.moc"
