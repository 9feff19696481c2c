#pragma once

#include <QSize>
#include <QString>

namespace recorder {

// A video-capture device present now.
struct Camera {
    QString name;
    QString path; // such as /dev/video0
};

// Where the picture comes from and in what form:
// `--source auto|test|test-jpeg|DEVICE [--size WxH] [--fps N]`.
struct CaptureSource {
    enum class Kind {
        FirstDevice, // auto: the first video-capture device found
        TestPattern, // test: a moving test pattern of plain pictures
        JpegTestPattern, // test-jpeg: the same pattern made JPEG frames, as most webcams deliver
        Device, // a device path such as /dev/video2
    };
    static constexpr QSize kDefaultSize {640, 480};
    static constexpr int kDefaultFramesPerSecond = 30;

    Kind kind = Kind::FirstDevice;
    QString devicePath;
    // Asked for; a camera delivers its nearest mode.
    QSize size = kDefaultSize;
    int framesPerSecond = kDefaultFramesPerSecond;

    // Reads the value of --source; an empty value is `auto`.
    static CaptureSource fromOption(const QString &value);
    // Reads "WxH" (such as 1280x720); false for anything else.
    static bool sizeFromOption(const QString &value, QSize *size);
    // Reads a rate of 1 to 120 frames per second; false for anything else.
    static bool framesPerSecondFromOption(const QString &value, int *framesPerSecond);
};

} // namespace recorder
