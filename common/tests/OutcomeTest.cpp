/*
 * Tests Outcome's failure messages and the checks the Desktop helpers make before asking the
 * desktop to act. A failure built from an empty or whitespace-only reason still carries
 * reasonlessFailureMessage, while a given reason is kept as it is. openWithDefaultHandler,
 * startProgram and openAddress report missing paths, non-program files, folders and invalid
 * addresses as Chinese sentences that quote the target.
 */
#include "common/Outcome.h"
#include "common/Desktop.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace common;

TEST(Outcome, AFailureWithoutAReasonStillTellsTheUserSomething)
{
    // Whitespace, a newline included, counts the same as no reason at all.
    for (const QString &empty : {QString(), QStringLiteral("  \n")}) {
        const Outcome failed = Outcome::failure(empty);
        // Outcome tests as a bool: false for a failure, true for success.
        EXPECT_FALSE(failed);
        EXPECT_EQ(failed.message(), reasonlessFailureMessage());
    }
    EXPECT_EQ(Outcome::failure(QStringLiteral("磁盘空间已满")).message(), QStringLiteral("磁盘空间已满"));
    EXPECT_TRUE(Outcome::success());
}

// What the desktop is asked to open or start is checked first, so the user
// hears why nothing happens.
TEST(Desktop, MissingOrUnrunnableTargetsAreExplained)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("没有这个.txt"));
    const Outcome opened = openWithDefaultHandler(missing);
    EXPECT_FALSE(opened);
    EXPECT_EQ(opened.message(), QStringLiteral("无法打开“%1”：文件或文件夹不存在。").arg(missing));

    const Outcome started = startProgram(missing);
    EXPECT_FALSE(started);
    EXPECT_EQ(started.message(), QStringLiteral("无法启动“%1”：程序文件不存在。").arg(missing));

    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(
        startProgram(plain).message(), QStringLiteral("无法启动“%1”：这不是可以运行的程序。").arg(plain));
    // A folder gets the same message as a plain file, "not a program", rather than being reported
    // as missing.
    EXPECT_EQ(startProgram(dir.path()).message(),
        QStringLiteral("无法启动“%1”：这不是可以运行的程序。").arg(dir.path()));

    EXPECT_EQ(openAddress(QStringLiteral("no address")).message(),
        QStringLiteral("无法打开地址“no address”：地址无效。"));
}
