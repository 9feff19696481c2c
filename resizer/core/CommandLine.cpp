#include "resizer/core/CommandLine.h"

#include "resizer/core/BatchRunner.h"
#include "resizer/core/ScaleChoice.h"

#include <cstring>

namespace resizer {

namespace {

void printLine(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = (text + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

bool CommandLine::wanted(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], "--scale") == 0;
}

int CommandLine::run(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    if (arguments.size() < 4 || arguments.at(1) != QStringLiteral("--scale")) {
        printLine(err, QStringLiteral("用法: Resizo --scale 百分比 文件..."));
        return kBadUsage;
    }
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
