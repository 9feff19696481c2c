// The video file: frame pacing, the AVI layout, the hand-over through a
// temporary file, and a disk that fills up; and photos on disk.
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "AviFacts.h"
#include "FileSizeLimit.h"
#include "common/SystemError.h"
#include "recorder/core/FramePacer.h"
#include "recorder/core/MjpegAviWriter.h"
#include "recorder/core/PhotoStore.h"
#include "recorder/core/RecordingSession.h"

using namespace recorder;
using recorder_test::FileSizeLimit;
using recorder_test::readAvi;

namespace {

// One millisecond in nanoseconds, the unit copiesOf takes.
constexpr qint64 kMs = 1000000; // nanoseconds

// Encodes a frame of one flat colour to JPEG bytes in memory, giving the writers real frames
// without a camera.
QByteArray jpegOf(QColor colour, QSize size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// Hidden files are listed too, so a hidden leftover would still be counted.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Frame times in milliseconds and, for each frame, how many copies the pacer must ask for.
struct PacingCase {
    const char *name;
    std::vector<qint64> timestampsMs;
    std::vector<int> copies;
};

class Pacing : public ::testing::TestWithParam<PacingCase> { };

// copiesOf says how many 1/30 s slots a frame fills since the last one written. The 5000 ms offset
// does not change the answers, so slots are counted from the first frame. For Gap, 0 and 33 ms
// take one slot each, and 200 ms falls in slot 6, five past slot 1, so 5 copies. For TooEarly, 10
// ms is still in slot 0, so 0 copies.
TEST_P(Pacing, FitsFramesToThirtyPerSecond)
{
    FramePacer pacer(30);
    std::vector<int> copies;
    for (qint64 ms : GetParam().timestampsMs)
        copies.push_back(pacer.copiesOf(5000 * kMs + ms * kMs));
    EXPECT_EQ(copies, GetParam().copies);
}

INSTANTIATE_TEST_SUITE_P(Recorder, Pacing,
    ::testing::Values(PacingCase {"OnTime", {0, 33, 67, 100}, {1, 1, 1, 1}},
        // 15 frames per second: every frame twice, so the file plays at real speed.
        PacingCase {"HalfRate", {0, 67, 133, 200}, {1, 2, 2, 2}}, PacingCase {"Gap", {0, 33, 200}, {1, 1, 5}},
        // A second frame within the same slot is left out.
        PacingCase {"TooEarly", {0, 10, 33}, {1, 0, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

// The writer takes a path, frame size and frame rate, and needs open, then writeFrame for each
// frame, then finish. At 30 frames per second the header holds 1000000 / 30 = 33333 µs per frame,
// with the remainder dropped.
TEST(MjpegAviWriter, WritesAPlayableMotionJpegFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("clip.avi"));
    MjpegAviWriter writer(path, QSize(64, 48), 30);
    ASSERT_TRUE(writer.open());
    const QByteArray red = jpegOf(Qt::red);
    // A frame of odd size, which the file pads to an even one.
    const QByteArray oddSized = red.size() % 2 ? red : red + '\0';
    ASSERT_TRUE(writer.writeFrame(red));
    ASSERT_TRUE(writer.writeFrame(oddSized));
    ASSERT_TRUE(writer.writeFrame(jpegOf(Qt::blue)));
    ASSERT_TRUE(writer.finish());

    const auto facts = readAvi(path);
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_EQ(facts.microsecondsPerFrame, 33333u);
    EXPECT_EQ(facts.framesInHeader, 3u);
    EXPECT_EQ(facts.streamTypes, QList<QByteArray> {"vids"});
    EXPECT_EQ(facts.videoHandler, "MJPG");
    EXPECT_EQ(facts.frameChunks, 3);
    EXPECT_EQ(facts.indexEntries, 3);
    EXPECT_EQ(facts.segments, 1);
    EXPECT_EQ(facts.segmentIndexes, 1);
    EXPECT_EQ(facts.firstFrame, red);
    EXPECT_EQ(recorder_test::decodedFrames(path), facts.frameChunks);
}

// The fourth argument caps a segment in bytes. Ninety small frames overrun 20 kB several times, so
// at least three segments each get their own index. The plain header and the plain index count
// only the first segment, so both stay under 90 and equal each other, while all 90 frames still
// decode.
TEST(MjpegAviWriter, ALongRecordingGoesOnInFurtherSegments)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.avi"));
    // Segments of 20 kB stand in for those of a gigabyte.
    MjpegAviWriter writer(path, QSize(64, 48), 30, 20 * 1000);
    ASSERT_TRUE(writer.open());
    const QList<QByteArray> frames {jpegOf(Qt::red), jpegOf(Qt::green), jpegOf(Qt::blue)};
    for (int i = 0; i < 90; ++i)
        ASSERT_TRUE(writer.writeFrame(frames[i % 3]));
    ASSERT_TRUE(writer.finish());

    const auto facts = readAvi(path);
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_GE(facts.segments, 3);
    EXPECT_EQ(facts.segmentIndexes, facts.segments);
    EXPECT_EQ(facts.frameChunks, 90);
    EXPECT_LT(facts.framesInHeader, 90u) << "the plain header counts the first segment only";
    EXPECT_EQ(facts.indexEntries, int(facts.framesInHeader));
    EXPECT_EQ(recorder_test::decodedFrames(path), 90);
}

// The session writes into a file of its own until finish, and only then replaces the video, so the
// earlier recording stays readable throughout. Timestamps 33333333 ns apart are one slot each at
// 30 frames per second, giving 10 chunks. After finish only CAPTURE.avi is left in the folder.
TEST(RecordingSession, ReplacesTheVideoOnlyWhenFinished)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("CAPTURE.avi"));
    {
        QFile old(video);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier recording");
    }
    RecordingSession session;
    ASSERT_TRUE(session.start(video, QSize(64, 48)).ok());
    const QByteArray frame = jpegOf(Qt::green);
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(session.addFrame(frame, i * 33333333LL));
    {
        QFile during(video);
        ASSERT_TRUE(during.open(QIODevice::ReadOnly));
        EXPECT_EQ(during.readAll(), QByteArray("earlier recording")) << "replaced before the end";
    }
    ASSERT_TRUE(session.finish().ok());
    EXPECT_EQ(readAvi(video).frameChunks, 10);
    EXPECT_EQ(filesIn(dir.path()), QStringList {QStringLiteral("CAPTURE.avi")}) << "temporary file left";
}

// Finishing with no frames fails and leaves the folder empty: neither the video nor the session's
// own file remains.
TEST(RecordingSession, NoFramesMeansNoFileAndAMessage)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("CAPTURE.avi"));
    RecordingSession session;
    ASSERT_TRUE(session.start(video, QSize(64, 48)).ok());
    const common::Outcome finished = session.finish();
    EXPECT_FALSE(finished.ok());
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

// A plain file named home stands where the folder must be made, so starting fails. The message
// carries the video path in native separators, and the session is not left active.
TEST(RecordingSession, UnwritableFolderIsReportedWithThePath)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("home")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    const QString video = dir.filePath(QStringLiteral("home/CAPTURE.avi"));
    RecordingSession session;
    const common::Outcome started = session.start(video, QSize(64, 48));
    EXPECT_FALSE(started.ok());
    EXPECT_TRUE(started.message().contains(QDir::toNativeSeparators(video)));
    EXPECT_FALSE(session.active());
}

