#include "resizer/core/BatchRunner.h"

#include "TestPictures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace resizer {
namespace {

// Runs a batch in the test's thread and records what it reported.
class BatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char *name : {"a.bmp", "b.bmp", "c.bmp"}) {
            const QString file = m_dir.filePath(QString::fromLatin1(name));
            test::patterned(40, 30).save(file, "BMP");
            m_files << file;
        }
    }

    BatchRunner::RunEnd run(const QStringList &files, const std::function<void(BatchRunner &)> &prepare = {})
    {
        BatchRunner runner(files, 0.5f, m_cancel);
        QObject::connect(&runner, &BatchRunner::fileCounted, [this](int done) { m_done = done; });
        QObject::connect(&runner, &BatchRunner::pairConverted,
            [this](const QString &s, const QString &t) { m_pairs << s + " << " + t; });
        QObject::connect(&runner, &BatchRunner::fileFailed,
            [this](const QString &path, const QString &) { m_failed << path; });
        BatchRunner::RunEnd outcome {};
        QObject::connect(&runner, &BatchRunner::finished, [&](BatchRunner::RunEnd o) { outcome = o; });
        if (prepare)
            prepare(runner);
        runner.run();
        return outcome;
    }

    QStringList bitmaps() const { return QDir(m_dir.path()).entryList({"*_50p.bmp"}, QDir::Files); }

    QTemporaryDir m_dir;
    QStringList m_files;
    std::atomic<bool> m_cancel {false};
    int m_done = 0;
    QStringList m_pairs;
    QStringList m_failed;
};

TEST_F(BatchRunnerTest, ConvertsEveryFileBesideItsSource)
{
    EXPECT_EQ(run(m_files), BatchRunner::RunEnd::Completed);
    EXPECT_EQ(m_done, 3);
    EXPECT_EQ(bitmaps(), (QStringList {"a_50p.bmp", "b_50p.bmp", "c_50p.bmp"}));
    EXPECT_EQ(m_pairs.first(), m_files.first() + " << " + m_dir.filePath("a_50p.bmp"));
    EXPECT_EQ(QImage(m_dir.filePath("b_50p.bmp")).size(), QSize(20, 15));
}

TEST_F(BatchRunnerTest, CancelDuringSecondFileKeepsOnlyTheFirst)
{
    const auto outcome = run(m_files, [this](BatchRunner &runner) {
        QObject::connect(&runner, &BatchRunner::fileStarted, [this](const QString &source, const QString &) {
            if (source == m_files.at(1))
                m_cancel = true;
        });
    });
    EXPECT_EQ(outcome, BatchRunner::RunEnd::Cancelled);
    EXPECT_EQ(m_done, 1);
    EXPECT_EQ(m_pairs.size(), 1);
    EXPECT_EQ(bitmaps(), QStringList {"a_50p.bmp"});

    // The next run clears the flag as the window does and converts normally.
    m_cancel = false;
    EXPECT_EQ(run(m_files), BatchRunner::RunEnd::Completed);
    EXPECT_EQ(bitmaps().size(), 3);
}

TEST_F(BatchRunnerTest, UnreadableFileEndsTheRunButKeepsEarlierBitmaps)
{
    const QString broken = m_dir.filePath("x.jpg");
    test::writeBytes(broken, "no picture");
    EXPECT_EQ(run({m_files.at(0), broken, m_files.at(2)}), BatchRunner::RunEnd::Failed);
    EXPECT_EQ(m_failed, QStringList {broken});
    EXPECT_EQ(bitmaps(), QStringList {"a_50p.bmp"});
    EXPECT_FALSE(QFile::exists(m_dir.filePath("x_50p.bmp")));
}

TEST_F(BatchRunnerTest, ScalingThatFailsUnaskedIsAFailureWithReason)
{
    // A scale the routine cannot draw at stands in for a picture too big for
    // memory: the run must not pass for cancelled (or, going on, as done).
    BatchRunner runner(m_files, 0.0f, m_cancel);
    runner.setContinueAfterFailure(true);
    QStringList failed;
    QObject::connect(&runner, &BatchRunner::fileFailed,
        [&](const QString &path, const QString &reason) { failed << path + ": " + reason; });
    BatchRunner::RunEnd outcome {};
    QObject::connect(&runner, &BatchRunner::finished, [&](BatchRunner::RunEnd o) { outcome = o; });
    runner.run();
    EXPECT_EQ(outcome, BatchRunner::RunEnd::Failed);
    ASSERT_EQ(failed.size(), 3);
    EXPECT_EQ(failed.first(), m_files.first() + QStringLiteral(": 内存不足,无法缩放"));
    EXPECT_TRUE(QDir(m_dir.path()).entryList({"*_p.bmp"}, QDir::Files).isEmpty());
}

TEST_F(BatchRunnerTest, AbandonedAfterScalingWritesNothing)
{
    const auto outcome = run(m_files, [](BatchRunner &runner) {
        QObject::connect(&runner, &BatchRunner::fileCounted, [&runner](int) { runner.abandon(); });
    });
    EXPECT_EQ(outcome, BatchRunner::RunEnd::Abandoned);
    EXPECT_TRUE(bitmaps().isEmpty());
}

TEST_F(BatchRunnerTest, SameFileTwiceGivesTwoIdenticalRecords)
{
    EXPECT_EQ(run({m_files.at(0), m_files.at(0)}), BatchRunner::RunEnd::Completed);
    ASSERT_EQ(m_pairs.size(), 2);
    EXPECT_EQ(m_pairs.at(0), m_pairs.at(1));
    EXPECT_EQ(bitmaps(), QStringList {"a_50p.bmp"});
}

} // namespace
} // namespace resizer
