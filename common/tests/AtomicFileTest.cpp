/*
 * Tests for writeFileAtomically and ReplacingFile. A finished write leaves only the target file in
 * the folder. A failed or dropped write keeps the old content, and its message names the path.
 * OnFailure::KeepWritten turns unfinished content into a visible "NAME-未完成-…" file.
 * leftOverTemporaries picks out only the hidden temporaries that belong to one target. The helpers
 * readAll, filesIn and blockedTarget build and inspect the folders these tests work in.
 */
#include "common/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace common;

namespace {
// Returns an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(AtomicFile, ReplacesContentAndLeavesNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    ASSERT_TRUE(writeFileAtomically(path, "new content"));
    EXPECT_EQ(readAll(path), QByteArray("new content"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("out.txt")});
}

TEST(AtomicFile, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    ASSERT_TRUE(writeFileAtomically(path, "precious"));

    // A file-size limit makes the write fail part-way, even for root.
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered, to 4 bytes, so the 64 KiB write fails part-way; because
    // SIGXFSZ is ignored, the write returns an error instead of the process being killed.
    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit tight = old;
    tight.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const Outcome written = writeFileAtomically(path, QByteArray(64 * 1024, 'x'));
    // The limit is restored before any expectation runs, so a failing check cannot leave later
    // tests limited to 4 bytes.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(written);
    EXPECT_TRUE(written.message().contains(path)) << written.message().toStdString();
    EXPECT_EQ(readAll(path), QByteArray("precious"));
    // The directory listing shows that the partial temporary was removed as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("keep.txt")});
}

TEST(AtomicFile, MissingFolderIsReported)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("no/such/folder/x.txt"));
    const Outcome written = writeFileAtomically(path, "x");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.message(), QStringLiteral("无法写入文件“%1”：文件或文件夹不存在").arg(path));
}

TEST(ReplacingFile, DroppedBeforeCommitKeepsTheOldFileAndLeavesNoTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.htm"));
    ASSERT_TRUE(writeFileAtomically(path, "old"));
    {
        ReplacingFile file(path, ReplacingFile::Durability::LeaveToSystem);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(QByteArray("half of the new")));
    }
    // Leaving the scope above destroyed the file without a commit; QDir::Hidden makes the listing
    // include dot-named temporaries, so it proves none was left behind.
    EXPECT_EQ(readAll(path), QByteArray("old"));
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("page.htm")});

    // A later write to the same path still succeeds, so the dropped attempt left nothing in its
    // way.
    ASSERT_TRUE(writeFileAtomically(path, "new", ReplacingFile::Durability::LeaveToSystem));
    EXPECT_EQ(readAll(path), QByteArray("new"));
}

namespace {

QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// A commit that cannot rename: a folder that is not empty stands where the
// file should go.
QString blockedTarget(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("CAPTURE.avi"));
    QDir().mkpath(path + QStringLiteral("/inside"));
    return path;
}

} // namespace

TEST(ReplacingFile, FailedCommitRemovesTheContentByDefault)
{
    QTemporaryDir dir;
    ReplacingFile file(blockedTarget(dir), ReplacingFile::Durability::LeaveToSystem);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(QByteArray("frames")));
    const Outcome committed = file.commit();
    EXPECT_FALSE(committed);
    // An empty kept path shows that, without KeepWritten, the written content is thrown away when
    // the commit fails.
    EXPECT_TRUE(file.keptPath().isEmpty());
    EXPECT_TRUE(committed.message().startsWith(QStringLiteral("无法写入文件“")))
        << committed.message().toStdString();
}

TEST(ReplacingFile, KeepWrittenKeepsTheContentUnderAVisibleNameWhenTheCommitFails)
{
    QTemporaryDir dir;
    ReplacingFile file(
        blockedTarget(dir), ReplacingFile::Durability::FlushToDisk, ReplacingFile::OnFailure::KeepWritten);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write(QByteArray("frames")));
    const Outcome committed = file.commit();
    ASSERT_FALSE(committed);

    // The kept name is built from the target's base name, then "-未完成-" and more text, and it keeps
    // the original suffix, here avi.
    const QFileInfo kept(file.keptPath());
    EXPECT_TRUE(kept.fileName().startsWith(QStringLiteral("CAPTURE-未完成-")))
        << kept.fileName().toStdString();
    EXPECT_EQ(kept.suffix(), QStringLiteral("avi"));
    EXPECT_EQ(readAll(kept.filePath()), QByteArray("frames"));
    EXPECT_TRUE(committed.message().contains(kept.filePath())) << committed.message().toStdString();
    // Nothing hidden is left beside it.
    EXPECT_EQ(filesIn(dir), QStringList {kept.fileName()});
}

TEST(ReplacingFile, KeepWrittenKeepsTheContentOfAFileDroppedBeforeItsCommitUnlessDiscarded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("video.avi"));
    QString keptPath;
    {
        ReplacingFile file(
            path, ReplacingFile::Durability::LeaveToSystem, ReplacingFile::OnFailure::KeepWritten);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(QByteArray("part")));
    }
    // Dropping an uncommitted KeepWritten file leaves exactly one visible file, holding what was
    // written so far.
    const QStringList afterDrop = filesIn(dir);
    ASSERT_EQ(afterDrop.size(), 1);
    EXPECT_TRUE(afterDrop.first().startsWith(QStringLiteral("video-未完成-")));
    EXPECT_EQ(readAll(dir.filePath(afterDrop.first())), QByteArray("part"));

    {
        ReplacingFile file(
            path, ReplacingFile::Durability::LeaveToSystem, ReplacingFile::OnFailure::KeepWritten);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(QByteArray("unwanted")));
        // discard before destruction throws away the content, so the folder listing stays exactly
        // as it was after the first drop.
        file.discard();
    }
    EXPECT_EQ(filesIn(dir), afterDrop);
}

TEST(ReplacingFile, LeftOverTemporariesAreThoseOfTheTargetOnly)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("CAPTURE.avi"));
    const auto touch = [&](const QString &name) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    // The name ".CAPTURE.avi.0123abcd.tmp" matches; a temporary of another target, a middle part
    // like "notours" and the target itself do not.
    touch(QStringLiteral(".CAPTURE.avi.0123abcd.tmp"));
    touch(QStringLiteral(".OTHER.avi.0123abcd.tmp"));
    touch(QStringLiteral(".CAPTURE.avi.notours.tmp"));
    touch(QStringLiteral("CAPTURE.avi"));
    EXPECT_EQ(ReplacingFile::leftOverTemporaries(path),
        QStringList {dir.filePath(QStringLiteral(".CAPTURE.avi.0123abcd.tmp"))});
}