// header is the in-progress file's size right after start; a chunk is 8 bytes of chunk header plus
// the frame, padded to even. The limit, header + 4 chunks + 40 bytes, lets four frames in whole;
// the fifth fails, and 40 bytes cannot hold the index. So four chunks, a header count of 4, and no
// index (-1).
TEST(RecordingSession, AFullDiskStopsTheRecordingAndKeepsItPlayable)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("CAPTURE.avi"));
    const QByteArray frame = jpegOf(Qt::yellow, QSize(160, 120));
    RecordingSession session;
    ASSERT_TRUE(session.start(video, QSize(160, 120)).ok());
    const QFileInfoList parts = recorder_test::recordingsInProgress(dir.path());
    ASSERT_EQ(parts.size(), 1);
    const qint64 header = parts.first().size();
    const qint64 chunk = 8 + frame.size() + frame.size() % 2;
    // Room for four frames: the fifth fails part-way, and the index no longer fits.
    FileSizeLimit limit(rlim_t(header + 4 * chunk + 40));
    bool refused = false;
    // Stops at the first refused frame, after at most 20 tries.
    for (int i = 0; i < 20 && !refused; ++i)
        refused = !session.addFrame(frame, i * 33333333LL);
    ASSERT_TRUE(refused);
    // The system's reason, not an unknown error: a write cut short says
    // nothing, so the writer asks again for the rest.
    EXPECT_EQ(session.failureReason(), common::reasonForErrno(EFBIG));
    const common::Outcome finished = session.finish();
    EXPECT_FALSE(finished.ok()) << "the user must learn the recording was cut short";
    EXPECT_TRUE(finished.message().contains(QDir::toNativeSeparators(video)));
    EXPECT_TRUE(finished.message().contains(common::reasonForErrno(EFBIG)))
        << finished.message().toStdString();

    const auto facts = readAvi(video);
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_EQ(facts.frameChunks, 4);
    EXPECT_EQ(facts.framesInHeader, 4u);
    EXPECT_EQ(facts.indexEntries, -1);
    EXPECT_EQ(recorder_test::decodedFrames(video), facts.frameChunks);
}

