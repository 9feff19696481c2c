#include "recorder/core/CaptureSource.h"

namespace recorder {

CaptureSource CaptureSource::fromOption(const QString &value)
{
    CaptureSource source;
    if (value.isEmpty() || value == QLatin1String("auto"))
        return source;
    if (value == QLatin1String("test")) {
        source.kind = Kind::TestPattern;
        return source;
    }
    source.kind = Kind::Device;
    source.devicePath = value;
    return source;
}

} // namespace recorder
