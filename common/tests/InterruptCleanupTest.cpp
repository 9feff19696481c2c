#include "common/InterruptCleanup.h"
#include "common/ReplacingFile.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct SignalCase {
    const char *name;
    int signalNumber;
};

class InterruptCleanupTest : public ::testing::TestWithParam<SignalCase> { };

// A child process starts writing a file and is stopped by the signal before
// it commits: the hidden temporary file must go with it, and the signal must
// still end the process as it would have.
TEST_P(InterruptCleanupTest, TemporaryFileGoesWithTheProgram)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("big.bmp");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        common::interruptCleanup::removeListedFilesOnInterrupt();
        common::ReplacingFile file(target, common::ReplacingFile::Durability::LeaveToSystem);
        if (!file.open() || !file.write(QByteArray(1 << 16, 'x')))
            _exit(3);
        std::raise(GetParam().signalNumber);
        _exit(4); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam().signalNumber);
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList {});
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptCleanupTest,
    ::testing::Values(
        SignalCase {"Interrupt", SIGINT}, SignalCase {"Terminate", SIGTERM}, SignalCase {"HangUp", SIGHUP}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(InterruptCleanup, CommittedFileIsNoLongerListed)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("kept.txt");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        common::interruptCleanup::removeListedFilesOnInterrupt();
        common::ReplacingFile file(target, common::ReplacingFile::Durability::LeaveToSystem);
        if (!file.open() || !file.write(QByteArray("done")) || !file.commit())
            _exit(3);
        std::raise(SIGTERM);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList {"kept.txt"});
}

} // namespace
