#include "capture/core/CommandLine.h"
#include "capture/core/ImageSaver.h"
#include "capture/core/LastRegion.h"
#include "capture/core/PortalScreenSource.h"
#include "capture/core/X11ScreenGrab.h"
#include "capture/ui/CaptureWindow.h"
#include "capture/ui/ClipboardKeeper.h"
#include "capture/ui/PinWindow.h"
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

#include <chrono>
#include <cstdio>
#include <thread>
#include <variant>

namespace {

const char kDelayDoneVariable[] = "SNIPSY_DELAY_DONE";

void printError(const QString &message)
{
    std::fputs(message.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

QStringList &heldMessages()
{
    static QStringList messages;
    return messages;
}

void printHeldMessages()
{
    for (const QString &line : heldMessages())
        printError(line);
    heldMessages().clear();
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    heldMessages() << qFormatLogMessage(type, context, message);
    // Qt ends the program after a fatal message: everything is said first.
    if (type == QtFatalMsg)
        printHeldMessages();
}

common::Outcome writeToStandardOutput(const QImage &picture)
{
    QByteArray png;
    if (const common::Outcome encoded = capture::encodeImage(picture, capture::SaveFormat::Png, &png);
        !encoded)
        return encoded;
    if (std::fwrite(png.constData(), 1, size_t(png.size()), stdout) != size_t(png.size())
        || std::fflush(stdout) != 0)
        return common::Outcome::failure(QStringLiteral("无法把图片写到标准输出"));
    return common::Outcome::success();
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

// The picture leaves by the way the command line asked: a file, the
// clipboard (outliving the program) or PNG on standard output.
int deliver(const QImage &picture, const capture::CaptureRequest &request)
{
    switch (request.destination) {
    case capture::Destination::File:
        if (const common::Outcome saved = capture::savePicture(picture, request.file); !saved) {
            printError(saved.message());
            return 1;
        }
        return 0;
    case capture::Destination::Clipboard: {
        const auto publish = common::onWaylandDesktop() ? capture::publishOnWayland : capture::publishLasting;
        if (const common::Outcome copied = publish(picture); !copied) {
            printError(copied.message());
            return 1;
        }
        return 0;
    }
    case capture::Destination::StandardOutput:
        if (const common::Outcome written = writeToStandardOutput(picture); !written) {
            printError(written.message());
            return 1;
        }
        return 0;
    }
    return 1;
}

// The screen the command line names (1 for the first), or the primary one.
QScreen *chosenScreen(int number)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (number == 0)
        return QGuiApplication::primaryScreen();
    if (number > screens.size()) {
        printError(QStringLiteral("没有第 %1 个屏幕：一共只有 %2 个").arg(number).arg(screens.size()));
        return nullptr;
    }
    return screens[number - 1];
}

// The grab of the chosen screen: through the desktop's own way on Wayland
// desktops (cut to that screen), read directly elsewhere.
std::unique_ptr<capture::ScreenSource> screenSource(
    QScreen *screen, int number, std::unique_ptr<capture::X11ScreenGrab> earlyGrab)
{
    if (number == 0 || common::onWaylandDesktop())
        return capture::desktopScreenSource(std::move(earlyGrab));
    return std::make_unique<capture::PrimaryScreenSource>(std::move(earlyGrab), screen);
}

QImage grabScreen(
    QScreen *screen, int number, std::unique_ptr<capture::X11ScreenGrab> earlyGrab, QString *failure)
{
    const auto source = screenSource(screen, number, std::move(earlyGrab));
    QImage picture = source->grab();
    if (picture.isNull()) {
        *failure = source->failureMessage();
        return {};
    }
    if (number != 0 && common::onWaylandDesktop()) {
        // The desktop hands over all its screens: keep the chosen one.
        const double ratio = screen->devicePixelRatio();
        const QRect area = screen->geometry();
        picture = picture.copy(QRect(QPoint(qRound(area.x() * ratio), qRound(area.y() * ratio)),
            QSize(qRound(area.width() * ratio), qRound(area.height() * ratio))));
    }
    return picture;
}

// Snipsy --full | --region X,Y,W,H | --last-region, then a file name,
// --clipboard or --stdout: a grab without a window.
int grabWithoutWindow(
    const capture::CaptureRequest &request, std::unique_ptr<capture::X11ScreenGrab> earlyGrab)
{
    QRect area = request.region;
    QString asTyped
        = QStringLiteral("%1,%2,%3,%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    if (request.mode == capture::GrabMode::LastRegion) {
        const auto last = capture::loadLastRegion();
        if (!last) {
            printError(
                QStringLiteral("还没有上一次的选区（%1）：请先交互截一次屏").arg(capture::lastRegionFile()));
            return 2;
        }
        area = *last;
        asTyped = capture::geometryText(area);
    }
    if (!hasRealScreen())
        return 1;
    QScreen *screen = chosenScreen(request.screen);
    if (!screen)
        return 2;
    QString failure;
    QImage picture = grabScreen(screen, request.screen, std::move(earlyGrab), &failure);
    if (picture.isNull()) {
        printError(failure);
        return 1;
    }
    if (request.mode != capture::GrabMode::Full) {
        if (const QString problem = capture::regionProblem(area, asTyped, picture.size());
            !problem.isEmpty()) {
            printError(problem);
            return 2;
        }
        picture = picture.copy(area);
    }
    return deliver(picture, request);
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

    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const auto parsed = capture::parseCommandLine(arguments);
    if (const QString *mistake = std::get_if<QString>(&parsed)) {
        printError(*mistake);
        return 2;
    }
    const capture::CaptureRequest request = std::get<capture::CaptureRequest>(parsed);

    if (!common::canReachDisplay())
        return 1;
    // The screen is frozen when the delay ends, so that menus and tool tips
    // opened meanwhile are in the picture.
    // A restart in device pixels (restartInDevicePixels) does not wait again.
    if (request.delaySeconds > 0 && !qEnvironmentVariableIsSet(kDelayDoneVariable)) {
        std::this_thread::sleep_for(std::chrono::duration<double>(request.delaySeconds));
        qputenv(kDelayDoneVariable, "1");
    } else {
        qunsetenv(kDelayDoneVariable);
    }
    // Reading the screen takes about as long as setting up Qt; on X11 both
    // run at once. Nothing of ours is on the screen yet.
    std::unique_ptr<capture::X11ScreenGrab> earlyGrab = capture::X11ScreenGrab::startIfOnX11();
    // A display that does not answer is reported in one line of our own
    // (missedTheDisplay), not after Qt's warnings about it: what Qt says
    // while it sets up is held back until the display is known to work.
    const QtMessageHandler passOn = qInstallMessageHandler(holdMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(passOn);
    if (common::missedTheDisplay())
        return 1;
    printHeldMessages();
    common::setUpApplication(app, QStringLiteral("Snipsy"), QStringLiteral("Snipsy2.0"));
    if (request.mode != capture::GrabMode::Interactive)
        return grabWithoutWindow(request, std::move(earlyGrab));
    if (!hasRealScreen())
        return 1;
    common::restartInDevicePixels(argv);

    capture::CaptureWindow::prepareReadOuts();
    QScreen *screen = chosenScreen(request.screen);
    if (!screen)
        return 2;
    // The screen is frozen before anything of ours appears on it.
    QString failure;
    const QImage frozen = grabScreen(screen, request.screen, std::move(earlyGrab), &failure);
    if (frozen.isNull()) {
        // Never a window over a black picture.
        printError(failure);
        common::showWarning(nullptr, failure);
        return 1;
    }
    const auto publish = common::onWaylandDesktop() ? capture::publishOnWayland : capture::publishLasting;
    capture::PinBoard pins(publish);
    capture::CaptureHooks hooks;
    hooks.publish = publish;
    if (request.destination == capture::Destination::StandardOutput)
        hooks.publish = writeToStandardOutput;
    hooks.pin = [&pins, screen](const QImage &picture, QPoint at) {
        pins.pin(picture, screen->geometry().topLeft() + at);
    };
    hooks.selectionTaken = [&request, screen](const QRect &selection) {
        if (const common::Outcome kept = capture::saveLastRegion(selection); !kept)
            printError(kept.message());
        if (request.printGeometry) {
            const QByteArray line
                = capture::geometryText(selection.translated(screen->geometry().topLeft())).toUtf8() + '\n';
            std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
            std::fflush(stdout);
        }
    };
    capture::CaptureWindow window(frozen, hooks);
    window.setGeometry(QRect(screen->geometry().topLeft(), frozen.size()));
    // The program ends when the capture window and every pin are closed.
    app.setQuitOnLastWindowClosed(false);
    bool captureOpen = true;
    QObject::connect(
        &window, &capture::CaptureWindow::closed, &app,
        [&] {
            captureOpen = false;
            if (pins.openCount() == 0)
                QCoreApplication::quit();
        },
        Qt::QueuedConnection);
    QObject::connect(&pins, &capture::PinBoard::allClosed, &app, [&] {
        if (!captureOpen)
            QCoreApplication::quit();
    });
    window.showFullScreen();
    window.activateWindow();
    window.raise();
    return app.exec();
}
