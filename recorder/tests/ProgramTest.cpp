// The built program ends a recording as a playable file when it is stopped
// by a signal or loses its display, and a recording cut short by a kill is
// completed at the next start.
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>

#include "AviFacts.h"
#include "testing/TestPaths.h"
#include "testing/WaitFor.h"

namespace {

// One run of a recorder build with its home in a folder of the test's own.
class Recorder {
public:
    // HOME points at the test's folder, so every file the program writes lands there. Without a
    // display the program runs on Qt's offscreen platform; with one, QT_QPA_PLATFORM and
    // WAYLAND_DISPLAY are removed so Qt picks the X display given in DISPLAY. The program path is
    // relative to the built distribution folder.
    Recorder(const QString &home, const char *program, const QStringList &arguments,
        const QString &display = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home);
        if (display.isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
            env.remove(QStringLiteral("WAYLAND_DISPLAY"));
            env.insert(QStringLiteral("DISPLAY"), display);
        }
        process.setProcessEnvironment(env);
        process.start(testing_support::distDir() + QLatin1Char('/') + QLatin1String(program), arguments);
    }
    // A test that fails part-way leaves no program running behind it.
    ~Recorder()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // The raw system call sends any signal number; QProcess itself offers only terminate and kill,
    // and SIGINT and SIGHUP need this call.
    void signal(int number) { ::kill(pid_t(process.processId()), number); }

    QProcess process;
};

// Starts recording from the test pattern source at once, with no camera needed.
const QStringList kRecordTestPattern {
    QStringLiteral("--source"), QStringLiteral("test"), QStringLiteral("--record")};

// A video counts as whole when it is well formed, has more than five frame chunks and one index
// entry per chunk, and every chunk decodes.
void expectWholeVideo(const QString &path)
{
    const auto facts = recorder_test::readAvi(path);
    EXPECT_TRUE(facts.wellFormed) << path.toStdString();
    EXPECT_GT(facts.frameChunks, 5);
    EXPECT_EQ(facts.indexEntries, facts.frameChunks);
    EXPECT_EQ(recorder_test::decodedFrames(path), facts.frameChunks);
}

struct SignalCase {
    const char *name;
    const char *program;
    int signal;
};

class StoppedBySignal : public ::testing::TestWithParam<SignalCase> { };

// The signal is sent only once the recording file has grown, so it arrives mid-recording. A normal
// exit shows the program handled the signal rather than being ended by it, and CAPTURE.avi in the
// test's home must then be whole.
TEST_P(StoppedBySignal, LeavesAPlayableVideo)
{
    QTemporaryDir home;
    Recorder recorder(home.path(), GetParam().program, kRecordTestPattern);
    ASSERT_TRUE(recorder.process.waitForStarted());

    ASSERT_TRUE(recorder_test::waitForRecordingToGrow(home.path(), 15000));
    recorder.signal(GetParam().signal);
    ASSERT_TRUE(recorder.process.waitForFinished(10000));
    EXPECT_EQ(recorder.process.exitStatus(), QProcess::NormalExit);
    expectWholeVideo(QDir(home.path()).filePath(QStringLiteral("CAPTURE.avi")));
}

INSTANTIATE_TEST_SUITE_P(Recorder, StoppedBySignal,
    ::testing::Values(SignalCase {"VigilcamTerm", "Vigilcam/Vigilcam", SIGTERM},
        SignalCase {"CamvigilInterrupt", "Camvigil/Camvigil", SIGINT},
        // A closed terminal.
        SignalCase {"VigilcamHangUp", "Vigilcam/Vigilcam", SIGHUP}),
    [](const auto &info) { return std::string(info.param.name); });

// SIGKILL cannot be caught, so one recording is left in progress. The next start, without
// --record, must turn it into a file matching "CAPTURE *.avi", report that path on standard error
// and leave no recording in progress. CAPTURE.avi itself must not be made.
TEST(Recorder, AKilledRecordingIsRecoveredAtTheNextStart)
{
    QTemporaryDir home;
    {
        // The inner scope destroys the killed run before the next one starts on the same home.
        Recorder killed(home.path(), "Vigilcam/Vigilcam", kRecordTestPattern);
        ASSERT_TRUE(recorder_test::waitForRecordingToGrow(home.path(), 15000));
        killed.signal(SIGKILL);
        ASSERT_TRUE(killed.process.waitForFinished(10000));
    }
    ASSERT_EQ(recorder_test::recordingsInProgress(home.path()).size(), 1);

    // No --record here, so any CAPTURE file that appears can only come from completing the killed
    // recording.
    Recorder next(home.path(), "Vigilcam/Vigilcam", {QStringLiteral("--source"), QStringLiteral("test")});
    const QDir folder(home.path());
    ASSERT_TRUE(testing_support::waitFor(
        [&] { return !folder.entryList({QStringLiteral("CAPTURE *.avi")}, QDir::Files).isEmpty(); }, 15000));
    const QString kept
        = folder.filePath(folder.entryList({QStringLiteral("CAPTURE *.avi")}, QDir::Files).first());
    // The user is told where the frames are.
    ASSERT_TRUE(testing_support::waitFor(
        [&] { return next.process.readAllStandardError().contains(QFile::encodeName(kept)); }, 5000));
    next.signal(SIGTERM);
    ASSERT_TRUE(next.process.waitForFinished(10000));

    expectWholeVideo(kept);
    EXPECT_TRUE(recorder_test::recordingsInProgress(home.path()).isEmpty());
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("CAPTURE.avi"))));
}

// Xvfb with -displayfd 1 writes its display number to standard output once it is ready; a colon is
// put in front to form the DISPLAY value. Ending the server mid-recording takes the display away,
// and the recorder must then exit and leave a whole CAPTURE.avi.
TEST(Recorder, LosingTheDisplayCompletesTheRecording)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    QTemporaryDir home;
    // A display of our own that the test can take away.
    QProcess server;
    server.start(xvfb,
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1024x768x24")});
    ASSERT_TRUE(server.waitForStarted());
    ASSERT_TRUE(testing_support::waitFor([&] { return server.canReadLine(); }, 10000));
    const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());

    Recorder recorder(home.path(), "Vigilcam/Vigilcam", kRecordTestPattern, display);
    // The result is stored first so the server is ended whether or not the recording grew, and
    // only then checked.
    const bool grew = recorder_test::waitForRecordingToGrow(home.path(), 15000);
    server.terminate();
    server.waitForFinished();
    ASSERT_TRUE(grew);
    ASSERT_TRUE(recorder.process.waitForFinished(10000));
    expectWholeVideo(QDir(home.path()).filePath(QStringLiteral("CAPTURE.avi")));
}

} // namespace
