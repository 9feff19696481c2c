#include "common/DisplayCheck.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace common {

namespace {

// What an X display is given when it might not answer.
const char kFallback[] = "xcb;offscreen";

void printLine(const QString &message)
{
    std::fputs(message.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
}

} // namespace

bool canReachDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (!x11 && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        printLine(QStringLiteral("无法连接到显示: 没有设置 DISPLAY 或 WAYLAND_DISPLAY"));
        return false;
    }
    // An X display that does not answer falls through to a platform we can
    // recognise and refuse, rather than ending the program.
    if (x11 && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", kFallback);
    return true;
}

bool missedTheDisplay()
{
    if (qgetenv("QT_QPA_PLATFORM") != kFallback
        || QGuiApplication::platformName() != QLatin1String("offscreen"))
        return false;
    printLine(QStringLiteral("无法连接到显示 %1").arg(qEnvironmentVariable("DISPLAY")));
    return true;
}

} // namespace common
