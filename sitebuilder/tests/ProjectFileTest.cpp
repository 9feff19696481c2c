#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "TestFiles.h"
#include "sitebuilder/core/ProfileService.h"
#include "sitebuilder/core/ProjectFile.h"
#include "sitebuilder/core/TemplateCatalog.h"

using namespace sitebuilder;
using namespace sitebuilder::testfiles;

namespace {

SiteProject projectWithPages(int userPages)
{
    SiteProject project;
    project.templateName = QStringLiteral("清新");
    project.title = QStringLiteral("我的网站");
    project.author = QStringLiteral("张三");
    project.destination = QStringLiteral("/home/u/网站");
    project.pages[0].document = QStringLiteral("<html><body>首页</body></html>");
    for (int i = 1; i <= userPages; ++i)
        project.pages.append(SitePage {QStringLiteral("页%1").arg(i), QStringLiteral("<p>%1</p>").arg(i)});
    return project;
}

class ProjectFileTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("site.qsp")); }

    static TemplateCatalog catalog(std::initializer_list<std::pair<const char *, const char *>> entries)
    {
        QList<TemplateEntry> list;
        for (const auto &[name, key] : entries)
            list.append(
                TemplateEntry {QString::fromUtf8(key), QString::fromUtf8(name), int(list.size()) + 1, {}});
        return TemplateCatalog(list);
    }

    QTemporaryDir m_dir;
};

TEST_F(ProjectFileTest, FreshFileHoldsSectionsAndKeysInOrder)
{
    SiteProject project = projectWithPages(1);
    project.pages[1].document = QStringLiteral("a\r\nb");
    ASSERT_TRUE(SaveProject(project, path()));
    EXPECT_EQ(readBytes(path()),
        gbk(QStringLiteral("[Data]\r\nTemplate=清新\r\nTitle=我的网站\r\nAuthor=张三\r\n"
                           "Destination=/home/u/网站\r\nPages=1\r\n"
                           "[Home]\r\nContent=<html><body>首页</body></html>\r\n"
                           "[Page1]\r\nName=页1\r\nContent=a\u0001b\r\n")));
}

TEST_F(ProjectFileTest, HomeOnlyProjectSavesNoPagesAndLoadsNone)
{
    ASSERT_TRUE(SaveProject(projectWithPages(0), path()));
    EXPECT_EQ(
        ReadProfileString(QStringLiteral("Data"), QStringLiteral("Pages"), path()), QStringLiteral("0"));
    EXPECT_FALSE(readBytes(path()).contains("[Page"));
    SiteProject loaded;
    ASSERT_TRUE(LoadProject(path(), TemplateCatalog(), loaded));
    ASSERT_EQ(loaded.pages.size(), 1);
    EXPECT_EQ(loaded.pages[0].name, kHomePageName);
    EXPECT_EQ(loaded.pages[0].document, QStringLiteral("<html><body>首页</body></html>"));
}

