// The GStreamer capture service on its moving test pattern: the newest frame
// for photos, and a recording that plays at 30 frames per second.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AviFacts.h"
#include "recorder/core/GstCapture.h"
#include "testing/WaitFor.h"

using namespace recorder;
using testing_support::waitFor;

namespace {

class TestPatternCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CaptureSource source;
        source.kind = CaptureSource::Kind::TestPattern;
        capture = GstCapture::create(source);
        capture->start(QSize(320, 240));
        ASSERT_TRUE(waitFor([&] { return capture->hasPicture(); }, 10000))
            << capture->problem().toStdString();
    }

    // Records for about `ms` milliseconds of the capture's own clock.
    common::Outcome record(const QString &path, int ms)
    {
        if (common::Outcome started = capture->startRecording(path); !started)
            return started;
        QElapsedTimer clock;
        clock.start();
        waitFor([&] { return clock.elapsed() >= ms; }, ms + 1000);
        return capture->stopRecording();
    }

    std::unique_ptr<CaptureService> capture;
    QTemporaryDir dir;
};

TEST_F(TestPatternCapture, DeliversThePreviewAndTheFullFrame)
{
    EXPECT_TRUE(capture->problem().isEmpty());
    EXPECT_EQ(capture->currentFrame().size(), QSize(640, 480));
    ASSERT_TRUE(waitFor([&] { return !capture->previewFrame().isNull(); }));
    EXPECT_EQ(capture->previewFrame().size(), QSize(320, 240));
    QSignalSpy previews(capture.get(), &CaptureService::previewChanged);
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
    EXPECT_EQ(facts.microsecondsPerFrame, 33333u);
    EXPECT_EQ(facts.streamTypes, QList<QByteArray> {"vids"}) << "one video stream, no sound";
    EXPECT_EQ(facts.videoHandler, "MJPG");
    // About 45 frames: the stop lands somewhere in the waiting loop's slice.
    EXPECT_GE(facts.frameChunks, 40);
    EXPECT_LE(facts.frameChunks, 55);
    EXPECT_EQ(facts.indexEntries, facts.frameChunks);
    EXPECT_TRUE(facts.firstFrame.startsWith("\xFF\xD8")) << "a JPEG image";
    EXPECT_EQ(recorder_test::decodedFrames(video), facts.frameChunks);
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("CAPTURE.avi")});
}

TEST_F(TestPatternCapture, AVideoFileThatCannotBeWrittenIsReported)
{
    QFile blocker(dir.filePath(QStringLiteral("home")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const QString video = dir.filePath(QStringLiteral("home/CAPTURE.avi"));
    const common::Outcome started = capture->startRecording(video);
    EXPECT_FALSE(started.ok());
    EXPECT_TRUE(started.message().contains(QDir::toNativeSeparators(video)));
    EXPECT_FALSE(capture->recording());
}

TEST(MissingDevice, SaysSoAndRefusesToRecord)
{
    CaptureSource source;
    source.kind = CaptureSource::Kind::Device;
    source.devicePath = QStringLiteral("/dev/no-such-camera");
    std::unique_ptr<CaptureService> capture = GstCapture::create(source);
    capture->start(QSize(320, 240));
    ASSERT_TRUE(waitFor([&] { return !capture->problem().isEmpty(); }, 10000));
    EXPECT_FALSE(capture->hasPicture());
    EXPECT_TRUE(capture->currentFrame().isNull());

    QTemporaryDir dir;
    const common::Outcome started = capture->startRecording(dir.filePath(QStringLiteral("CAPTURE.avi")));
    EXPECT_FALSE(started.ok());
    EXPECT_TRUE(started.message().contains(QStringLiteral("没有画面")));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "no empty file";
}

} // namespace
