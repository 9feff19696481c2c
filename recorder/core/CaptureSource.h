#pragma once

#include <QString>

namespace recorder {

// Where the picture comes from: `--source auto|test|DEVICE`.
struct CaptureSource {
    enum class Kind {
        FirstDevice, // auto: the first video-capture device found
        TestPattern, // test: a moving test pattern, 640 x 480 at 30 frames per second
        Device, // a device path such as /dev/video2
    };
    Kind kind = Kind::FirstDevice;
    QString devicePath;

    // Reads the value of --source; an empty value is `auto`.
    static CaptureSource fromOption(const QString &value);
};

} // namespace recorder