TEST_F(ProjectFileTest, LineBreaksShareOneLineAndComeBackAsCrLf)
{
    SiteProject project = projectWithPages(1);
    project.pages[0].document = QStringLiteral("<p>\r\na\r\nb\r\n</p>");
    project.pages[1].document = QStringLiteral("lone\nfeed and lone\rreturn");
    ASSERT_TRUE(SaveProject(project, path()));
    const QByteArray bytes = readBytes(path());
    EXPECT_TRUE(bytes.contains("Content=<p>\x01"
                               "a\x01"
                               "b\x01</p>\r\n"));
    EXPECT_TRUE(bytes.contains("Content=lone\x01"
                               "feed and lone\x01return\r\n"));

    SiteProject loaded;
    ASSERT_TRUE(LoadProject(path(), TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.pages[0].document, project.pages[0].document);
    EXPECT_EQ(loaded.pages[1].document, QStringLiteral("lone\r\nfeed and lone\r\nreturn"));
}

TEST_F(ProjectFileTest, RoundTripKeepsEverythingIncludingTextOutsideGbk)
{
    SiteProject project = projectWithPages(3);
    project.title = QStringLiteral("网站 😀 €");
    project.pages[2].document = QString(60000, u'文') + QStringLiteral("😀\r\n末");
    ASSERT_TRUE(SaveProject(project, path()));
    // GB18030's four-byte form of U+1F600.
    EXPECT_TRUE(readBytes(path()).contains("\x94\x39\xFC\x36"));

    const TemplateCatalog freshOnly = catalog({{"清新", "/t/fresh"}});
    SiteProject loaded;
    ASSERT_TRUE(LoadProject(path(), freshOnly, loaded));
    project.templateFolder = QStringLiteral("/t/fresh");
    EXPECT_EQ(loaded, project);
}

TEST_F(ProjectFileTest, ShrinkingLeavesOldSectionsWhichLoadingIgnores)
{
    ASSERT_TRUE(SaveProject(projectWithPages(7), path()));
    ASSERT_TRUE(SaveProject(projectWithPages(5), path()));
    const QByteArray bytes = readBytes(path());
    EXPECT_TRUE(bytes.contains("[Page6]"));
    EXPECT_TRUE(bytes.contains("[Page7]"));
    EXPECT_EQ(bytes.count("[Page1]"), 1);
    SiteProject loaded;
    ASSERT_TRUE(LoadProject(path(), TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.pages, projectWithPages(5).pages);
}

TEST_F(ProjectFileTest, LoadReplacesPagesAlreadyThere)
{
    ASSERT_TRUE(SaveProject(projectWithPages(2), path()));
    SiteProject loaded = projectWithPages(4);
    ASSERT_TRUE(LoadProject(path(), TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.pages, projectWithPages(2).pages);
}

TEST_F(ProjectFileTest, TemplateSelection)
{
    ASSERT_TRUE(SaveProject(projectWithPages(0), path()));
    SiteProject unknown;
    unknown.templateName = QStringLiteral("mine");
    unknown.templateFolder = QStringLiteral("/t/mine");
    ASSERT_TRUE(LoadProject(path(), catalog({{"mine", "/t/mine"}, {"清新X", "/t/x"}}), unknown));
    EXPECT_EQ(unknown.templateFolder, QStringLiteral("/t/mine"));

    SiteProject twice;
    ASSERT_TRUE(LoadProject(path(), catalog({{"清新", "/t/a"}, {"other", "/t/b"}, {"清新", "/t/c"}}), twice));
    EXPECT_EQ(twice.templateName, QStringLiteral("清新"));
    EXPECT_EQ(twice.templateFolder, QStringLiteral("/t/c"));
}

TEST_F(ProjectFileTest, ShortValuesAreCutTo254Bytes)
{
    SiteProject project = projectWithPages(1);
    project.title = QString(300, u'x');
    project.author = QLatin1Char('x') + QString(300, u'€'); // one byte each in code page 936
    project.pages[1].name = QString(200, u'名');
    ASSERT_TRUE(SaveProject(project, path()));
    SiteProject loaded;
    ASSERT_TRUE(LoadProject(path(), TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.title, QString(254, u'x'));
    EXPECT_EQ(loaded.author, QLatin1Char('x') + QString(253, u'€'));
    EXPECT_EQ(loaded.pages[1].name, QString(127, u'名'));
}

class PagesValue : public ::testing::TestWithParam<const char *> { };

TEST_P(PagesValue, ThatIsNotACountMeansNoPages)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.qsp"));
    QByteArray file = "[Data]\r\nTitle=t\r\n";
    if (GetParam())
        file += QByteArray("Pages=") + GetParam() + "\r\n";
    writeBytes(path, file + "[Page1]\r\nName=a\r\nContent=x\r\n");
    SiteProject loaded = projectWithPages(2);
    ASSERT_TRUE(LoadProject(path, TemplateCatalog(), loaded));
    EXPECT_EQ(loaded.pages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, PagesValue, ::testing::Values(nullptr, "", "abc", "-3", "0x1", "1.5"));

struct DamagedPages {
    const char *name;
    const char *pages;
    QList<int> sections; // the PageN sections in the file
    qsizetype userPages; // the pages loading yields
    const char *header = "Page";
};

class DamagedPagesValue : public ::testing::TestWithParam<DamagedPages> { };

// A Pages value larger than the file stops at the first missing section
// instead of making up empty pages (a huge value would exhaust memory).
TEST_P(DamagedPagesValue, PagesEndAtTheFirstMissingSection)
{
    const DamagedPages &c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.qsp"));
    QByteArray file = QByteArray("[Data]\r\nPages=") + c.pages + "\r\n";
    for (const int k : c.sections)
        file += QStringLiteral("[%1%2]\r\nName=n%2\r\nContent=c%2\r\n")
                    .arg(QLatin1String(c.header))
                    .arg(k)
                    .toLatin1();
    writeBytes(path, file);
    SiteProject loaded;
    ASSERT_TRUE(LoadProject(path, TemplateCatalog(), loaded));
    ASSERT_EQ(loaded.pages.size(), c.userPages + 1);
    for (qsizetype k = 1; k <= c.userPages; ++k)
        EXPECT_EQ(loaded.pages[k], (SitePage {QStringLiteral("n%1").arg(k), QStringLiteral("c%1").arg(k)}));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPagesValue,
    ::testing::Values(DamagedPages {"Huge", "99999999", {1, 2}, 2},
        DamagedPages {"Largest", "2147483647", {}, 0}, DamagedPages {"Gap", "3", {1, 3}, 1},
        DamagedPages {"SectionNamesIgnoreCase", "2", {1, 2}, 2, "pAGE"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, FailuresNameTheFile)
{
    const QString unwritable = m_dir.filePath(QStringLiteral("missing folder/site.qsp"));
    const common::Outcome saved = SaveProject(projectWithPages(1), unwritable);
    ASSERT_FALSE(saved);
    EXPECT_TRUE(saved.message().contains(unwritable));

    SiteProject project;
    const common::Outcome loaded = LoadProject(unwritable, TemplateCatalog(), project);
    ASSERT_FALSE(loaded);
    EXPECT_TRUE(loaded.message().contains(unwritable));
    EXPECT_EQ(project, SiteProject());
}

} // namespace
