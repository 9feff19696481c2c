/*
 * Tests for common::isSystemFolder. A table of paths checks that /usr and everything below it
 * counts as a system folder once ".." steps are resolved, while a lookalike name such as /usrdata,
 * a home folder and an empty path do not. A second test changes the working folder to show that a
 * relative path is resolved against it.
 */
#include "common/AppPaths.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

struct FolderCase {
    const char *name;
    QString path;
    bool system;
};

class SystemFolderTest : public ::testing::TestWithParam<FolderCase> { };

TEST_P(SystemFolderTest, OnlyUsrAndWhatLiesBelowIt)
{
    EXPECT_EQ(common::isSystemFolder(GetParam().path), GetParam().system) << GetParam().path.toStdString();
}

// The last argument names each instance after its case, so a failure reads as something like
// Paths/SystemFolderTest.SimilarName rather than an index.
INSTANTIATE_TEST_SUITE_P(Paths, SystemFolderTest,
    ::testing::Values(FolderCase {"InstalledProgram", QStringLiteral("/usr/lib/toolden/Vigilcam"), true},
        FolderCase {"PhotoFolderToBe", QStringLiteral("/usr/lib/toolden/Vigilcam/照片"), true},
        FolderCase {"UsrItself", QStringLiteral("/usr"), true},
        FolderCase {"LocalPrefix", QStringLiteral("/usr/local/Toolden"), true},
        FolderCase {"DotsLeadingIn", QStringLiteral("/tmp/../usr/lib"), true},
        FolderCase {"DotsLeadingOut", QStringLiteral("/usr/../home/user/suite"), false},
        FolderCase {"SimilarName", QStringLiteral("/usrdata/suite"), false},
        FolderCase {"HomeFolder", QStringLiteral("/home/user/suite/Vigilcam"), false},
        FolderCase {"Empty", QString(), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SystemFolder, RelativePathsCountFromTheWorkingFolder)
{
    // The working folder is process-wide, so it is saved here and put back at the end for the
    // tests that run after this one.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("/usr")));
    EXPECT_TRUE(common::isSystemFolder(QStringLiteral("lib")));
    ASSERT_TRUE(QDir::setCurrent(QDir::tempPath()));
    EXPECT_FALSE(common::isSystemFolder(QStringLiteral("lib")));
    QDir::setCurrent(saved);
}

} // namespace
