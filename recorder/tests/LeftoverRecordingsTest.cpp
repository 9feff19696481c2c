// Recordings a killed program left unfinished: completed at the next start
// under a visible name, with every whole frame they hold.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

#include "AviFacts.h"
#include "recorder/core/LeftoverRecordings.h"
#include "recorder/core/MjpegAviWriter.h"

using namespace recorder;
using recorder_test::readAvi;

namespace {

// A 64x48 JPEG of one colour set by `shade`, so that successive frames differ.
QByteArray jpegOf(int shade)
{
    QImage image(QSize(64, 48), QImage::Format_RGB32);
    image.fill(QColor(shade, 255 - shade, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

qint64 sizeOf(const QString &path)
{
    return QFileInfo(path).size();
}

void cutTo(const QString &path, qint64 size)
{
    QFile file(path);
    // Truncating the file stands for a write cut short by the kill.
    ASSERT_TRUE(file.resize(size));
}

void append(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(bytes);
}

// Writes `frames` frames into `path` in segments of `segmentSize` bytes and
// stops as a killed program does: no index, no counts in the header.
void recordAndDie(const QString &path, int frames, qint64 segmentSize = MjpegAviWriter::kSegmentSize)
{
    MjpegAviWriter writer(path, QSize(64, 48), 30, segmentSize);
    ASSERT_TRUE(writer.open());
    // finish() is never called, so the file is left as a killed recording leaves it.
    for (int i = 0; i < frames; ++i)
        ASSERT_TRUE(writer.writeFrame(jpegOf(i * 7 % 256)));
}

struct LeftoverCase {
    const char *name;
    // Makes the left-over file; returns the whole frames it holds.
    std::function<int(const QString &path)> make;
};

class Leftover : public ::testing::TestWithParam<LeftoverCase> { };

TEST_P(Leftover, IsCompletedUnderAVisibleNameWithEveryWholeFrame)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("CAPTURE.avi"));
    // A hidden name built from the video file's name, as a recording in progress uses.
    const QString leftover = dir.filePath(QStringLiteral(".CAPTURE.avi.a1b2c3d4.tmp"));
    {
        QFile earlier(video);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        // A small earlier video file, so the test can check that recovery leaves it in place.
        earlier.write("earlier recording");
    }
    const int frames = GetParam().make(leftover);
    // An ASSERT inside the maker only returns from the maker, so its failures are checked here,
    // before recovery runs.
    ASSERT_FALSE(HasFailure());

    const QList<RecoveredRecording> recovered = recoverRecordings(video, {leftover});
    ASSERT_EQ(recovered.size(), 1);
    EXPECT_TRUE(recovered.first().problem.isEmpty()) << recovered.first().problem.toStdString();
    EXPECT_EQ(recovered.first().frames, frames);
    const QString kept = recovered.first().keptAs;
    // The completed file is kept under a name of its own beside the video file, not over it.
    EXPECT_TRUE(QFileInfo(kept).fileName().startsWith(QStringLiteral("CAPTURE ")));
    EXPECT_TRUE(kept.endsWith(QStringLiteral(".avi")));
    EXPECT_FALSE(QFile::exists(leftover));
    EXPECT_EQ(sizeOf(video), qint64(strlen("earlier recording"))) << "the video file was replaced";

    const auto facts = readAvi(kept);
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_EQ(facts.frameChunks, frames);
    EXPECT_EQ(facts.microsecondsPerFrame, 33333u);
    // Each RIFF segment gets one entry in the table of segment indexes.
    EXPECT_EQ(facts.segmentIndexes, facts.segments);
    EXPECT_EQ(recorder_test::decodedFrames(kept), frames);

    const QString message = recoveryMessage(recovered);
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(kept))) << message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Recorder, Leftover,
    ::testing::Values(LeftoverCase {"OneSegment",
                          [](const QString &path) {
                              recordAndDie(path, 12);
                              return 12;
                          }},
        LeftoverCase {"HalfAFrameAtTheEnd",
            [](const QString &path) {
                recordAndDie(path, 12);
                // A frame chunk cut off after 40 bytes of its JPEG, as a kill during a write
                // leaves it; it is not counted.
                append(path, QByteArray("00dc\x10\x27\x00\x00", 8) + jpegOf(3).left(40));
                return 12;
            }},
        // Segments of 20 kB stand in for those of a gigabyte.
        LeftoverCase {"SeveralSegments",
            [](const QString &path) {
                // 90 frames in 20 kB segments fill several RIFF segments.
                recordAndDie(path, 90, 20 * 1000);
                return 90;
            }},
        LeftoverCase {"SeveralSegmentsTheLastFrameCut",
            [](const QString &path) {
                recordAndDie(path, 90, 20 * 1000);
                // Cutting 20 bytes leaves the last frame partial, so only 89 are whole.
                cutTo(path, sizeOf(path) - 20);
                return 89;
            }},
        LeftoverCase {"ASegmentBegunWithoutAFrame",
            [](const QString &path) {
                // Frames until one opens a new segment, which is then cut
                // back to its bare start.
                MjpegAviWriter writer(path, QSize(64, 48), 30, 20 * 1000);
                EXPECT_TRUE(writer.open());
                for (int frames = 0;; ++frames) {
                    const QByteArray frame = jpegOf(frames % 256);
                    const qint64 before = sizeOf(path);
                    EXPECT_TRUE(writer.writeFrame(frame));
                    const qint64 chunk = 8 + frame.size() + frame.size() % 2;
                    // Growth by more than one frame chunk (8-byte header, data, and one pad byte
                    // when the data is odd) means this write also opened a segment. Cutting that
                    // chunk off leaves the segment's start with no frame, and the `frames` frames
                    // before it whole: if the fifth write (frames 4) opens it, 4 remain.
                    if (sizeOf(path) - before > chunk) {
                        cutTo(path, sizeOf(path) - chunk);
                        return frames;
                    }
                }
            }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LeftoverRecordings, WithoutAFrameIsRemovedAndNotMentioned)
{
    QTemporaryDir dir;
    const QString leftover = dir.filePath(QStringLiteral(".CAPTURE.avi.XyZ123.part"));
    // A leftover holding no frame; a name ending in .part is found too.
    recordAndDie(leftover, 0);
    EXPECT_EQ(leftoverRecordings(dir.filePath(QStringLiteral("CAPTURE.avi"))), QStringList {leftover});
    const auto recovered = recoverRecordings(dir.filePath(QStringLiteral("CAPTURE.avi")), {leftover});
    EXPECT_TRUE(recovered.isEmpty());
    EXPECT_TRUE(recoveryMessage(recovered).isEmpty());
    // The frameless leftover is deleted rather than kept.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(LeftoverRecordings, OneBeingWrittenAndForeignFilesAreLeftAlone)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("CAPTURE.avi"));
    // One file still being written and one that is not an AVI at all; recovery must touch neither.
    const QString live = dir.filePath(QStringLiteral(".CAPTURE.avi.00000001.tmp"));
    const QString foreign = dir.filePath(QStringLiteral(".CAPTURE.avi.00000002.tmp"));
    append(foreign, QByteArray(5000, 'x'));
    MjpegAviWriter writer(live, QSize(64, 48), 30);
    ASSERT_TRUE(writer.open());
    ASSERT_TRUE(writer.writeFrame(jpegOf(1)));
    const qint64 liveSize = sizeOf(live);

    EXPECT_TRUE(recoverRecordings(video, {live, foreign}).isEmpty());
    EXPECT_EQ(sizeOf(live), liveSize);
    EXPECT_EQ(sizeOf(foreign), 5000);
    // The live writer can go on and finish after recovery has run.
    ASSERT_TRUE(writer.writeFrame(jpegOf(2))) << "the recording goes on";
    ASSERT_TRUE(writer.finish());
    EXPECT_EQ(readAvi(live).frameChunks, 2);
}

TEST(LeftoverRecordings, KeptNamesNeverReplaceAFile)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("CAPTURE.avi"));
    const QDateTime when(QDate(2026, 3, 4), QTime(9, 5, 7));
    const QString first = keptRecordingPath(video, when);
    // Kept names add the date and time to the video file's base name, with the hour written
    // without a leading zero.
    EXPECT_EQ(QFileInfo(first).fileName(), QStringLiteral("CAPTURE 2026-03-04 9时05分07秒.avi"));
    append(first, "taken");
    // When that name is taken, " (2)" is added instead of replacing the file.
    EXPECT_EQ(QFileInfo(keptRecordingPath(video, when)).fileName(),
        QStringLiteral("CAPTURE 2026-03-04 9时05分07秒 (2).avi"));
}

} // namespace
