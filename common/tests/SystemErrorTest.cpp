/*
 * Tests how system failures are turned into Chinese reasons. Real failures are produced where the
 * system allows it: opening a missing file, opening a folder for writing, writing to /dev/full,
 * and opening a ReplacingFile in a folder that does not exist. readableReason then reads each of
 * these from the QFile. Failures that cannot be caused here are fed in as Qt error texts or errno
 * values instead.
 */
#include "common/SystemError.h"
#include "common/ReplacingFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace common;

// Real failures from the system, each described in Chinese.
TEST(SystemError, CommonFailuresAreGivenInChinese)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    QFile missing(folder.filePath(QStringLiteral("nothing-here.txt")));
    EXPECT_FALSE(missing.open(QIODevice::ReadOnly));
    EXPECT_EQ(readableReason(missing), QStringLiteral("文件或文件夹不存在"));

    QFile aFolder(folder.path());
    EXPECT_FALSE(aFolder.open(QIODevice::WriteOnly));
    EXPECT_EQ(readableReason(aFolder), QStringLiteral("这是一个文件夹，不是文件"));

    QFile full(QStringLiteral("/dev/full"));
    // Unbuffered, so the byte goes to the device at once and the failure shows in write() itself,
    // not later on flush or close.
    ASSERT_TRUE(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_EQ(full.write("x", 1), -1);
    EXPECT_EQ(readableReason(full), QStringLiteral("磁盘空间已满"));

    ReplacingFile inMissingFolder(folder.filePath(QStringLiteral("no/such/folder/a.txt")));
    const Outcome opened = inMissingFolder.open();
    EXPECT_FALSE(opened);
    // Only the ending is checked, because ReplacingFile's message has its own text before the
    // reason.
    EXPECT_TRUE(opened.message().endsWith(QStringLiteral("：文件或文件夹不存在")))
        << opened.message().toStdString();
}

TEST(SystemError, QtsOwnWordsAndUnknownTexts)
{
    // Tests run as root in CI, where a permission failure cannot be caused.
    EXPECT_EQ(readableReason(QStringLiteral("Permission denied")), QStringLiteral("没有访问权限"));
    // reasonForErrno maps an errno value directly, with no system text involved.
    EXPECT_EQ(reasonForErrno(ENOSPC), QStringLiteral("磁盘空间已满"));
}

// Whatever the system says, the user reads Chinese; Chinese stays as it is.
TEST(SystemError, RareAndEmbeddedReasonsAreChineseToo)
{
    // Unknown English text falls back to a general system-error reason, and text already in
    // Chinese passes through unchanged.
    EXPECT_EQ(readableReason(QStringLiteral("Something odd")), QStringLiteral("发生了系统错误"));
    EXPECT_EQ(readableReason(QStringLiteral("磁盘空间已满")), QStringLiteral("磁盘空间已满"));
    // A known reason at the end of a longer message is still recognised.
    EXPECT_EQ(readableReason(QStringLiteral("Could not open device '/dev/video0': Permission denied")),
        QStringLiteral("没有访问权限"));
    // An errno without a reason of its own gives a general text with the number in it.
    EXPECT_EQ(reasonForErrno(EHWPOISON), QStringLiteral("系统错误（错误号 %1）").arg(EHWPOISON));
    EXPECT_EQ(systemReasonWithin(QStringLiteral("Device or resource busy (16)")),
        QStringLiteral("正被其他程序占用"));
    // systemReasonWithin gives an empty string when no known reason is in the text, unlike
    // readableReason, which falls back to a general reason.
    EXPECT_TRUE(systemReasonWithin(QStringLiteral("all is well")).isEmpty());
}
