#include "resizer/core/CommandLine.h"

#include "resizer/core/BatchRunner.h"
#include "resizer/core/ScaleChoice.h"

#include "common/FileNames.h"

#include <cstring>

namespace resizer {

namespace {

void printLine(std::FILE *stream, const QString &text)
{
    // File names go out as the bytes they came in as.
    const QByteArray bytes = common::bytesFromFileName(text + u'\n');
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::Mode CommandLine::modeFor(int argc, char **argv)
{
    if (argc < 2)
        return Mode::Window;
    if (std::strcmp(argv[1], "--scale") == 0)
        return Mode::Convert;
    // What the windowing system reads itself (-platform offscreen, -style
    // fusion ...) still opens the window.
    static const char *const kWindowOptions[]
        = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
            "-qwindowicon", "-qwindowtitle", "-reverse", "-session", "-display", "-geometry", "-style",
            "-stylesheet", "-widgetcount", "-name", "-title", "-visual", "-nograb", "-dograb", "-sync"};
    for (const char *option : kWindowOptions) {
        if (std::strcmp(argv[1], option) == 0)
            return Mode::Window;
    }
    return Mode::Usage;
}

void CommandLine::printUsage(std::FILE *err)
{
    printLine(err,
        QStringLiteral("用法: Resizo --scale 百分比 文件...\n"
                       "按百分比(大于 0、不超过 150,且不等于 100)缩放 JPEG 或 BMP 图片,"
                       "结果以 BMP 文件保存在原图旁边。不带参数时打开窗口。"));
}

namespace {

// The image readers' own complaints; every failure already has its line.
void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int CommandLine::run(int argc, char **argv, std::FILE *out, std::FILE *err)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << common::fileNameFromBytes(QByteArray(argv[i]));
    return run(arguments, out, err);
}

int CommandLine::run(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    if (arguments.size() < 4 || arguments.at(1) != QStringLiteral("--scale")) {
        printUsage(err);
        return kBadUsage;
    }
    const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    struct Restore {
        QtMessageHandler handler;
        ~Restore() { qInstallMessageHandler(handler); }
    } restore {previous};
    const QString percent = arguments.at(2);
    const float scaleFactor = scaleFromText(percent);
    const QStringList batchFiles = arguments.mid(3);
    if (!startAllowed(scaleFactor, !batchFiles.isEmpty())) {
        printLine(err, QStringLiteral("缩放比例“%1”无效:应大于 0、不超过 150%,且不等于 100%").arg(percent));
        return kBadUsage;
    }

    BatchRunner runner(batchFiles, scaleFactor);
    runner.setContinueAfterFailure(true);
    bool anyFailed = false;
    QObject::connect(
        &runner, &BatchRunner::pairConverted, [out](const QString &source, const QString &target) {
            printLine(out, source + QStringLiteral(" << ") + target);
        });
    QObject::connect(
        &runner, &BatchRunner::fileFailed, [err, &anyFailed](const QString &path, const QString &why) {
            anyFailed = true;
            printLine(err, path + QStringLiteral(": ") + why);
        });
    QObject::connect(
        &runner, &BatchRunner::fileSkipped, [err, &anyFailed](const QString &path, const QString &why) {
            anyFailed = true;
            printLine(err, path + QStringLiteral(": ") + why);
        });
    runner.run();
    return anyFailed ? kSomeFailed : kAllConverted;
}

} // namespace resizer
