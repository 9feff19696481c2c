/*
 * Drives BatchRunner synchronously in the test's thread over three 40 x 30 bitmaps at scale 0.5
 * and checks which targets end up on disk. The fixture's run helper connects lambdas to the
 * runner's signals and stores what they report in members, which the tests read after run()
 * returns.
 */
#include "resizer/core/BatchRunner.h"

#include "TestPictures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace resizer {
namespace {

// Runs a batch in the test's thread and records what it reported.
class BatchRunnerTest : public ::testing::Test {
protected:
    // Each source is 40 x 30, so at 0.5 its target is 20 x 15: 40 pixels are 30 points, halved to
    // 15, which is 20 pixels; 30 pixels are 22.5 points, halved to 11.25, which is 15 pixels.
    void SetUp() override
    {
        for (const char *name : {"a.bmp", "b.bmp", "c.bmp"}) {
            const QString file = m_dir.filePath(QString::fromLatin1(name));
            test::patterned(40, 30).save(file, "BMP");
            m_files << file;
        }
    }

    // A new runner on each call, so nothing from an earlier run, such as a cancel, carries over;
    // prepare adds connections before run() starts, and outcome keeps its value-initialised state
    // if finished is never emitted.
    BatchRunner::RunEnd run(const QStringList &files, const std::function<void(BatchRunner &)> &prepare = {})
    {
        BatchRunner runner(files, 0.5f);
        // Only the last count reported is kept, while m_pairs and m_failed keep growing across
        // calls within one test.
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

    // Only names matching *_50p.bmp are listed, so the sources and the broken or piped inputs
    // never show up.
    QStringList bitmaps() const { return QDir(m_dir.path()).entryList({"*_50p.bmp"}, QDir::Files); }

    QTemporaryDir m_dir;
    QStringList m_files;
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
    // The cancel is asked for as the second file starts, so the first is counted and written and
    // the second never is.
    const auto outcome = run(m_files, [this](BatchRunner &runner) {
        QObject::connect(
            &runner, &BatchRunner::fileStarted, [this, &runner](const QString &source, const QString &) {
                if (source == m_files.at(1))
                    runner.cancel();
            });
    });
    EXPECT_EQ(outcome, BatchRunner::RunEnd::Cancelled);
    EXPECT_EQ(m_done, 1);
    EXPECT_EQ(m_pairs.size(), 1);
    EXPECT_EQ(bitmaps(), QStringList {"a_50p.bmp"});

    // The next run starts afresh and converts normally.
    EXPECT_EQ(run(m_files), BatchRunner::RunEnd::Completed);
    // Still three: a_50p.bmp is written again rather than given a numbered name.
    EXPECT_EQ(bitmaps().size(), 3);
}

TEST_F(BatchRunnerTest, UnreadableFileEndsTheRunButKeepsEarlierBitmaps)
{
    const QString broken = m_dir.filePath("x.jpg");
    test::writeBytes(broken, "no picture");
    // Without continueAfterFailure the failure on x.jpg ends the run, so c.bmp is never reached.
    EXPECT_EQ(run({m_files.at(0), broken, m_files.at(2)}), BatchRunner::RunEnd::Failed);
    EXPECT_EQ(m_failed, QStringList {broken});
    EXPECT_EQ(bitmaps(), QStringList {"a_50p.bmp"});
    EXPECT_FALSE(QFile::exists(m_dir.filePath("x_50p.bmp")));
}

TEST_F(BatchRunnerTest, ScalingThatFailsUnaskedIsAFailureWithReason)
{
    // A scale the routine cannot draw at stands in for a picture too big for
    // memory: the run must not pass for cancelled (or, going on, as done).
    BatchRunner runner(m_files, 0.0f);
    // When going on after a failure, each of the three files is tried and reported, yet the run
    // still ends Failed.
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
    // At scale 0 the percent text is empty, so any target would be named like a_p.bmp.
    EXPECT_TRUE(QDir(m_dir.path()).entryList({"*_p.bmp"}, QDir::Files).isEmpty());
}

TEST_F(BatchRunnerTest, AbandonedAfterScalingWritesNothing)
{
    const auto outcome = run(m_files, [](BatchRunner &runner) {
        // Abandoning at the first count must leave no bitmap at all, so a target that was counted
        // and then abandoned is not left in place.
        QObject::connect(&runner, &BatchRunner::fileCounted, [&runner](int) { runner.abandon(); });
    });
    EXPECT_EQ(outcome, BatchRunner::RunEnd::Abandoned);
    EXPECT_TRUE(bitmaps().isEmpty());
}

TEST_F(BatchRunnerTest, SameFileTwiceGivesTwoIdenticalRecords)
{
    // Both entries share one target name; the second rewrites it rather than taking a numbered
    // name.
    EXPECT_EQ(run({m_files.at(0), m_files.at(0)}), BatchRunner::RunEnd::Completed);
    ASSERT_EQ(m_pairs.size(), 2);
    EXPECT_EQ(m_pairs.at(0), m_pairs.at(1));
    EXPECT_EQ(bitmaps(), QStringList {"a_50p.bmp"});
}

TEST_F(BatchRunnerTest, PipeIsSkippedUnreadAndTheRunGoesOn)
{
    // Opening a pipe nobody writes to would wait for ever.
    const QString pipe = m_dir.filePath("pipe.jpg");
    // A named pipe with owner-only permissions; the run must skip it without waiting on it and
    // still complete.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    BatchRunner runner({pipe, m_files.at(0)}, 0.5f);
    QStringList skipped;
    QObject::connect(&runner, &BatchRunner::fileSkipped,
        [&](const QString &path, const QString &reason) { skipped << path + ": " + reason; });
    BatchRunner::RunEnd end {};
    QObject::connect(&runner, &BatchRunner::finished, [&](BatchRunner::RunEnd e) { end = e; });
    runner.run();
    EXPECT_EQ(end, BatchRunner::RunEnd::Completed);
    ASSERT_EQ(skipped.size(), 1);
    EXPECT_TRUE(skipped.first().startsWith(pipe + ": ")) << skipped.first().toStdString();
    EXPECT_EQ(bitmaps(), QStringList {"a_50p.bmp"});
}

TEST_F(BatchRunnerTest, FileAnEarlierEntryRewritesIsReadAfterThatWrite)
{
    // An old a_50p.bmp of another size: listed after a.bmp, it must be read
    // as a.bmp's run left it (20 x 15), not as it was before (7 x 7).
    const QString old = m_dir.filePath("a_50p.bmp");
    test::patterned(7, 7).save(old, "BMP");
    EXPECT_EQ(run({m_files.at(0), old}), BatchRunner::RunEnd::Completed);
    EXPECT_EQ(QImage(old).size(), QSize(20, 15));
    // At 0.5, 20 x 15 gives 10 x 8: 15 points halve to 7.5, which is 10 pixels; 11.25 points halve
    // to 5.625, which is 7.5 pixels, rounded to the even 8.
    EXPECT_EQ(QImage(m_dir.filePath("a_50p_50p.bmp")).size(), QSize(10, 8));
}

} // namespace
} // namespace resizer
