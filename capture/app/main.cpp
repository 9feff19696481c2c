#include "capture/core/ImageSaver.h"
#include "capture/core/PortalScreenSource.h"
#include "capture/core/X11ScreenGrab.h"
#include "capture/ui/CaptureWindow.h"
#include "capture/ui/ClipboardKeeper.h"
#include "capture/ui/WaylandClipboard.h"
#include "common/Application.h"
#include "common/DisplayCheck.h"
#include "common/MessageBoxes.h"
#include "common/WaylandDesktop.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

#include <cstdio>

namespace {

void printError(const QString &message)
{
    std::fputs(message.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

// The grab needs a real screen: the offscreen and minimal platforms would
// give a black picture, even when asked for by name.
bool hasRealScreen()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) {
        printError(QStringLiteral("无法截取屏幕: 没有可用的显示（%1）").arg(qEnvironmentVariable("DISPLAY")));
        return false;
    }
    return true;
}

// Parses "X,Y,W,H".
bool parseRect(const QString &text, QRect *rect)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return false;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    *rect = QRect(v[0], v[1], v[2], v[3]);
    return true;
}

// Snipsy --full FILE | --region X,Y,W,H FILE: saves a grab without a window.
int saveGrab(const QStringList &args, std::unique_ptr<capture::X11ScreenGrab> earlyGrab)
{
    const bool full = args.value(1) == QLatin1String("--full");
    const QString file = full ? args.value(2) : args.value(3);
    if (file.isEmpty() || (full && args.size() != 3) || (!full && args.size() != 4)) {
        printError(QStringLiteral("用法: Snipsy --full 文件名 或 Snipsy --region X,Y,宽,高 文件名"));
        return 2;
    }
    QRect area;
    if (!full && !parseRect(args.value(2), &area)) {
        printError(QStringLiteral("区域“%1”的格式不对，应为 X,Y,宽,高（四个整数）").arg(args.value(2)));
        return 2;
    }
    if (QFileInfo(file).suffix().isEmpty()) {
        printError(QStringLiteral("文件名“%1”缺少扩展名（png、jpg、bmp、gif 或 tiff）").arg(file));
        return 2;
    }
    if (!hasRealScreen())
        return 1;
    const auto source = capture::desktopScreenSource(std::move(earlyGrab));
    QImage picture = source->grab();
    if (picture.isNull()) {
        printError(source->failureMessage());
        return 1;
    }
    if (!full) {
        if (area.width() <= 0 || area.height() <= 0 || !picture.rect().contains(area)) {
            printError(QStringLiteral("区域“%1”不在屏幕 %2x%3 之内")
                           .arg(args.value(2))
                           .arg(picture.width())
                           .arg(picture.height()));
            return 2;
        }
        picture = picture.copy(area);
    }
    if (const common::Outcome saved = capture::SavePic(picture, file); !saved) {
        printError(saved.message());
        return 1;
    }
    return 0;
}

// Whether Qt will pick its Wayland plugin: asked for by name, or left to
// choose on a Wayland session.
bool willRunOnWayland()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty())
        return platform.startsWith("wayland");
    return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") == "wayland";
}

// Positions are screen pixels throughout, one window pixel per screen
// pixel: whatever scale the user's settings or the screen's resolution ask
// of Qt, the frozen screen, the selection, its read-outs and the copy stay
// 1:1 with the screen. Also for the keeper, which this program starts.
void workInDevicePixels()
{
    // On Wayland the output's own scale reaches Qt as the window's buffer
    // scale and cannot be switched off here; the program instead restarts
    // with a scale that cancels it (restartInDevicePixels), which needs
    // these variables left alone.
    if (willRunOnWayland())
        return;
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    for (const char *name :
        {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(name);
}

} // namespace

int main(int argc, char *argv[])
{
    workInDevicePixels();

    if (argc == 3 && qstrcmp(argv[1], capture::kServeClipboardSwitch) == 0) {
        QGuiApplication app(argc, argv);
        return capture::serveClipboard(QString::fromLocal8Bit(argv[2]));
    }

    if (!common::canReachDisplay())
        return 1;
    // Reading the screen takes about as long as setting up Qt; on X11 both
    // run at once. Nothing of ours is on the screen yet.
    std::unique_ptr<capture::X11ScreenGrab> earlyGrab;
    if (argc == 1 || qstrcmp(argv[1], "--full") == 0 || qstrcmp(argv[1], "--region") == 0)
        earlyGrab = capture::X11ScreenGrab::startIfOnX11();
    QApplication app(argc, argv);
    if (common::missedTheDisplay())
        return 1;
    common::setUpApplication(app, QStringLiteral("Snipsy"), QStringLiteral("Snipsy2.0"));
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1)
        return saveGrab(args, std::move(earlyGrab));
    if (!hasRealScreen())
        return 1;
    common::restartInDevicePixels(argv);

    capture::CaptureWindow::prepareReadOuts();
    // The screen is frozen before anything of ours appears on it.
    const auto source = capture::desktopScreenSource(std::move(earlyGrab));
    const QImage frozen = source->grab();
    if (frozen.isNull()) {
        // Never a window over a black picture.
        printError(source->failureMessage());
        common::showWarning(nullptr, source->failureMessage());
        return 1;
    }
    capture::CaptureHooks hooks;
    hooks.publish = common::onWaylandDesktop() ? capture::publishOnWayland : capture::publishLasting;
    capture::CaptureWindow window(frozen, hooks);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(QRect(screen->geometry().topLeft(), frozen.size()));
    QObject::connect(
        &window, &capture::CaptureWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.showFullScreen();
    window.activateWindow();
    window.raise();
    return app.exec();
}
