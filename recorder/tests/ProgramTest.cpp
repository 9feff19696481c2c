// The built program ends a recording as a playable file when it is told to
// quit by a signal.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>

#include "AviFacts.h"
#include "testing/TestPaths.h"

namespace {

struct SignalCase {
    const char *name;
    const char *program;
    int signal;
};

class StoppedBySignal : public ::testing::TestWithParam<SignalCase> { };

TEST_P(StoppedBySignal, LeavesAPlayableVideo)
{
    QTemporaryDir home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(testing_support::distDir() + QLatin1Char('/') + QLatin1String(GetParam().program),
        {QStringLiteral("--source"), QStringLiteral("test"), QStringLiteral("--record")});
    ASSERT_TRUE(program.waitForStarted());

    // Recording: the temporary file beside the video grows.
    ASSERT_TRUE(recorder_test::waitForRecordingToGrow(home.path(), 15000));
    ::kill(pid_t(program.processId()), GetParam().signal);
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);

    const QString video = QDir(home.path()).filePath(QStringLiteral("CAPTURE.avi"));
    const auto facts = recorder_test::readAvi(video);
    EXPECT_TRUE(facts.wellFormed);
    EXPECT_GT(facts.frameChunks, 5);
    EXPECT_EQ(facts.indexEntries, facts.frameChunks);
    EXPECT_EQ(recorder_test::decodedFrames(video), facts.frameChunks);
}

INSTANTIATE_TEST_SUITE_P(Recorder, StoppedBySignal,
    ::testing::Values(SignalCase {"VigilcamTerm", "Vigilcam/Vigilcam", SIGTERM},
        SignalCase {"CamvigilInterrupt", "Camvigil/Camvigil", SIGINT}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
