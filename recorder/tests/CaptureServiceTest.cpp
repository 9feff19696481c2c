// The GStreamer capture service on its moving test pattern: the newest frame
// for photos, and a recording that plays at 30 frames per second.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>

#include "AviFacts.h"
#include "recorder/core/GstCapture.h"
#include "testing/WaitFor.h"

using namespace recorder;
using testing_support::waitFor;

namespace {

// Opens the test pattern before each test, with a 320x240 preview asked of start(), and gives
// tests a helper that records for a set time.
class TestPatternCapture : public ::testing::Test {
protected:
    void SetUp() override { open(CaptureSource::Kind::TestPattern); }

    void open(CaptureSource::Kind kind, QSize size = CaptureSource::kDefaultSize,
        int framesPerSecond = CaptureSource::kDefaultFramesPerSecond)
    {
        CaptureSource source;
        source.kind = kind;
        source.size = size;
        source.framesPerSecond = framesPerSecond;
        capture = GstCapture::create(source);
        capture->start(QSize(320, 240));
        // Every test needs a picture before it can check frames or record; a source that gives
        // none within 10 s fails here, with the capture's own problem text.
        ASSERT_TRUE(waitFor([&] { return capture->hasPicture(); }, 10000))
            << capture->problem().toStdString();
    }

    // Records for about `ms` milliseconds of the capture's own clock.
    common::Outcome record(const QString &path, int ms)
    {
        // A refused start is returned as it is, without waiting or stopping.
        if (common::Outcome started = capture->startRecording(path); !started)
            return started;
        QElapsedTimer clock;
        clock.start();
        // waitFor lets events run meanwhile, so frames reach the recording; its spare second keeps
        // it from giving up before `ms` has passed.
        waitFor([&] { return clock.elapsed() >= ms; }, ms + 1000);
        return capture->stopRecording();
    }

