/*
 * Turns the arguments into a CaptureRequest or a message, in one pass. Mode options and
 * destination options may each appear only once, which the setMode and setDestination lambdas
 * enforce. Options with a value consume the next argument, and other arguments are collected as
 * loose names. After the pass, the allowed combinations depend on the mode. regionProblem checks a
 * region against the screen, and geometryText formats a rectangle.
 */
#include "capture/core/CommandLine.h"

#include <QFileInfo>

#include <cmath>

namespace capture {

namespace {
// Parses "X,Y,W,H".
bool parseRect(const QString &text, QRect *rect)
{
    // Needs exactly four comma-separated parts. Each part is trimmed before parsing, so "10, 20
    // ,30,40" is read, and negative numbers parse too; size is judged later by regionProblem.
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
} // namespace

QString usageText()
{
    return QStringLiteral("用法: Snipsy [--delay 秒数] [--screen N] [--print-geometry] [--stdout]\n"
                          "      Snipsy [--delay 秒数] [--screen N] --full|--region X,Y,宽,高|--last-region "
                          "文件名|--clipboard|--stdout");
}

std::variant<CaptureRequest, QString> parseCommandLine(const QStringList &arguments)
{
    CaptureRequest request;
    QStringList loose;
    bool destinationGiven = false;
    bool modeGiven = false;
    // An empty return means accepted. A message is picked up by the check after the option chain.
    auto setMode = [&](GrabMode mode) -> QString {
        if (modeGiven)
            return QStringLiteral("--full、--region 和 --last-region 只能选一个\n") + usageText();
        modeGiven = true;
        request.mode = mode;
        return {};
    };
    auto setDestination = [&](Destination destination) -> QString {
        if (destinationGiven)
            return QStringLiteral("--clipboard 和 --stdout 只能选一个\n") + usageText();
        destinationGiven = true;
        request.destination = destination;
        return {};
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        QString problem;
        if (arg == QLatin1String("--full")) {
            problem = setMode(GrabMode::Full);
        } else if (arg == QLatin1String("--last-region")) {
            problem = setMode(GrabMode::LastRegion);
        } else if (arg == QLatin1String("--region")) {
            problem = setMode(GrabMode::Region);
            if (problem.isEmpty()) {
                // The value is read only when the mode was accepted. A missing value quotes an
                // empty string in the message.
                if (!hasValue || !parseRect(arguments[i + 1], &request.region))
                    return QStringLiteral("区域“%1”的格式不对，应为 X,Y,宽,高（四个整数）")
                        .arg(hasValue ? arguments[i + 1] : QString());
                ++i;
            }
        } else if (arg == QLatin1String("--delay")) {
            bool ok = false;
            // A missing value leaves ok false. NaN and infinity are refused, and 0 to
            // kLongestDelaySeconds inclusive is accepted, so "1.5" passes and "-1" fails.
            const double seconds = hasValue ? arguments[i + 1].toDouble(&ok) : 0;
            if (!ok || !std::isfinite(seconds) || seconds < 0 || seconds > kLongestDelaySeconds)
                return QStringLiteral("延时“%1”不对，应为 0 到 %2 之间的秒数")
                    .arg(hasValue ? arguments[i + 1] : QString())
                    .arg(kLongestDelaySeconds);
            request.delaySeconds = seconds;
            ++i;
        } else if (arg == QLatin1String("--screen")) {
            bool ok = false;
            // Must be 1 or more; 0 (the primary screen) is reachable only as the default.
            const int n = hasValue ? arguments[i + 1].toInt(&ok) : 0;
            if (!ok || n < 1)
                return QStringLiteral("屏幕编号“%1”不对，应为从 1 起的整数")
                    .arg(hasValue ? arguments[i + 1] : QString());
            request.screen = n;
            ++i;
        } else if (arg == QLatin1String("--clipboard")) {
            problem = setDestination(Destination::Clipboard);
        } else if (arg == QLatin1String("--stdout")) {
            problem = setDestination(Destination::StandardOutput);
        } else if (arg == QLatin1String("--print-geometry")) {
            request.printGeometry = true;
        } else if (arg.startsWith(QLatin1String("--"))) {
            return QStringLiteral("不认识的选项“%1”\n").arg(arg) + usageText();
        } else {
            loose << arg;
        }
        if (!problem.isEmpty())
            return problem;
    }
    // Interactive takes no file name; --clipboard is turned into File here, while --stdout is
    // kept.
    if (request.mode == GrabMode::Interactive) {
        if (!loose.isEmpty())
            return usageText();
        if (request.destination == Destination::Clipboard)
            request.destination = Destination::File;
        return request;
    }
    if (request.printGeometry)
        return QStringLiteral("--print-geometry 只用于交互截屏\n") + usageText();
    // With --clipboard or --stdout, a file name is refused.
    if (destinationGiven) {
        if (!loose.isEmpty())
            return usageText();
        return request;
    }
    // Exactly one loose argument becomes the file. Only the presence of a suffix is checked, so
    // "shot" fails and "shot.xyz" passes.
    if (loose.size() != 1)
        return usageText();
    request.file = loose.first();
    if (QFileInfo(request.file).suffix().isEmpty())
        return QStringLiteral("文件名“%1”缺少扩展名（png、jpg、bmp、gif 或 tiff）").arg(request.file);
    return request;
}

// Width and height must be positive, and the whole rectangle must lie inside (0,0)-screen. asTyped
// is used only in the message.
QString regionProblem(const QRect &region, const QString &asTyped, QSize screen)
{
    if (region.width() <= 0 || region.height() <= 0)
        return QStringLiteral("区域“%1”没有大小：宽和高都必须大于 0").arg(asTyped);
    if (!QRect(QPoint(0, 0), screen).contains(region))
        return QStringLiteral("区域“%1”不在屏幕 %2x%3 之内")
            .arg(asTyped)
            .arg(screen.width())
            .arg(screen.height());
    return {};
}

// QRect(10,20,300,200) gives "300x200+10+20".
QString geometryText(const QRect &rect)
{
    return QStringLiteral("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y());
}

} // namespace capture
