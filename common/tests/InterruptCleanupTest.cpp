#include "common/InterruptCleanup.h"
#include "common/ReplacingFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs `body` in a child process that installs the cleanup first and is
// expected to end by a signal; returns the wait status.
int statusOfChild(const std::function<void()> &body)
{
    const pid_t child = fork();
    if (child == 0) {
        common::interruptCleanup::removeListedFilesOnInterrupt();
        body();
        _exit(4); // the signal should have ended it
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

struct SignalCase {
    const char *name;
    int signalNumber;
};

class InterruptCleanupTest : public ::testing::TestWithParam<SignalCase> { };

// Stopped by the signal before it commits, the writer's hidden temporary file
// must go with it, and the signal must still end the process as it would have.
TEST_P(InterruptCleanupTest, TemporaryFileGoesWithTheProgram)
{
    QTemporaryDir dir;
    const int status = statusOfChild([&] {
        common::ReplacingFile file(dir.filePath("big.bmp"), common::ReplacingFile::Durability::LeaveToSystem);
        if (!file.open() || !file.write(QByteArray(1 << 16, 'x')))
            _exit(3);
        std::raise(GetParam().signalNumber);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam().signalNumber);
    EXPECT_EQ(entries(dir), QStringList {});
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptCleanupTest,
    ::testing::Values(
        SignalCase {"Interrupt", SIGINT}, SignalCase {"Terminate", SIGTERM}, SignalCase {"HangUp", SIGHUP}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InterruptCleanup, CommittedFileIsNoLongerListed)
{
    QTemporaryDir dir;
    const int status = statusOfChild([&] {
        common::ReplacingFile file(
            dir.filePath("kept.txt"), common::ReplacingFile::Durability::LeaveToSystem);
        if (!file.open() || !file.write(QByteArray("done")) || !file.commit())
            _exit(3);
        std::raise(SIGTERM);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(entries(dir), QStringList {"kept.txt"});
}

} // namespace

namespace {

// Content that cannot be made again outlives an interrupt, for the program's
// next start to find.
TEST(InterruptCleanup, KeptContentStaysForTheNextStart)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("CAPTURE.avi");
    const int status = statusOfChild([&] {
        common::ReplacingFile file(path, common::ReplacingFile::Durability::LeaveToSystem,
            common::ReplacingFile::OnFailure::KeepWritten);
        if (!file.open() || !file.write(QByteArray("frames")))
            _exit(3);
        std::raise(SIGTERM);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    const QStringList left = common::ReplacingFile::leftOverTemporaries(path);
    ASSERT_EQ(left.size(), 1);
    QFile kept(left.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("frames"));
}

} // namespace
