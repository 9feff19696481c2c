/*
 * Runs conversions from the command line. modeFor uses the first argument alone to choose between
 * the window, a conversion and the usage text. A conversion turns the arguments into a Request,
 * checks the percentage, then hands the files to a BatchRunner. Each converted pair is printed to
 * out and each failure, skip or renamed target to err. Qt's own messages are silenced while the
 * batch runs, except fatal ones.
 */
#include "resizer/core/CommandLine.h"

#include "resizer/core/BatchRunner.h"
#include "resizer/core/ScaleChoice.h"

#include "common/FileNames.h"

#include <QFileInfo>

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
    // Only argv[1] decides: a conversion option there means Convert, a Qt window option means
    // Window, and anything else, including a lone file name or "--", gets the usage text.
    if (argc < 2)
        return Mode::Window;
    for (const char *option : {"--scale", "--format", "--quality", "--out"}) {
        if (std::strcmp(argv[1], option) == 0)
            return Mode::Convert;
    }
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
        QStringLiteral(
            "用法: Resizo --scale 百分比 [--format bmp|jpg|png] [--quality 质量] [--out 文件夹] 文件...\n"
            "按百分比(大于 0、不超过 150,且不等于 100)缩放 JPEG 或 BMP 图片。\n"
            "  --format   结果的格式,默认 bmp;文件名为 原名_百分比p.扩展名\n"
            "  --quality  jpg 的质量,1 至 100,默认 90\n"
            "  --out      结果存入这个已有的文件夹,默认存在原图旁边\n"
            "不带参数时打开窗口。"));
}

namespace {

// The image readers' own complaints; every failure already has its line.
void dropMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Other messages are dropped because each file's failure is already reported through
    // fileFailed.
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int CommandLine::run(int argc, char **argv, std::FILE *out, std::FILE *err)
{
    QStringList arguments;
    // The program name is converted too, so arguments[0] matches argv[0] and parse starts at index
    // 1.
    for (int i = 0; i < argc; ++i)
        arguments << common::fileNameFromBytes(QByteArray(argv[i]));
    return run(arguments, out, err);
}

namespace {

// The options before the files; false (with a line on `err`) when they are
// not usable.
struct Request {
    QString percent;
    OutputOptions output;
    QStringList files;
};

bool parse(const QStringList &arguments, Request &request, std::FILE *err)
{
    bool qualityGiven = false;
    // Options come as "--name value" pairs. The first argument not starting with "--" begins the
    // file list, and "--" ends the options so that the names after it are taken as files. For
    // "prog --scale 50 a.jpg", percent is "50" and files is ["a.jpg"]. A repeated option keeps its
    // last value.
    qsizetype i = 1;
    for (; i < arguments.size(); ++i) {
        const QString &option = arguments.at(i);
        if (option == QStringLiteral("--")) {
            ++i;
            break;
        }
        if (!option.startsWith(QStringLiteral("--")))
            break;
        if (i + 1 >= arguments.size()) {
            printLine(err, QStringLiteral("选项 %1 后面缺少值").arg(option));
            return false;
        }
        const QString value = arguments.at(++i);
        if (option == QStringLiteral("--scale")) {
            request.percent = value;
        } else if (option == QStringLiteral("--format")) {
            const QString format = value.toLower();
            if (format == QStringLiteral("bmp")) {
                request.output.format = OutputFormat::Bmp;
            } else if (format == QStringLiteral("jpg") || format == QStringLiteral("jpeg")) {
                request.output.format = OutputFormat::Jpeg;
            } else if (format == QStringLiteral("png")) {
                request.output.format = OutputFormat::Png;
            } else {
                printLine(err, QStringLiteral("不支持的格式“%1”:可用 bmp、jpg 或 png").arg(value));
                return false;
            }
        } else if (option == QStringLiteral("--quality")) {
            bool number = false;
            request.output.quality = value.toInt(&number);
            if (!number || request.output.quality < 1 || request.output.quality > 100) {
                printLine(err, QStringLiteral("质量“%1”无效:应为 1 至 100 的整数").arg(value));
                return false;
            }
            qualityGiven = true;
        } else if (option == QStringLiteral("--out")) {
            if (!QFileInfo(value).isDir()) {
                printLine(err, QStringLiteral("输出文件夹“%1”不存在").arg(value));
                return false;
            }
            request.output.folder = value;
        } else {
            printLine(err, QStringLiteral("未知的选项 %1").arg(option));
            return false;
        }
    }
    // Checked after the loop so that --quality may come before or after --format.
    if (qualityGiven && request.output.format != OutputFormat::Jpeg) {
        printLine(err, QStringLiteral("--quality 只用于 --format jpg"));
        return false;
    }
    request.files = arguments.mid(i);
    // A missing --scale or an empty file list fails without its own line; the caller then prints
    // the usage text.
    return !request.percent.isEmpty() && !request.files.isEmpty();
}

} // namespace

int CommandLine::run(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    Request request;
    if (!parse(arguments, request, err)) {
        printUsage(err);
        return kBadUsage;
    }
    const QtMessageHandler previous = qInstallMessageHandler(dropMessage);
    // Restores the previous handler on every return path from here on.
    struct Restore {
        QtMessageHandler handler;
        ~Restore() { qInstallMessageHandler(handler); }
    } restore {previous};
    const QString &percent = request.percent;
    const float scaleFactor = scaleFromText(percent);
    const QStringList &batchFiles = request.files;
    if (!startAllowed(scaleFactor, !batchFiles.isEmpty())) {
        printLine(err, QStringLiteral("缩放比例“%1”无效:应大于 0、不超过 150%,且不等于 100%").arg(percent));
        return kBadUsage;
    }

    BatchRunner runner(batchFiles, scaleFactor, request.output);
    // The runner is told to keep going after a failure, so one bad file does not end the batch.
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
            // A skipped file counts as a failure in the exit code.
            anyFailed = true;
            printLine(err, path + QStringLiteral(": ") + why);
        });
    QObject::connect(
        &runner, &BatchRunner::targetRenamed, [err](const QString &source, const QString &target) {
            // A renamed target is reported but does not change the exit code.
            printLine(err, source + QStringLiteral(": 目标与本批中另一文件的目标同名,改存为 ") + target);
        });
    runner.run();
    // anyFailed is read once run() returns, so only failures reported by then affect the exit
    // code.
    return anyFailed ? kSomeFailed : kAllConverted;
}

} // namespace resizer
