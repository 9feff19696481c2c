/*
 * Parses the recorder's option values; the size and rate readers write their output only on
 * success, so the caller's value stays otherwise.
 */
#include "recorder/core/CaptureSource.h"

#include <QRegularExpression>

namespace recorder {

namespace {
constexpr int kLargestSide = 8192;
constexpr int kFastestRate = 120;
} // namespace

CaptureSource CaptureSource::fromOption(const QString &value)
{
    CaptureSource source;
    // Empty or "auto" keeps the FirstDevice default.
    if (value.isEmpty() || value == QLatin1String("auto"))
        return source;
    if (value == QLatin1String("test")) {
        source.kind = Kind::TestPattern;
        return source;
    }
    if (value == QLatin1String("test-jpeg")) {
        source.kind = Kind::JpegTestPattern;
        return source;
    }
    // Any other value is taken as a device path, unchecked here.
    source.kind = Kind::Device;
    source.devicePath = value;
    return source;
}

bool CaptureSource::sizeFromOption(const QString &value, QSize *size)
{
    // One to five digits without a leading zero on each side, joined by x or X; "1280x720"
    // matches, "0640x480" does not.
    static const QRegularExpression form(QStringLiteral("^([1-9][0-9]{0,4})[xX]([1-9][0-9]{0,4})$"));
    const QRegularExpressionMatch match = form.match(value.trimmed());
    if (!match.hasMatch())
        return false;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    // Even sides: the frames are 4:2:0 pictures.
    if (width > kLargestSide || height > kLargestSide || width % 2 || height % 2)
        return false;
    *size = QSize(width, height);
    return true;
}

bool CaptureSource::framesPerSecondFromOption(const QString &value, int *framesPerSecond)
{
    bool isNumber = false;
    // Values such as "30.5" or "" fail toInt and are refused.
    const int rate = value.trimmed().toInt(&isNumber);
    if (!isNumber || rate < 1 || rate > kFastestRate)
        return false;
    *framesPerSecond = rate;
    return true;
}

} // namespace recorder