// The first argument is the photo folder, made along with its parents when missing; the second is
// the fallback, here none. Two saves in the same second get the plain name and then " (2)".
TEST(PhotoStore, WritesAJpegIntoAFolderItCreates)
{
    QTemporaryDir dir;
    PhotoStore store(dir.filePath(QStringLiteral("program/照片")), QString());
    QImage frame(320, 240, QImage::Format_RGB32);
    frame.fill(Qt::darkCyan);
    const QDateTime when(QDate(2014, 1, 6), QTime(9, 5, 7));
    QString first;
    QString second;
    ASSERT_TRUE(store.save(frame, when, &first).ok());
    ASSERT_TRUE(store.save(frame, when, &second).ok());
    EXPECT_TRUE(first.endsWith(QStringLiteral("照片/2014-1-6日9时5分7秒.jpg")));
    EXPECT_TRUE(second.endsWith(QStringLiteral("照片/2014-1-6日9时5分7秒 (2).jpg")));
    QImageReader reader(first);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.size(), QSize(320, 240));
}

// A plain file named installed stands where the folder must be. With a fallback the photo goes
// there; with a fallback under the same file, saving fails and the message names the first folder.
TEST(PhotoStore, FallsBackWhenTheProgramFolderIsNotWritableAndNamesBothWhenNeitherIs)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("installed")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    const QString blocked = dir.filePath(QStringLiteral("installed/照片"));
    QImage frame(32, 24, QImage::Format_RGB32);
    frame.fill(Qt::white);

    PhotoStore withFallback(blocked, dir.filePath(QStringLiteral("pictures/照片")));
    QString saved;
    ASSERT_TRUE(withFallback.save(frame, QDateTime::currentDateTime(), &saved).ok());
    EXPECT_TRUE(saved.startsWith(dir.filePath(QStringLiteral("pictures/照片/"))));

    PhotoStore without(blocked, dir.filePath(QStringLiteral("installed/pictures")));
    const common::Outcome outcome = without.save(frame, QDateTime::currentDateTime());
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.message().contains(QDir::toNativeSeparators(blocked)));
}

// A folder under /usr is refused even when the process could write there, as root can; the photo
// goes to the fallback and the folder is never made. The pid keeps the path apart from any other
// run.
TEST(PhotoStore, AnInstalledCopyNeverWritesIntoUsrEvenAsRoot)
{
    QTemporaryDir dir;
    const QString installed
        = QStringLiteral("/usr/lib/photo-store-test-%1/照片").arg(QCoreApplication::applicationPid());
    PhotoStore store(installed, dir.filePath(QStringLiteral("pictures/照片")));
    QImage frame(32, 24, QImage::Format_RGB32);
    frame.fill(Qt::white);
    QString saved;
    ASSERT_TRUE(store.save(frame, QDateTime::currentDateTime(), &saved).ok());
    EXPECT_TRUE(saved.startsWith(dir.filePath(QStringLiteral("pictures/照片/"))));
    EXPECT_FALSE(QFileInfo::exists(installed));
    QDir().rmpath(installed); // should the check ever fail as root
}

// A null image is refused and leaves the folder without files.
TEST(PhotoStore, NoPictureWritesNothing)
{
    QTemporaryDir dir;
    PhotoStore store(dir.filePath(QStringLiteral("照片")), QString());
    EXPECT_FALSE(store.save(QImage(), QDateTime::currentDateTime()).ok());
    EXPECT_TRUE(filesIn(dir.filePath(QStringLiteral("照片"))).isEmpty());
}

} // namespace