    std::unique_ptr<CaptureService> capture;
    QTemporaryDir dir;
};

TEST_F(TestPatternCapture, DeliversThePreviewAndTheFullFrame)
{
    EXPECT_TRUE(capture->problem().isEmpty());
    // The full frame keeps the source's size; only the preview is scaled, to the 320x240 asked of
    // start().
    EXPECT_EQ(capture->currentFrame().size(), QSize(640, 480));
    ASSERT_TRUE(waitFor([&] { return !capture->previewFrame().isNull(); }));
    EXPECT_EQ(capture->previewFrame().size(), QSize(320, 240));
    QSignalSpy previews(capture.get(), &CaptureService::previewChanged);
    // The spy counts only previews from here on, so three more show that the preview keeps
    // changing.
    EXPECT_TRUE(waitFor([&] { return previews.size() >= 3; })) << "the preview runs on";
}

TEST_F(TestPatternCapture, RecordsMotionJpegAtThirtyFramesPerSecond)
{
    const QString video = dir.filePath(QStringLiteral("CAPTURE.avi"));
    const common::Outcome recorded = record(video, 1500);
    ASSERT_TRUE(recorded.ok()) << recorded.message().toStdString();
    EXPECT_FALSE(capture->recording());

    const auto facts = recorder_test::readAvi(video);
    EXPECT_TRUE(facts.wellFormed);
    // 33333 is 1,000,000 / 30, rounded.
    EXPECT_EQ(facts.microsecondsPerFrame, 33333u);
    EXPECT_EQ(facts.streamTypes, QList<QByteArray> {"vids"}) << "one video stream, no sound";
    EXPECT_EQ(facts.videoHandler, "MJPG");
    // About 45 frames: the stop lands somewhere in the waiting loop's slice.
    EXPECT_GE(facts.frameChunks, 40);
    EXPECT_LE(facts.frameChunks, 55);
    // The plain index holds one entry per frame chunk.
    EXPECT_EQ(facts.indexEntries, facts.frameChunks);
    EXPECT_TRUE(facts.firstFrame.startsWith("\xFF\xD8")) << "a JPEG image";
    // Every frame in the file must also demux and decode.
    EXPECT_EQ(recorder_test::decodedFrames(video), facts.frameChunks);
    // Once stopped, only the video file remains: the hidden temporary file was renamed over it.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("CAPTURE.avi")});
}

// How a JPEG frame samples its first (brightness) component against the
// colour ones, from its frame header: "2x2" for 4:2:0, "1x1" for 4:4:4.
std::string lumaSampling(const QByteArray &jpeg)
{
    // Starts after the two-byte start-of-image marker and steps from one marker segment to the
    // next; the 12-byte bound keeps the read of byte at+11 inside the data.
    for (qsizetype at = 2; at + 12 <= jpeg.size();) {
        const auto byte = [&](qsizetype i) { return quint8(jpeg.at(i)); };
        if (byte(at) != 0xFF)
            return "no frame header";
        const int marker = byte(at + 1);
        // Markers 0xC0 to 0xC2 begin a frame header, in which the first component's sampling
        // factors sit 11 bytes after the marker: factors 34 give 34 >> 4 = 2 and 34 & 15 = 2, so
        // "2x2".
        if (marker >= 0xC0 && marker <= 0xC2) {
            const int factors = byte(at + 11); // the first component's
            return std::to_string(factors >> 4) + "x" + std::to_string(factors & 15);
        }
        // A segment's big-endian length counts its own two length bytes but not the marker, hence
        // the extra 2.
        at += 2 + (byte(at + 2) << 8 | byte(at + 3));
    }
    return "no frame header";
}

struct SourceCase {
    const char *name;
    CaptureSource::Kind kind;
    QSize size;
    int framesPerSecond;
};

class EachSource : public TestPatternCapture, public ::testing::WithParamInterface<SourceCase> {
protected:
    // Opens the parameter's source in place of the plain test pattern that the base SetUp opens.
    void SetUp() override { open(GetParam().kind, GetParam().size, GetParam().framesPerSecond); }
};

// JPEG frames go into the file as they come; plain pictures are encoded.
// Either way the header says the size and rate recorded.
TEST_P(EachSource, RecordsWhatTheSourceDelivers)
{
    EXPECT_EQ(capture->currentFrame().size(), GetParam().size);
    const QString video = dir.filePath(QStringLiteral("CAPTURE.avi"));
    const common::Outcome recorded = record(video, 1500);
    ASSERT_TRUE(recorded.ok()) << recorded.message().toStdString();
    const auto facts = recorder_test::readAvi(video);
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_EQ(facts.width, quint32(GetParam().size.width()));
    EXPECT_EQ(facts.height, quint32(GetParam().size.height()));
    // For 15 frames per second this is 66667; for 25 it is 40000.
    EXPECT_EQ(facts.microsecondsPerFrame, quint32(std::lround(1e6 / GetParam().framesPerSecond)));
    // 1.5 s worth of frames, allowing 20% under and 30% over: 25 frames per second gives 37,
    // accepted from 29 to 48.
    const int expected = GetParam().framesPerSecond * 3 / 2;
    EXPECT_GE(facts.frameChunks, expected * 8 / 10);
    EXPECT_LE(facts.frameChunks, expected * 13 / 10);
    EXPECT_EQ(recorder_test::decodedFrames(video), facts.frameChunks);
    // Colour at half resolution each way, as cameras deliver and as plain
    // pictures are encoded: a test source's frames cost what a camera's do.
    EXPECT_EQ(lumaSampling(facts.firstFrame), "2x2");
    ASSERT_TRUE(waitFor([&] { return !capture->previewFrame().isNull(); })) << "the preview runs";
}

// One JPEG source at 640x480, a plain picture source that is smaller and at half the rate, and a
// larger JPEG one; each case's name becomes its test name.
INSTANTIATE_TEST_SUITE_P(Recorder, EachSource,
    ::testing::Values(SourceCase {"Jpeg", CaptureSource::Kind::JpegTestPattern, QSize(640, 480), 30},
        SourceCase {"SmallerAndSlower", CaptureSource::Kind::TestPattern, QSize(320, 240), 15},
        SourceCase {"JpegLarger", CaptureSource::Kind::JpegTestPattern, QSize(1280, 720), 25}),
    [](const auto &info) { return std::string(info.param.name); });

struct ModeCase {
    const char *name;
    const char *offered;
    QSize size;
    int framesPerSecond;
    // The chosen caps come without spaces, type annotations or a format field, as the expected
    // strings show.
    const char *chosen; // caps; empty: none fits
};

class CameraModes : public ::testing::TestWithParam<ModeCase> { };

TEST_P(CameraModes, TheNearestModeIsChosen)
{
    const ModeCase &c = GetParam();
    const CameraMode mode = GstCapture::chooseMode(c.offered, c.size, c.framesPerSecond);
    EXPECT_EQ(mode.caps, QByteArray(c.chosen));
}

// JPEG wins a tie with a plain mode; the right size beats the right rate; the nearest listed rate
// is taken (16 gives 15, not 20); a range that holds the size and rate gives them exactly; an
// offer with no video gives empty caps.
INSTANTIATE_TEST_SUITE_P(Recorder, CameraModes,
    ::testing::Values(ModeCase {"JpegBeforePlain",
                          "video/x-raw, format=YUY2, width=640, height=480, framerate=30/1; "
                          "image/jpeg, width=640, height=480, framerate=30/1",
                          QSize(640, 480), 30, "image/jpeg,width=640,height=480,framerate=30/1"},
        ModeCase {"TheSizeComesFirst",
            "image/jpeg, width=1280, height=720, framerate=30/1; "
            "video/x-raw, format=YUY2, width=640, height=480, framerate=5/1",
            QSize(640, 480), 30, "video/x-raw,width=640,height=480,framerate=5/1"},
        ModeCase {"NearestRateOfAList",
            "image/jpeg, width=(int)640, height=(int)480, framerate=(fraction){ 30/1, 20/1, 15/1 }",
            QSize(640, 480), 16, "image/jpeg,width=640,height=480,framerate=15/1"},
        ModeCase {"WithinARange",
            "video/x-raw, format=YUY2, width=(int)[ 160, 1920 ], height=(int)[ 120, 1080 ], "
            "framerate=(fraction)[ 1/1, 60/1 ]",
            QSize(800, 600), 24, "video/x-raw,width=800,height=600,framerate=24/1"},
        ModeCase {"NothingOfUse", "audio/x-raw, rate=44100", QSize(640, 480), 30, ""}),
    [](const auto &info) { return std::string(info.param.name); });

struct OptionCase {
    const char *name;
    const char *size;
    bool sizeTaken;
    const char *rate;
    bool rateTaken;
};

class Options : public ::testing::TestWithParam<OptionCase> { };

TEST_P(Options, SizeAndRateAreReadOrRefused)
{
    QSize size;
    int rate = 0;
    EXPECT_EQ(CaptureSource::sizeFromOption(QString::fromUtf8(GetParam().size), &size), GetParam().sizeTaken);
    EXPECT_EQ(CaptureSource::framesPerSecondFromOption(QString::fromUtf8(GetParam().rate), &rate),
        GetParam().rateTaken);
}

// A side must be even (641 is refused), a rate at least 1 and not 121; words, negatives and a
// width of 99999 are refused; the X may be capital.
INSTANTIATE_TEST_SUITE_P(Recorder, Options,
    ::testing::Values(OptionCase {"Plain", "1280x720", true, "30", true},
        OptionCase {"Capital", "640X480", true, "1", true},
        OptionCase {"OddSide", "641x480", false, "0", false},
        OptionCase {"Words", "big", false, "fast", false},
        OptionCase {"Huge", "99999x2", false, "121", false},
        OptionCase {"Negative", "-640x480", false, "-5", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(TestPatternCapture, AVideoFileThatCannotBeWrittenIsReported)
{
    // A plain file where the folder should be makes the video path impossible to create.
    QFile blocker(dir.filePath(QStringLiteral("home")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const QString video = dir.filePath(QStringLiteral("home/CAPTURE.avi"));
    const common::Outcome started = capture->startRecording(video);
    EXPECT_FALSE(started.ok());
    // The message names the path as the platform writes it.
    EXPECT_TRUE(started.message().contains(QDir::toNativeSeparators(video)));
    EXPECT_FALSE(capture->recording());
}

struct DeviceCase {
    const char *name;
    const char *path; // "@" stands for a plain file in the test's folder
    const char *reason;
};

class UnusableDevice : public ::testing::TestWithParam<DeviceCase> { };

TEST_P(UnusableDevice, SaysWhyInChineseWithThePathAndRefusesToRecord)
{
    QTemporaryDir dir;
    QString path = QString::fromUtf8(GetParam().path);
    // "@" becomes an ordinary file, which exists but is no camera.
    if (path == QLatin1String("@")) {
        path = dir.filePath(QStringLiteral("notes.txt"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CaptureSource source;
    source.kind = CaptureSource::Kind::Device;
    source.devicePath = path;
    std::unique_ptr<CaptureService> capture = GstCapture::create(source);
    capture->start(QSize(320, 240));
    // With no picture possible, the capture must report a problem rather than go on waiting.
    ASSERT_TRUE(waitFor([&] { return !capture->problem().isEmpty(); }, 10000));
    const QString problem = capture->problem();
    EXPECT_TRUE(problem.contains(QDir::toNativeSeparators(path))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QString::fromUtf8(GetParam().reason))) << problem.toStdString();
    // The problem is in the program's own words, without the library's English text.
    EXPECT_FALSE(problem.contains(QStringLiteral("device"), Qt::CaseInsensitive)) << "no library English";
    EXPECT_FALSE(capture->hasPicture());
    EXPECT_TRUE(capture->currentFrame().isNull());

    // Recording without a picture is refused with a message of its own, and creates no file, not
    // even an empty one.
    const common::Outcome started = capture->startRecording(dir.filePath(QStringLiteral("CAPTURE.avi")));
    EXPECT_FALSE(started.ok());
    EXPECT_TRUE(started.message().contains(QStringLiteral("没有画面")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("CAPTURE.avi")))) << "no empty file";
}

INSTANTIATE_TEST_SUITE_P(Recorder, UnusableDevice,
    ::testing::Values(DeviceCase {"Missing", "/dev/no-such-camera", "设备不存在"},
        DeviceCase {"NotADevice", "@", "这不是摄像头设备"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
