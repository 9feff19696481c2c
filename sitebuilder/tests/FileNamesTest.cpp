/*
 * Tests two helpers. baseName cuts the text between the last slash and the last dot after it.
 * fileExists accepts only visible regular files.
 */
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/FileNames.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

struct BaseNameCase {
    const char *path;
    const char *baseName;
};

class BaseNameOf : public ::testing::TestWithParam<BaseNameCase> { };

TEST_P(BaseNameOf, IsBetweenTheLastSlashAndTheLastDot)
{
    EXPECT_EQ(baseName(QString::fromUtf8(GetParam().path)), QString::fromUtf8(GetParam().baseName));
}

// A dot that comes before the last slash gives an empty name, so "/we.b/about" gives "", unlike
// "/web/about". A name that is only an extension, "/web/.htm", is empty too.
INSTANTIATE_TEST_SUITE_P(Paths, BaseNameOf,
    ::testing::Values(BaseNameCase {"/web/about.htm", "about"},
        BaseNameCase {"/web/关于 我们.html", "关于 我们"}, BaseNameCase {"/web/a.b.htm", "a.b"},
        BaseNameCase {"/web/about", "about"}, BaseNameCase {"about.htm", "about"},
        BaseNameCase {"/we.b/about", ""}, BaseNameCase {"/web/.htm", ""}));

TEST(fileExists, CountsOnlyVisibleNormalFiles)
{
    QTemporaryDir dir;
    writeBytes(dir.filePath(QStringLiteral("page.htm")), "x");
    writeBytes(dir.filePath(QStringLiteral(".hidden.htm")), "x");
    QDir(dir.path()).mkdir(QStringLiteral("folder.htm"));
    EXPECT_TRUE(fileExists(dir.filePath(QStringLiteral("page.htm"))));
    // A leading dot, a folder, a missing path and an empty path all give false.
    EXPECT_FALSE(fileExists(dir.filePath(QStringLiteral(".hidden.htm"))));
    EXPECT_FALSE(fileExists(dir.filePath(QStringLiteral("folder.htm"))));
    EXPECT_FALSE(fileExists(dir.filePath(QStringLiteral("missing.htm"))));
    EXPECT_FALSE(fileExists(QString()));
}

} // namespace
